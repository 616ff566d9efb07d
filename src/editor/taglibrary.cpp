#include "editor/taglibrary.h"

#include "platform/text/datafile.h"

namespace taglibrary {
namespace {

// One row a line: name, wide text, wide offset, narrow text, narrow offset, tab-separated.
QList<Tag> readTable() {
    QList<Tag> table;
    const QStringList rows = readDataText(QStringLiteral("taglibrary.tsv")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& row : rows) {
        // Empty fields count here, so a row with an empty narrow text still splits into five.
        const QStringList f = row.split(QLatin1Char('\t'));
        if (f.size() != 5) qFatal("tag library table: bad row");
        table.append({f[0], f[1], f[2].toInt(), f[3], f[4].toInt()});
    }
    if (table.size() != kCount) qFatal("tag library table: wrong number of rows");
    return table;
}

}  // namespace

const QList<Tag>& tags() {
    static const QList<Tag> table = readTable();
    return table;
}

QStringList names() {
    QStringList list;
    for (const Tag& t : tags()) list << t.name;
    return list;
}

QStringList defaultSettingsLines() {
    QStringList lines;
    // Four lines a row, the spacing baseLine counts on: row 2 starts at 66 + 4 = 70.
    for (const Tag& t : tags())
        lines << t.wide << QString::number(t.wideOffset) << t.narrow << QString::number(t.narrowOffset);
    return lines;
}

}  // namespace taglibrary

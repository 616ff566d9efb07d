#include "editor/templates.h"

#include <QList>

#include "platform/text/datafile.h"

namespace templates {
namespace {

constexpr int kPages = 3;
constexpr int kPerPage = 12;

// An empty field differs from 0: an empty back makes the entry a frame set, while 0 leaves the
// caret at the end of the text.
std::optional<int> optionalNumber(const QString& field) {
    if (field.isEmpty()) return std::nullopt;
    return field.toInt();
}

// The table: page, item, name, text files (comma-separated), back, selection; tab-separated.
QList<Template> readTable() {
    QList<Template> table;
    const QString tsv = readDataText(QStringLiteral("templates/templates.tsv"));
    for (const QString& row : tsv.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = row.split(QLatin1Char('\t'));
        if (f.size() != 6) qFatal("template table: bad row");
        Template t{f[2], {}, optionalNumber(f[4]), optionalNumber(f[5])};
        for (const QString& file : f[3].split(QLatin1Char(',')))
            t.texts << readDataText(QStringLiteral("templates/") + file);
        table.append(t);
    }
    if (table.size() != kPages * kPerPage) qFatal("template table: wrong number of rows");
    return table;
}

const QList<Template>& table() {
    static const QList<Template> all = readTable();
    return all;
}

}  // namespace

const Template& get(int page, int n) {
    Q_ASSERT(page >= 1 && page <= kPages && n >= 1 && n <= kPerPage);
    // The table is flat, so its rows must be sorted by page, then item: page 2, item 3 is at 12 +
    // 3 - 1 = 14.
    return table()[(page - 1) * kPerPage + n - 1];
}

QStringList names(int page) {
    QStringList list;
    for (int n = 1; n <= kPerPage; ++n) list << get(page, n).name;
    return list;
}

}  // namespace templates

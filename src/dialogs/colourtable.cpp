#include "dialogs/colourtable.h"

#include "platform/text/datafile.h"

const QStringList& colourTableLines() {
    // Dropping empty parts keeps a final line break from adding a stray line to the pairs.
    static const QStringList lines =
        readDataText(QStringLiteral("colournames.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

QStringList colourNames() {
    QStringList names;
    const QStringList& lines = colourTableLines();
    for (int i = 0; i < lines.size(); i += 2) names << lines[i];
    return names;
}

#include "editor/entities.h"

#include "platform/text/datafile.h"

const QStringList& entityNames() {
    static const QStringList names =
        readDataText(QStringLiteral("entities.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return names;
}

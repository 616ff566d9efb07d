#include "editor/entities.h"

#include <QFile>

// The resources live in a static library; referencing them keeps the linker from dropping them.
static void initResources() { Q_INIT_RESOURCE(data); }

const QStringList& entityNames() {
    static const QStringList names = [] {
        initResources();
        QFile f(QStringLiteral(":/entities.txt"));
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }();
    return names;
}

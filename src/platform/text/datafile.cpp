#include "platform/text/datafile.h"

#include <QFile>

// The resources live in a static library, whose registration the linker may drop unless called.
static void registerDataResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(data);
        return true;
    }();
    (void)done;
}

QString readDataText(const QString& name) {
    registerDataResources();
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("data file %s missing from the resources", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

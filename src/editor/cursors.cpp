/*
 * Keeps the custom cursors in a table by number; registerCustomCursors() fills it and needs the
 * application object to exist, because it creates pixmaps.
 */
#include "editor/cursors.h"

#include <QBitmap>
#include <QHash>
#include <QPixmap>

namespace cursors {
namespace {
QHash<int, QCursor>& table() {
    static QHash<int, QCursor> t;
    return t;
}

QCursor load(const QString& name, int hotX, int hotY) {
    return QCursor(QPixmap(QStringLiteral(":/cursors/%1.xpm").arg(name)), hotX, hotY);
}
}  // namespace

void registerCustomCursors() {
    table().insert(2, load(QStringLiteral("YLA"), 8, 5));
    table().insert(3, load(QStringLiteral("ALA"), 8, 21));
    table().insert(4, load(QStringLiteral("OIK"), 18, 9));
    table().insert(5, load(QStringLiteral("VAS"), 5, 9));
}

// A number that was not registered gives the arrow.
QCursor custom(int number) { return table().value(number, QCursor(Qt::ArrowCursor)); }

}  // namespace cursors

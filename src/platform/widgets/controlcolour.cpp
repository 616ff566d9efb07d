#include "platform/widgets/controlcolour.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "platform/text/convert.h"

namespace convert {

namespace {
void setPaletteColor(QWidget* w, QPalette::ColorRole role, QPalette::ColorRole alt, qint32 color) {
    QPalette p = w->palette();
    p.setColor(role, toQColor(color));
    p.setColor(alt, toQColor(color));
    w->setPalette(p);
}
}  // namespace

void setControlColour(QWidget* w, qint32 color) {
    w->setProperty("tcolor", color);
    setPaletteColor(w, QPalette::Base, QPalette::Window, color);
}

qint32 controlColour(const QWidget* w) {
    const QVariant v = w->property("tcolor");
    return v.isValid() ? v.toInt() : fromQColor(w->palette().color(QPalette::Base));
}

void setControlFontColour(QWidget* w, qint32 color) {
    w->setProperty("tfontcolor", color);
    setPaletteColor(w, QPalette::Text, QPalette::WindowText, color);
}

qint32 controlFontColour(const QWidget* w) {
    const QVariant v = w->property("tfontcolor");
    return v.isValid() ? v.toInt() : fromQColor(w->palette().color(QPalette::Text));
}

}  // namespace convert

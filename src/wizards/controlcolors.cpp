/*
 * Keeps a widget's background and font colour as dynamic properties, with system colours
 * unresolved, and shows them by setting the matching palette roles to the resolved RGB. The
 * getters read only the property, so a colour set straight on the palette doesn't show up in them.
 */
#include "wizards/controlcolors.h"

#include <QPalette>
#include <QWidget>

#include "wizards/htmlcolor.h"

namespace controlcolors {
namespace {

QColor toQColor(quint32 c) {
    const quint32 rgb = htmlcolor::colorToRgb(c);
    // Red is the low byte: 0x00FFFF gives 255, 255, 0, yellow.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

quint32 property(const QWidget* w, const char* name, quint32 fallback) {
    const QVariant v = w->property(name);
    return v.isValid() ? v.toUInt() : fallback;
}

}  // namespace

quint32 color(const QWidget* w) { return property(w, "tColor", htmlcolor::clWindow); }

void setColor(QWidget* w, quint32 c) {
    w->setProperty("tColor", c);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, toQColor(c));
    p.setColor(QPalette::Window, toQColor(c));
    w->setPalette(p);
}

quint32 fontColor(const QWidget* w) { return property(w, "tFontColor", htmlcolor::clWindowText); }

void setFontColor(QWidget* w, quint32 c) {
    w->setProperty("tFontColor", c);
    QPalette p = w->palette();
    p.setColor(QPalette::Text, toQColor(c));
    p.setColor(QPalette::WindowText, toQColor(c));
    w->setPalette(p);
}

}  // namespace controlcolors

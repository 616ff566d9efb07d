#pragma once
#include <QtGlobal>

class QWidget;

// The colour and font colour of a control as the platform's colour values, system colours
// kept as such (the wizards test "is it still the window colour?" on the value, not on RGB).
namespace controlcolors {

quint32 color(const QWidget* w);
void setColor(QWidget* w, quint32 color);
quint32 fontColor(const QWidget* w);
void setFontColor(QWidget* w, quint32 color);

}  // namespace controlcolors

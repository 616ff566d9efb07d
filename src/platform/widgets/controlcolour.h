#pragma once
#include <QtGlobal>

class QWidget;

namespace convert {

// The platform's Color and Font.Color of a control: kept as values, so a system colour or a
// name reads back as it was set, and drawn through the widget's palette.
void setControlColour(QWidget* w, qint32 color);
qint32 controlColour(const QWidget* w);
void setControlFontColour(QWidget* w, qint32 color);
qint32 controlFontColour(const QWidget* w);

}  // namespace convert

#pragma once
#include <QtGlobal>

class QWidget;

namespace convert {

// The platform's Color and Font.Color of a control: kept as values, so a system colour or a
// name reads back as it was set, and drawn through the widget's palette.
void setControlColor(QWidget* w, qint32 color);
qint32 controlColor(const QWidget* w);
void setControlFontColor(QWidget* w, qint32 color);
qint32 controlFontColor(const QWidget* w);

}  // namespace convert

#pragma once
#include <QRect>

class QWidget;

// A window's Left, Top, Width and Height as the platform has them: the outer frame, title bar
// included, so that bounds read and written back do not creep by the frame on every run.
namespace windowbounds {

QRect frame(const QWidget* w);
void setLeft(QWidget* w, int left);
void setTop(QWidget* w, int top);
void setWidth(QWidget* w, int width);
void setHeight(QWidget* w, int height);

bool isMaximized(const QWidget* w);
void setMaximized(QWidget* w);
void setNormal(QWidget* w);

}  // namespace windowbounds

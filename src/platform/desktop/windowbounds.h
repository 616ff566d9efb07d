#pragma once
#include <QMargins>
#include <QRect>

class QWidget;

// A window's Left, Top, Width and Height as the settings keep them: the client area, read and
// written the same way. The window manager's frame is not known before it has framed the window,
// so bounds that counted it would creep by the frame on every run.
namespace windowbounds {

QRect bounds(const QWidget* w);
void setLeft(QWidget* w, int left);
void setTop(QWidget* w, int top);
void setWidth(QWidget* w, int width);
void setHeight(QWidget* w, int height);

bool isMaximized(const QWidget* w);
void setMaximized(QWidget* w);
void setNormal(QWidget* w);

// The frame the window manager puts around the window in its normal state, also while it is
// maximised; before it has framed this one, the frame it says it would give it, or else the
// frame it gave the program's other windows. None for a borderless window.
QMargins frameMargins(QWidget* w);

// The available area of the screen the window is on.
QRect availableArea(const QWidget* w);

// Moves a normal window, and shrinks it where it is larger, so that its frame lies within the
// available area of the screen it is mostly on (the primary screen when it is on none), and has
// the window system put a shown window there even where Qt believes it is there already.
void fitOnScreen(QWidget* w);
// At every showing, and again once the window manager has framed it: a window larger than the
// available area, or off every screen, is fitted; one partly over an edge stays where it is.
// A window shown again comes back where it was hidden.
void keepOnScreen(QWidget* w);
// Centres the window's frame on the screen at the size its layout gives it.
void centreOnScreen(QWidget* w);

}  // namespace windowbounds

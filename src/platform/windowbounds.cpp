/*
 * Works on a window's bounds in outer-frame terms, while Qt moves a window by its frame corner but
 * resizes it by its client area. Each setter reads the current frame, changes one value and passes
 * the rectangle to setFrame.
 */
#include "platform/windowbounds.h"

#include <QWidget>

namespace windowbounds {
namespace {

// Frame size minus client size; nothing before the window manager has framed it.
QSize frameExtra(const QWidget* w) { return w->frameGeometry().size() - w->geometry().size(); }

// With a frame 16 wider and 39 taller than the client, a 500 by 300 rectangle gives a client of
// 484 by 261.
void setFrame(QWidget* w, const QRect& r) {
    const QSize extra = frameExtra(w);
    w->move(r.topLeft());
    w->resize(qMax(0, r.width() - extra.width()), qMax(0, r.height() - extra.height()));
}

}  // namespace

QRect frame(const QWidget* w) { return w->frameGeometry(); }

void setLeft(QWidget* w, int left) {
    QRect r = frame(w);
    r.moveLeft(left);
    setFrame(w, r);
}

void setTop(QWidget* w, int top) {
    QRect r = frame(w);
    r.moveTop(top);
    setFrame(w, r);
}

void setWidth(QWidget* w, int width) {
    QRect r = frame(w);
    r.setWidth(width);
    setFrame(w, r);
}

void setHeight(QWidget* w, int height) {
    QRect r = frame(w);
    r.setHeight(height);
    setFrame(w, r);
}

bool isMaximized(const QWidget* w) { return w->windowState() & Qt::WindowMaximized; }

// A hidden window keeps the state for its next showing.
void setMaximized(QWidget* w) {
    if (w->isVisible()) w->showMaximized();
    else w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

// showNormal would show a hidden window, so there only the state bits change.
void setNormal(QWidget* w) {
    if (w->isVisible()) w->showNormal();
    else w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
}

}  // namespace windowbounds

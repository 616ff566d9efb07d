#include "platform/widgets/busycursor.h"

#include <QApplication>
#include <QWidget>

namespace {
// What the user left on screen (a closed menu, a dialog's place) is painted before the wait.
void repaintWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
}
}  // namespace

BusyCursor::BusyCursor(qint64 size, qint64 longFrom) : m_on(size >= longFrom) {
    if (!m_on) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaintWindows();
}

BusyCursor::~BusyCursor() {
    if (!m_on) return;
    QApplication::restoreOverrideCursor();
    repaintWindows();
}

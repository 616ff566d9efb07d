/*
 * Filters events for the window and its child widgets: a status tip goes into the label and stops
 * there, everything else passes on.
 */
#include "editor/statushints.h"

#include <QLabel>
#include <QStatusTipEvent>
#include <QWidget>

StatusHints::StatusHints(QWidget* window, QLabel* panel) : QObject(window), m_window(window), m_panel(panel) {}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::StatusTip) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != m_window) return false;
    m_panel->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

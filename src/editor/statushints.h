#pragma once
#include <QObject>

class QLabel;
class QWidget;

// Shows the long part of the hint of what is under the mouse in the window (tool buttons, menu
// items) in a status panel, instead of the status bar's temporary message, which would hide the panels.
class StatusHints : public QObject {
    Q_OBJECT
public:
    StatusHints(QWidget* window, QLabel* panel);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QLabel* m_panel;
};

#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

class QDialog;

// For tests of Qt's own prompt service: waits for the modal dialog that comes up, lets the
// test look at it, then dismisses it, so the prompt returns as if the user had cancelled.
// It watches for as long as it lives, so a prompt that is slow to come never blocks the test.
class DialogWatcher : public QObject {
public:
    // everyOne: goes on watching for the next prompt after the first.
    explicit DialogWatcher(std::function<void(QDialog*)> inspect, bool everyOne = false);
    bool found = false;

private:
    void look();
    std::function<void(QDialog*)> m_inspect;
    bool m_everyOne = false;
    bool m_looking = false;
    QTimer m_timer;
};

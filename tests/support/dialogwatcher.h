#pragma once
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QDialog;

// For tests of Qt's own prompt service: waits for the modal dialog that comes up, lets the
// test look at it, then dismisses it, so the prompt returns as if the user had cancelled.
class DialogWatcher : public QObject {
public:
    explicit DialogWatcher(std::function<void(QDialog*)> inspect);
    bool found = false;

private:
    void look();
    std::function<void(QDialog*)> m_inspect;
    QTimer m_timer;
    QDeadlineTimer m_deadline{10000};
};

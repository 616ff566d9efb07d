#include "platform/widgets/paintnow.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#include "platform/desktop/x11.h"

namespace {

class ExposeWait : public QObject {
public:
    ExposeWait(QWindow* window, QEventLoop* loop) : m_loop(loop) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The loop ends after this event, once the widget has painted the exposed window.
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};

void waitForExposure(QWindow* window, int timeoutMs) {
    if (window->isExposed()) return;
    QEventLoop loop;
    ExposeWait wait(window, &loop);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The drawing requests go out and the server has carried them out before the caller goes on.
void flushDisplay() {
    xcb_connection_t* c = x11Connection();
    if (!c) return;
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace

void showAndPaintNow(QWidget* window, int timeoutMs) {
    window->show();
    window->raise();
    if (QWindow* handle = window->windowHandle()) waitForExposure(handle, timeoutMs);
    window->repaint();
    flushDisplay();
}

#include "platform/desktop/hiddenwindows.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>

#include "platform/desktop/x11.h"

namespace {

QWindow* windowWithId(xcb_window_t id) {
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == id) return w;
    return nullptr;
}

class HiddenWindows : public QAbstractNativeEventFilter {
public:
    explicit HiddenWindows(xcb_connection_t* c) : m_connection(c), m_root(x11Root(c)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        if ((e->response_type & ~0x80) != XCB_MAP_NOTIFY) return false;
        auto* notify = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (notify->event != notify->window) return false;
        QWindow* w = windowWithId(notify->window);
        if (w && !w->isVisible() && w->isTopLevel()) withdraw(notify->window);
        return false;
    }

private:
    // As a client withdraws a window: unmapped, and the window manager told so.
    void withdraw(xcb_window_t window) {
        xcb_unmap_window(m_connection, window);
        xcb_unmap_notify_event_t e{};
        e.response_type = XCB_UNMAP_NOTIFY;
        e.event = m_root;
        e.window = window;
        e.from_configure = false;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
};

}  // namespace

void keepHiddenWindowsHidden() { installX11Filter<HiddenWindows>(); }

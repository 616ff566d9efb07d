#include "platform/desktop/serverpositions.h"

#include <QAbstractNativeEventFilter>

#include <cstdlib>
#include <memory>

#include "platform/desktop/x11.h"

namespace {

constexpr uint8_t kSynthetic = 0x80;

class ServerPositions : public QAbstractNativeEventFilter {
public:
    explicit ServerPositions(xcb_connection_t* c)
        : m_connection(c), m_root(x11Root(c)) {}

    // The event is corrected in place; Qt then handles it as usual.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        if (e->response_type != (XCB_CONFIGURE_NOTIFY | kSynthetic)) return false;
        auto* notify = reinterpret_cast<xcb_configure_notify_event_t*>(e);
        if (notify->event != notify->window) return false;
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> origin(
            xcb_translate_coordinates_reply(
                m_connection, xcb_translate_coordinates(m_connection, notify->window, m_root, 0, 0), nullptr),
            &free);
        if (!origin) return false;
        notify->x = origin->dst_x;
        notify->y = origin->dst_y;
        return false;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
};

}  // namespace

void takeWindowPositionsFromTheServer() { installX11Filter<ServerPositions>(); }

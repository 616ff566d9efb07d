#include "platform/desktop/frameextents.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/desktop/x11.h"

namespace frameextents {
namespace {

QList<xcb_atom_t> atoms(const QByteArray& bytes) {
    QList<xcb_atom_t> list(bytes.size() / int(sizeof(xcb_atom_t)));
    memcpy(list.data(), bytes.constData(), size_t(list.size()) * sizeof(xcb_atom_t));
    return list;
}

std::optional<QMargins> extentsOf(xcb_connection_t* c, xcb_window_t w) {
    const QByteArray bytes = x11Property(c, w, x11Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (bytes.size() != 4 * int(sizeof(quint32))) return std::nullopt;
    quint32 e[4];  // left, right, top, bottom
    memcpy(e, bytes.constData(), sizeof e);
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

bool isMapped(xcb_connection_t* c, xcb_window_t w) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool inNormalState(xcb_connection_t* c, xcb_window_t w) {
    const QList<xcb_atom_t> states = atoms(x11Property(c, w, x11Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM));
    for (const char* other : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                              "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN"})
        if (states.contains(x11Atom(c, other))) return false;
    return true;
}

// The X window Qt has for the widget; 0 when Qt has none yet.
xcb_window_t nativeWindow(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    return handle && handle->handle() ? xcb_window_t(handle->winId()) : 0;
}

bool windowManagerAnswers(xcb_connection_t* c) {
    const QByteArray supported = x11Property(c, x11Root(c), x11Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return atoms(supported).contains(x11Atom(c, "_NET_REQUEST_FRAME_EXTENTS"));
}

// What decides the frame: the window type and the Motif decorations.
struct Looks {
    QByteArray types, motif;
    QByteArray key() const { return types + '|' + motif; }
};

Looks looksOf(xcb_connection_t* c, xcb_window_t w) {
    const xcb_atom_t motif = x11Atom(c, "_MOTIF_WM_HINTS");
    return {x11Property(c, w, x11Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM), x11Property(c, w, motif, motif)};
}

xcb_window_t createStandIn(xcb_connection_t* c, const Looks& looks) {
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, x11Root(c), 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t motif = x11Atom(c, "_MOTIF_WM_HINTS");
    if (!looks.types.isEmpty())
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, x11Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                            uint32_t(looks.types.size() / 4), looks.types.constData());
    if (!looks.motif.isEmpty())
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, motif, motif, 32, uint32_t(looks.motif.size() / 4),
                            looks.motif.constData());
    return w;
}

void requestExtents(xcb_connection_t* c, xcb_window_t w) {
    xcb_client_message_event_t e = {};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = x11Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, x11Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

// The window manager answers by setting the property, in its own time: a few milliseconds.
std::optional<QMargins> awaitExtents(xcb_connection_t* c, xcb_window_t w) {
    const QDeadlineTimer deadline(500);
    std::optional<QMargins> extents;
    while (!(extents = extentsOf(c, w)) && !deadline.hasExpired()) QThread::usleep(500);
    return extents;
}

std::optional<QMargins> askFor(xcb_connection_t* c, const Looks& looks) {
    const xcb_window_t standIn = createStandIn(c, looks);
    requestExtents(c, standIn);
    const std::optional<QMargins> extents = awaitExtents(c, standIn);
    xcb_destroy_window(c, standIn);
    xcb_flush(c);
    return extents;
}

}  // namespace

std::optional<QMargins> normalNow(const QWidget* w) {
    xcb_connection_t* c = x11Connection();
    const xcb_window_t x = nativeWindow(w);
    if (!c || !x || !w->isVisible() || !isMapped(c, x) || !inNormalState(c, x)) return std::nullopt;
    return extentsOf(c, x);
}

std::optional<QMargins> asked(QWidget* w) {
    xcb_connection_t* c = x11Connection();
    if (!c || !windowManagerAnswers(c)) return std::nullopt;
    w->winId();
    const Looks looks = looksOf(c, nativeWindow(w));
    // No answer is kept too: asking again would hold the program up as long each time.
    static QHash<QByteArray, std::optional<QMargins>> answers;
    if (const auto known = answers.constFind(looks.key()); known != answers.constEnd()) return *known;
    return *answers.insert(looks.key(), askFor(c, looks));
}

}  // namespace frameextents

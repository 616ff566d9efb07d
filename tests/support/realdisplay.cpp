#include "realdisplay.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "platform/desktop/x11.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace realdisplay {
namespace {

xcb_connection_t* connection() { return x11Connection(); }

xcb_window_t root() {
    xcb_connection_t* c = connection();
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
}

xcb_atom_t atom(const char* name) { return x11Atom(connection(), name); }

QString atomName(xcb_atom_t a) {
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&free)> reply(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr), &free);
    if (!reply) return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

// A 32-bit list property of a window.
QList<quint32> property32(xcb_window_t w, const char* name) {
    xcb_connection_t* c = connection();
    if (!c || !w) return {};
    auto cookie = xcb_get_property(c, 0, w, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(c, cookie, nullptr), &free);
    QList<quint32> values;
    if (!reply || reply->format != 32) return values;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const int n = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < n; ++i) values.append(data[i]);
    return values;
}

// A request to the window manager about a window, marked as coming from a pager: the user's.
void askWindowManager(xcb_window_t w, const char* type, std::initializer_list<quint32> data) {
    xcb_connection_t* c = connection();
    if (!c || !w) return;
    xcb_client_message_event_t e = {};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(type);
    std::copy(data.begin(), data.end(), e.data.data32);
    xcb_send_event(c, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

constexpr quint32 kFromPager = 2;

bool isMapped(xcb_window_t w) {
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

}  // namespace

bool isOnScreen(const QWidget* window) {
    const xcb_window_t w = xWindow(window);
    return w && isMapped(w);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

unsigned long xWindow(const QWidget* window) {
    const QWidget* top = window->window();
    return top->windowHandle() ? top->windowHandle()->winId() : 0;
}

bool waitForFrame(QWidget* window, int timeoutMs) {
    return waitUntil([window] {
        const xcb_window_t w = xWindow(window);
        return window->isVisible() && w && isMapped(w) && property32(w, "_NET_FRAME_EXTENTS").size() == 4;
    }, timeoutMs);
}

QRect clientRect(const QWidget* window) {
    xcb_connection_t* c = connection();
    const xcb_window_t w = xWindow(window);
    if (!c || !w) return {};
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root(), 0, 0), nullptr), &free);
    if (!geometry || !origin) return {};
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QMargins frameExtents(const QWidget* window) {
    const QList<quint32> e = property32(xWindow(window), "_NET_FRAME_EXTENTS");
    if (e.size() != 4) return {};
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));  // left, right, top, bottom
}

QRect frameRect(const QWidget* window) { return clientRect(window).marginsAdded(frameExtents(window)); }

QRect titledRect(const QWidget* window) {
    const QMargins e = frameExtents(window);
    return clientRect(window).adjusted(0, -(e.top() - e.left()), 0, 0);
}

void restoreAsUser(const QWidget* window) {
    askWindowManager(xWindow(window), "_NET_WM_STATE",
                     {0, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kFromPager});
}

void moveAsUser(const QWidget* window, const QRect& client) {
    constexpr quint32 staticGravity = 10, allFour = 0xf << 8;
    askWindowManager(xWindow(window), "_NET_MOVERESIZE_WINDOW",
                     {staticGravity | allFour | kFromPager << 12, quint32(client.x()), quint32(client.y()),
                      quint32(client.width()), quint32(client.height())});
}

QStringList wmState(const QWidget* window) {
    QStringList states;
    for (quint32 a : property32(xWindow(window), "_NET_WM_STATE"))
        states.append(atomName(a).remove(QStringLiteral("_NET_WM_STATE_")));
    return states;
}

QStringList allowedActions(const QWidget* window) {
    QStringList actions;
    for (quint32 a : property32(xWindow(window), "_NET_WM_ALLOWED_ACTIONS"))
        actions.append(atomName(a).remove(QStringLiteral("_NET_WM_ACTION_")));
    return actions;
}

bool isMaximized(const QWidget* window) {
    const QStringList s = wmState(window);
    return s.contains(QStringLiteral("MAXIMIZED_VERT")) && s.contains(QStringLiteral("MAXIMIZED_HORZ"));
}

unsigned long activeWindow() {
    const QList<quint32> a = property32(root(), "_NET_ACTIVE_WINDOW");
    return a.isEmpty() ? 0 : a.first();
}

unsigned long transientFor(const QWidget* window) {
    const QList<quint32> t = property32(xWindow(window), "WM_TRANSIENT_FOR");
    return t.isEmpty() ? 0 : t.first();
}

QList<unsigned long> stackingOrder() {
    QList<unsigned long> order;
    for (quint32 w : property32(root(), "_NET_CLIENT_LIST_STACKING")) order.append(w);
    return order;
}

bool isAbove(const QWidget* upper, const QWidget* lower) {
    const QList<unsigned long> order = stackingOrder();
    const qsizetype u = order.indexOf(xWindow(upper));
    const qsizetype l = order.indexOf(xWindow(lower));
    return u >= 0 && l >= 0 && u > l;
}

QRect workArea() {
    const QList<quint32> a = property32(root(), "_NET_WORKAREA");
    if (a.size() < 4) return screenRect();
    return QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3]));
}

QRect screenRect() { return QGuiApplication::primaryScreen()->geometry(); }

QImage grab(const QRect& r) {
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

namespace {
QImage comparable(QImage image, const QRect& leftOut) {
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    if (!leftOut.isEmpty()) {
        QPainter p(&image);
        p.fillRect(leftOut, Qt::magenta);
    }
    return image;
}

QString difference(const QImage& shown, const QImage& fresh) {
    if (shown.size() != fresh.size()) return QStringLiteral("sizes differ");
    int n = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y)) {
                ++n;
                where |= QRect(x, y, 1, 1);
            }
    return QStringLiteral("%1 pixels differ within %2,%3 %4x%5")
        .arg(n).arg(where.x()).arg(where.y()).arg(where.width()).arg(where.height());
}
}  // namespace

bool showsFreshPaint(QWidget* widget, const QRect& leftOut, QString* why, int timeoutMs) {
    QImage shown, fresh;
    const bool same = waitUntil([&] {
        shown = comparable(grab(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())), leftOut);
        fresh = comparable(widget->grab().toImage(), leftOut);
        return shown == fresh;
    }, timeoutMs);
    if (!same && why) *why = difference(shown, fresh);
    if (!same && qEnvironmentVariableIsSet("TUVARO_SHOTS")) {
        static int n = 0;
        const QString dir = qEnvironmentVariable("TUVARO_SHOTS");
        shown.save(QStringLiteral("%1/%2-shown.png").arg(dir).arg(n));
        fresh.save(QStringLiteral("%1/%2-fresh.png").arg(dir).arg(n++));
    }
    return same;
}

}  // namespace realdisplay

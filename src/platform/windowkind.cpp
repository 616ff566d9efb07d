#include "platform/windowkind.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/x11.h"

namespace {

QByteArray property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr), &free);
    if (!reply) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

QByteArray windowManagerName(xcb_connection_t* c) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const QByteArray check = property(c, root, x11Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < 4) return {};
    xcb_window_t wm = 0;
    memcpy(&wm, check.constData(), sizeof wm);
    return property(c, wm, x11Atom(c, "_NET_WM_NAME"), x11Atom(c, "UTF8_STRING"));
}

// Openbox takes no title-bar button away for the Motif hints Qt writes from the window flags;
// only the window type does, and a torn-off tool bar is the type it gives neither minimise
// nor maximise. Other window managers keep the utility type Qt gives a tool window.
void offerOnlyCloseBox(QWidget* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window->windowHandle()) return;
    static const bool typeDecides = windowManagerName(c) == "Openbox";
    if (!typeDecides) return;
    const xcb_atom_t types[] = {x11Atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"), x11Atom(c, "_NET_WM_WINDOW_TYPE_UTILITY")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->windowHandle()->winId()),
                        x11Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
}

// Qt writes the window type again whenever the flags change, so it is set at every showing,
// before the window is mapped.
class CloseBoxOnly : public QObject {
public:
    explicit CloseBoxOnly(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched == parent()) offerOnlyCloseBox(static_cast<QWidget*>(watched));
        return false;
    }
};

// Not findChild: without a meta-object of its own that matches any child object.
bool hasCloseBoxOnly(const QWidget* window) {
    const QObjectList& children = window->children();
    return std::any_of(children.begin(), children.end(), [](QObject* c) { return dynamic_cast<CloseBoxOnly*>(c); });
}

Qt::WindowFlags flagsOf(WindowKind kind) {
    switch (kind) {
    case WindowKind::ToolWindow:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case WindowKind::Borderless: return Qt::Tool | Qt::FramelessWindowHint;
    }
    return Qt::Window;
}

}  // namespace

void setWindowKind(QWidget* window, WindowKind kind, Qt::WindowFlags extra) {
    window->setWindowFlags(flagsOf(kind) | extra);
    if (kind == WindowKind::ToolWindow && !hasCloseBoxOnly(window)) new CloseBoxOnly(window);
}

#include "platform/desktop/windowkind.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>

#include "platform/desktop/x11.h"

namespace {

QByteArray windowManagerName(xcb_connection_t* c) {
    const QByteArray check = x11Property(c, x11Root(c), x11Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < 4) return {};
    xcb_window_t wm = 0;
    memcpy(&wm, check.constData(), sizeof wm);
    return x11Property(c, wm, x11Atom(c, "_NET_WM_NAME"), x11Atom(c, "UTF8_STRING"));
}

// Qt's xcb plugin writes this QWindow property's types first in _NET_WM_WINDOW_TYPE whenever it
// creates the X window or changes its flags; 0x08 is its tool-bar type.
const char* const kQtWindowTypes = "_q_xcb_wm_window_type";
constexpr int kQtToolbarType = 0x08;

// Openbox takes no title-bar button away for the Motif hints Qt writes from the window flags;
// only the window type does, and a torn-off tool bar is the type it gives neither minimise
// nor maximise. Other window managers keep the utility type Qt gives a tool window.
void offerOnlyCloseBox(QWidget* window) {
    xcb_connection_t* c = x11Connection();
    QWindow* handle = window->windowHandle();
    if (!c || !handle) return;
    static const bool typeDecides = windowManagerName(c) == "Openbox";
    if (!typeDecides) return;
    // For an X window Qt creates anew at the showing (it does when the stays-on-top flag changed).
    handle->setProperty(kQtWindowTypes, kQtToolbarType);
    const xcb_atom_t types[] = {x11Atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"), x11Atom(c, "_NET_WM_WINDOW_TYPE_UTILITY")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(handle->winId()), x11Atom(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 2, types);
}

// The X window that exists at the showing already has Qt's type, so it is set at every showing,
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

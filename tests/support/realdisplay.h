#pragma once
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QStringList>
#include <functional>

class QWidget;

// What the X server and the window manager say about the program's windows, for the tests
// that run on a real display (QT_QPA_PLATFORM=xcb under tests/support/with-display).
namespace realdisplay {

// Processes events until the condition holds or the time is up; returns the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// Shown, mapped and framed by the window manager.
bool waitForFrame(QWidget* window, int timeoutMs = 10000);

// The client area and the frame around it, in root coordinates, as the server has them.
QRect clientRect(const QWidget* window);
QMargins frameExtents(const QWidget* window);
QRect frameRect(const QWidget* window);

// The client area with the title bar above it, without the borders (a window manager may push
// a maximised window's borders off the screen); the title bar is the top extent less a side one.
QRect titledRect(const QWidget* window);

// What the user does through the window manager's frame, asked of it as a pager asks: restore
// the window from maximised; move and size it (the client area to the rectangle).
void restoreAsUser(const QWidget* window);
void moveAsUser(const QWidget* window, const QRect& client);

// The window manager's _NET_WM_STATE of the window, without the prefix: "MAXIMIZED_VERT", ...
QStringList wmState(const QWidget* window);
bool isMaximized(const QWidget* window);

// Whether the server shows the window (mapped, with every window above it in the tree mapped).
bool isOnScreen(const QWidget* window);

// The X window behind a top-level widget; 0 before it has one.
unsigned long xWindow(const QWidget* window);

// What the window manager lets the user do with the window (_NET_WM_ALLOWED_ACTIONS), without
// the prefix: "CLOSE", "MINIMIZE", "MAXIMIZE_HORZ", ...
QStringList allowedActions(const QWidget* window);

// The window that has the keyboard, as the window manager says (_NET_ACTIVE_WINDOW); 0: none.
unsigned long activeWindow();

// The window a dialog is transient for (WM_TRANSIENT_FOR); 0: none.
unsigned long transientFor(const QWidget* window);

// The program's managed windows from bottom to top (_NET_CLIENT_LIST_STACKING).
QList<unsigned long> stackingOrder();
bool isAbove(const QWidget* upper, const QWidget* lower);

// The screen area that windows may use (_NET_WORKAREA), and the whole screen.
QRect workArea();
QRect screenRect();

// The screen's pixels in a root rectangle.
QImage grab(const QRect& rootRect);

// Whether the X server shows the widget as a fresh paint of it draws it now, except for the
// rectangle left out (widget coordinates; a blinking caret, say). Waits for pending paints.
// On a mismatch, why says how many pixels differ and where.
bool showsFreshPaint(QWidget* widget, const QRect& leftOut = {}, QString* why = nullptr, int timeoutMs = 3000);

}  // namespace realdisplay

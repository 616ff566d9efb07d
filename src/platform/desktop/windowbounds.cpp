#include "platform/desktop/windowbounds.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/desktop/frameextents.h"
#include "platform/desktop/serverpositions.h"
#include "platform/desktop/x11.h"

namespace windowbounds {
namespace {

// The frame of the program's last window framed in its normal state, where the window manager
// says nothing of frames.
QMargins& lastFrame() {
    static QMargins frame;
    return frame;
}

// Per window: its frame in the normal state, once known, and the client area the program
// last gave it.
const char* const kNormalFrame = "windowbounds_normalFrame";
const char* const kWanted = "windowbounds_wanted";

bool borderless(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->windowFlags().testFlag(Qt::FramelessWindowHint) || type == Qt::Popup || type == Qt::ToolTip ||
           type == Qt::SplashScreen;
}

const QScreen* screenOf(const QRect& frame) {
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect common = s->geometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > most) most = area, best = s;
    }
    return best;
}

// The rectangle moved, and cut where it is larger, into the area.
QRect within(QRect r, const QRect& area) {
    r.setSize(r.size().boundedTo(area.size()));
    r.moveLeft(qBound(area.left(), r.left(), area.right() - r.width() + 1));
    r.moveTop(qBound(area.top(), r.top(), area.bottom() - r.height() + 1));
    return r;
}

bool isNormal(const QWidget* w) {
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QRect wanted(const QWidget* w) {
    const QVariant r = w->property(kWanted);
    return r.isValid() ? r.toRect() : w->geometry();
}

void setBounds(QWidget* w, const QRect& r) {
    w->setGeometry(r);
    w->setProperty(kWanted, r);
}

// Moves the window only where it is not there already: one the window manager placed stays its.
void place(QWidget* w, const QRect& r) {
    if (r != w->geometry()) w->setGeometry(r);
    w->setProperty(kWanted, r);
}

}  // namespace

QRect bounds(const QWidget* w) { return w->geometry(); }

void setLeft(QWidget* w, int left) {
    QRect r = bounds(w);
    r.moveLeft(left);
    setBounds(w, r);
}

void setTop(QWidget* w, int top) {
    QRect r = bounds(w);
    r.moveTop(top);
    setBounds(w, r);
}

void setWidth(QWidget* w, int width) {
    QRect r = bounds(w);
    r.setWidth(qMax(0, width));
    setBounds(w, r);
}

void setHeight(QWidget* w, int height) {
    QRect r = bounds(w);
    r.setHeight(qMax(0, height));
    setBounds(w, r);
}

bool isMaximized(const QWidget* w) { return w->windowState() & Qt::WindowMaximized; }

// A hidden window keeps the state for its next showing.
void setMaximized(QWidget* w) {
    if (w->isVisible()) w->showMaximized();
    else w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void setNormal(QWidget* w) {
    if (w->isVisible()) w->showNormal();
    else w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
}

namespace {

QMargins qtsGuess(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    const QMargins own = handle && handle->isVisible() ? handle->frameMargins() : QMargins();
    if (!own.isNull() && isNormal(w)) lastFrame() = own;
    return own.isNull() ? lastFrame() : own;
}

QMargins remember(QWidget* w, const QMargins& frame) {
    w->setProperty(kNormalFrame, QVariant::fromValue(frame));
    return frame;
}

}  // namespace

QMargins frameMargins(QWidget* w) {
    if (borderless(w)) return {};
    if (const auto now = frameextents::normalNow(w)) return remember(w, *now);
    const QVariant known = w->property(kNormalFrame);
    if (known.isValid()) return known.value<QMargins>();
    if (const auto asked = frameextents::asked(w)) return remember(w, *asked);
    return qtsGuess(w);
}

namespace {

using Misfit = bool (*)(const QRect& outer, const QRect& area);

// The client area moved into its screen's area when the test says its frame does not fit there.
QRect fitted(QWidget* w, const QRect& client, Misfit misfits) {
    const QMargins frame = frameMargins(w);
    const QRect outer = client.marginsAdded(frame);
    const QScreen* screen = screenOf(outer);
    if (!screen) return client;
    const QRect area = screen->availableGeometry();
    return misfits(outer, area) ? within(outer, area).marginsRemoved(frame) : client;
}

// Qt sends no geometry it believes the window has already, but a window manager that restored
// a window from maximised may have given it another one (icewm: the maximised one).
void tellServer(const QWidget* w, const QRect& r) {
    xcb_connection_t* c = x11Connection();
    const QWindow* handle = w->windowHandle();
    if (!c || !handle || !handle->handle() || !w->isVisible()) return;
    const uint32_t values[] = {uint32_t(r.x()), uint32_t(r.y()), uint32_t(r.width()), uint32_t(r.height())};
    xcb_configure_window(c, xcb_window_t(handle->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c);
}

// Fits the window into its screen's area when the test says its frame does not fit there.
void fit(QWidget* w, Misfit misfits) {
    if (isNormal(w)) place(w, fitted(w, w->geometry(), misfits));
}

bool notInside(const QRect& outer, const QRect& area) { return !area.contains(outer); }

// A window the program places, partly over an edge, stays there; one the user could not
// reach or see whole does not.
bool lostOrTooLarge(const QRect& outer, const QRect& area) {
    return !outer.intersects(area) || outer.width() > area.width() || outer.height() > area.height();
}

// Set on a window centred before the window manager framed it: the frame was a guess.
const char* const kCentring = "windowbounds_centring";

// The next showing is where the window was, also where the user or the window manager moved it:
// a dialog Qt has not seen moved is centred again at every showing, and an X window without
// a user position is placed anew by the window manager.
void pinPosition(QWidget* w) {
    w->setAttribute(Qt::WA_Moved);
    if (QWindow* handle = w->windowHandle()) handle->setGeometry(handle->geometry());
}

// Fits the window when it is shown and again at its first expose after that, when the window
// manager has framed it and the frame is known.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* w) : QObject(w), m_widget(w) { w->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        // Borderless windows are the program's own to place: palettes at their buttons, the start
        // screen below the screen until the settings centre it.
        if (borderless(m_widget)) return false;
        if (o == m_widget && e->type() == QEvent::Show) shown();
        else if (o == m_widget && e->type() == QEvent::Hide) pinPosition(m_widget);
        else if (o == m_window && e->type() == QEvent::Expose && m_window->isExposed()) exposed();
        return false;
    }

private:
    void shown() {
        fit(m_widget, lostOrTooLarge);
        m_window = m_widget->windowHandle();
        if (m_window) m_window->installEventFilter(this);
    }

    // Qt's geometry may still be one the window manager gave on the way (the maximised one
    // before a restore), so the check is on the bounds the program gave.
    void exposed() {
        m_window->removeEventFilter(this);
        m_window = nullptr;
        if (m_widget->property(kCentring).toBool()) {
            centreOnScreen(m_widget);
        } else if (isNormal(m_widget)) {
            const QRect r = fitted(m_widget, wanted(m_widget), lostOrTooLarge);
            if (r != wanted(m_widget)) place(m_widget, r);
        }
        m_widget->setProperty(kCentring, false);
    }

    QWidget* m_widget;
    QPointer<QWindow> m_window;
};

}  // namespace

QRect availableArea(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void fitOnScreen(QWidget* w) {
    if (!isNormal(w)) return;
    fit(w, notInside);
    tellServer(w, w->geometry());
}

void keepOnScreen(QWidget* w) {
    takeWindowPositionsFromTheServer();
    new ScreenKeeper(w);
}

void centreOnScreen(QWidget* w) {
    w->ensurePolished();
    if (QLayout* layout = w->layout()) layout->activate();
    const QMargins frame = frameMargins(w);
    QRect outer = w->geometry().marginsAdded(frame);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    outer.moveCenter(area.center());
    place(w, within(outer, area).marginsRemoved(frame));
    w->setProperty(kCentring, !w->isVisible());
}

}  // namespace windowbounds

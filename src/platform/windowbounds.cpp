#include "platform/windowbounds.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace windowbounds {
namespace {

QMargins& lastFrame() {
    static QMargins frame;
    return frame;
}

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

}  // namespace

QRect bounds(const QWidget* w) { return w->geometry(); }

void setLeft(QWidget* w, int left) {
    QRect r = bounds(w);
    r.moveLeft(left);
    w->setGeometry(r);
}

void setTop(QWidget* w, int top) {
    QRect r = bounds(w);
    r.moveTop(top);
    w->setGeometry(r);
}

void setWidth(QWidget* w, int width) {
    QRect r = bounds(w);
    r.setWidth(qMax(0, width));
    w->setGeometry(r);
}

void setHeight(QWidget* w, int height) {
    QRect r = bounds(w);
    r.setHeight(qMax(0, height));
    w->setGeometry(r);
}

bool isMaximized(const QWidget* w) { return w->windowState() & Qt::WindowMaximized; }

// A hidden window keeps the state for its next showing.
void setMaximized(QWidget* w) {
    if (w->isVisible()) w->showMaximized();
    else w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

// showNormal would show a hidden window, so there only the state bits change.
void setNormal(QWidget* w) {
    if (w->isVisible()) w->showNormal();
    else w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
}

QMargins frameMargins(const QWidget* w) {
    if (borderless(w)) return {};
    const QWindow* handle = w->windowHandle();
    const QMargins own = handle && handle->isVisible() ? handle->frameMargins() : QMargins();
    if (!own.isNull() && isNormal(w)) lastFrame() = own;
    return own.isNull() ? lastFrame() : own;
}

namespace {

// Fits the window into its screen's area when the test says its frame does not fit there.
void fit(QWidget* w, bool (*misfits)(const QRect& outer, const QRect& area)) {
    if (!isNormal(w)) return;
    const QMargins frame = frameMargins(w);
    const QRect outer = w->geometry().marginsAdded(frame);
    const QScreen* screen = screenOf(outer);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    if (misfits(outer, area)) w->setGeometry(within(outer, area).marginsRemoved(frame));
}

bool notInside(const QRect& outer, const QRect& area) { return !area.contains(outer); }

// A window the program places, partly over an edge, stays there; one the user could not
// reach or see whole does not.
bool lostOrTooLarge(const QRect& outer, const QRect& area) {
    return !outer.intersects(area) || outer.width() > area.width() || outer.height() > area.height();
}

// Set on a window centred before the window manager framed it: the frame was a guess.
const char* const kCentring = "windowbounds_centring";

// Fits the window when it is shown and again at its first expose after that, when the window
// manager has framed it and the frame is known.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* w) : QObject(w), m_widget(w) { w->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        // Borderless windows are the program's own to place: palettes at their buttons, the start
        // screen below the screen until the settings centre it.
        if (borderless(m_widget)) return false;
        if (o == m_widget && e->type() == QEvent::Show) {
            fit(m_widget, lostOrTooLarge);
            m_window = m_widget->windowHandle();
            if (m_window) m_window->installEventFilter(this);
        } else if (o == m_window && e->type() == QEvent::Expose && m_window->isExposed()) {
            m_window->removeEventFilter(this);
            m_window = nullptr;
            if (m_widget->property(kCentring).toBool()) centreOnScreen(m_widget);
            else fit(m_widget, lostOrTooLarge);
            m_widget->setProperty(kCentring, false);
        }
        return false;
    }

private:
    QWidget* m_widget;
    QPointer<QWindow> m_window;
};

}  // namespace

QRect availableArea(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void fitOnScreen(QWidget* w) { fit(w, notInside); }

void keepOnScreen(QWidget* w) { new ScreenKeeper(w); }

void centreOnScreen(QWidget* w) {
    w->ensurePolished();
    if (QLayout* layout = w->layout()) layout->activate();
    const QMargins frame = frameMargins(w);
    QRect outer = w->geometry().marginsAdded(frame);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    outer.moveCenter(area.center());
    w->setGeometry(within(outer, area).marginsRemoved(frame));
    w->setProperty(kCentring, !w->isVisible());
}

}  // namespace windowbounds

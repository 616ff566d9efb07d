#include "platform/dialogs/promptowner.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

QWidget* mainWindow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto it = std::find_if(windows.begin(), windows.end(),
                                 [](QWidget* w) { return qobject_cast<QMainWindow*>(w) != nullptr; });
    return it == windows.end() ? nullptr : *it;
}

bool canOwn(const QWidget* w, const QWidget* except) {
    return w && w != except && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// The window a closed prompt gives the keyboard back to, until it has it or the user acts: the
// window manager may first hand the keyboard to another window (openbox to the main window, when
// the owner is a tool window), and a prompt opened right after the last one still belongs here.
class KeyboardReturn : public QObject {
public:
    void start(QWidget* owner) {
        m_owner = owner;
        qApp->installEventFilter(this);
        owner->activateWindow();
    }
    QWidget* owner() const { return m_owner && m_owner->isVisible() ? m_owner.data() : nullptr; }
    void arrived(QWindow* window) {
        if (m_owner && m_owner->windowHandle() == window) stop();
    }
    void stop() {
        m_owner = nullptr;
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) stop();
        return false;
    }

private:
    QPointer<QWidget> m_owner;
};

KeyboardReturn& keyboardReturn() {
    static KeyboardReturn* r = new KeyboardReturn;  // outlives every window, never deleted
    return *r;
}

// The program's windows in the order the user last had them active, the latest last.
QList<QPointer<QWidget>>& recentlyActive() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

void noteActive(QWindow* window) {
    if (!window) return;
    keyboardReturn().arrived(window);
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto it = std::find_if(tops.begin(), tops.end(), [window](QWidget* w) { return w->windowHandle() == window; });
    if (it == tops.end()) return;
    QList<QPointer<QWidget>>& recent = recentlyActive();
    recent.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    recent.removeAll(QPointer<QWidget>(*it));
    recent.append(*it);
}

QWidget* lastActive(const QWidget* except) {
    const QList<QPointer<QWidget>>& recent = recentlyActive();
    for (auto it = recent.crbegin(); it != recent.crend(); ++it)
        if (canOwn(*it, except)) return *it;
    return nullptr;
}

// Counts the windows opened for the user, so a prompt can tell whether one came up meanwhile.
int& windowsOpened() {
    static int n = 0;
    return n;
}

// Above a window the program keeps on top (the start screen), or it would open beneath it. The
// hint comes off at a later opening only where it was put on here.
void keepAboveWindowsOnTop(QWidget* window) {
    static const char* const kAdded = "onTopForAnother";
    const bool wanted = programHasWindowOnTop(window);
    const bool has = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (wanted == has || (has && !window->property(kAdded).toBool())) return;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, wanted);
    window->setProperty(kAdded, wanted);
}

}  // namespace

void trackActiveWindows() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &noteActive);
}

void openWindow(QWidget* window) {
    keepAboveWindowsOnTop(window);
    ++windowsOpened();
    keyboardReturn().stop();
    window->show();
    window->activateWindow();  // Qt asks once the window is mapped
}

QWidget* promptOwner(const QWidget* except) {
    QWidget* returning = keyboardReturn().owner();
    if (canOwn(returning, except)) return returning;
    QWidget* active = QApplication::activeWindow();
    if (canOwn(active, except)) return active;
    QWidget* last = lastActive(except);
    return last ? last : mainWindow();
}

bool programHasWindowOnTop(const QWidget* except) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [except](const QWidget* w) {
        return w != except && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

int execOwned(QDialog& dialog) {
    QWidget* owner = promptOwner(&dialog);
    const Qt::WindowFlags flags = dialog.windowFlags();
    if (programHasWindowOnTop(&dialog)) dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The transient parent, not a parent widget: the program's own windows outlive any owner.
    dialog.winId();
    QPointer<QWindow> handle = dialog.windowHandle();
    if (owner && owner->windowHandle()) handle->setTransientParent(owner->windowHandle());
    QPointer<QDialog> guard(&dialog);
    QPointer<QWidget> keyboardBack(owner);
    const int opened = windowsOpened();
    const int result = dialog.exec();
    if (keyboardBack && keyboardBack->isVisible() && windowsOpened() == opened) keyboardReturn().start(keyboardBack);
    if (!guard) return result;
    if (handle) handle->setTransientParent(nullptr);
    if (dialog.windowFlags() != flags) dialog.setWindowFlags(flags);
    return result;
}

void centreOverOwner(QWidget& dialog) {
    const QWindow* handle = dialog.windowHandle();
    const QWindow* owner = handle ? handle->transientParent() : nullptr;
    if (!owner) return;
    // The dialog's own frame is not known before it is mapped: the owner's is the best guess.
    const QMargins frame = owner->frameMargins();
    QRect r(QPoint(), dialog.size().grownBy(frame));
    r.moveCenter(owner->frameGeometry().center());
    const QRect screen = owner->screen()->availableGeometry();
    r.moveRight(qMin(r.right(), screen.right()));
    r.moveBottom(qMin(r.bottom(), screen.bottom()));
    r.moveLeft(qMax(r.left(), screen.left()));
    r.moveTop(qMax(r.top(), screen.top()));
    dialog.setGeometry(r.marginsRemoved(frame));
}

#include "editor/shortcutdispatcher.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "platform/text/errors.h"

namespace {

// Drops the keypad flag, so a digit on the keypad matches the same shortcut as the one in the top
// row.
QKeyCombination combination(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeyCombination(mods, Qt::Key(e->key()));
}

// Shortcuts of more than one key stroke never match.
bool hasKey(const QAction* a, QKeyCombination key) {
    for (const QKeySequence& s : a->shortcuts())
        if (s.count() == 1 && s[0] == key) return true;
    return false;
}

// The item of menu (or of its submenus) with the key.
QAction* findIn(const QMenu* menu, QKeyCombination key) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        // An item with a submenu is only searched through; a key of its own is not looked at.
        if (QMenu* sub = a->menu()) {
            if (QAction* found = findIn(sub, key)) return found;
        } else if (hasKey(a, key)) {
            return a;
        }
    }
    return nullptr;
}

}  // namespace

ShortcutDispatcher::ShortcutDispatcher(QWidget* window, QMenuBar* menuBar, QList<QMenu*> keyMenus)
    : QObject(window), m_window(window), m_menuBar(menuBar), m_keyMenus(std::move(keyMenus)) {}

bool ShortcutDispatcher::inWindow(QObject* watched) const {
    auto* w = qobject_cast<QWidget*>(watched);
    return w && w->window() == m_window;
}

bool ShortcutDispatcher::find(const QKeyEvent* e, Match& match) const {
    const int k = e->key();
    // A modifier pressed alone is never a menu key.
    if (k == Qt::Key_unknown || k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt ||
        k == Qt::Key_Meta || k == Qt::Key_AltGr)
        return false;
    const QKeyCombination key = combination(e);
    for (QAction* top : m_menuBar->actions()) {
        QMenu* menu = top->menu();
        if (!menu) continue;
        if (hasKey(top, key) || hasKey(menu->menuAction(), key)) {
            match = {menu, nullptr};
            return true;
        }
        if (QAction* a = findIn(menu, key)) {
            match = {menu, a};
            return true;
        }
    }
    // No owner is set here, so dispatch() emits no aboutToShow() for these.
    for (QMenu* menu : m_keyMenus) {
        if (QAction* a = findIn(menu, key)) {
            match = {nullptr, a};
            return true;
        }
    }
    return false;
}

void ShortcutDispatcher::dispatch(const Match& match) {
    runGuarded([&] {
        if (match.owner) emit match.owner->aboutToShow();
        // Emitted directly: the platform's items never tick themselves as trigger() would.
        if (match.item && match.item->isEnabled()) emit match.item->triggered(match.item->isChecked());
    });
}

bool ShortcutDispatcher::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress) return false;
    if (!inWindow(watched)) return false;
    Match match;
    if (!find(static_cast<QKeyEvent*>(event), match)) return false;
    // Claiming the override keeps Qt's own shortcut map off the key; the key press then comes here.
    event->accept();
    // Both events find the match, but only the press dispatches, so the item acts once per press.
    if (t == QEvent::KeyPress) dispatch(match);
    return true;
}

#pragma once
#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu keys. As an application event filter it sees a key before any widget,
// so a text box's own Ctrl+C or Ctrl+Del never acts instead of the menu item: the owning menu's
// update runs first, the item acts if it is then enabled, and the key is used up either way.
class ShortcutDispatcher : public QObject {
    Q_OBJECT
public:
    // The menu bar's menus update before their items act; the key menus (pop-ups) have no update.
    ShortcutDispatcher(QWidget* window, QMenuBar* menuBar, QList<QMenu*> keyMenus);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Match {
        QMenu* owner = nullptr;   // menu whose update runs first
        QAction* item = nullptr;  // null: the key belongs to the menu itself
    };
    bool inWindow(QObject* watched) const;
    bool find(const QKeyEvent* key, Match& match) const;
    void dispatch(const Match& match);

    QWidget* m_window;
    QMenuBar* m_menuBar;
    QList<QMenu*> m_keyMenus;
};

#pragma once
#include <QList>
#include <QMenu>
#include <functional>

#include "platform/desktop/desktopapps.h"

// The shell's context menu of the folder tree and the file list: what the desktop's file manager
// offers for the item under the mouse, each through the desktop's own facility. A command that
// fails gets the default error report.
class ShellMenu : public QMenu {
    Q_OBJECT
public:
    ShellMenu(QWidget* owner, std::function<void()> rename);

    // Fills the menu for a right click: item is the file or folder under the mouse ("" on empty
    // space), folder the one that pastes and new folders go into.
    void prepare(const QString& item, const QString& folder);
    QString item() const { return m_item; }
    QString folder() const { return m_folder; }
    // The applications "Avaa sovelluksella" offers, in its order.
    const QList<DesktopApp>& applications() const { return m_apps; }

signals:
    void changed();  // a command changed the files: the control re-reads

private:
    QAction* command(const char* name, const QString& caption, std::function<void()> run);
    void fillOpenWith();
    void openDefault(const QString& path);
    void openWith(int index);
    void paste();
    void moveToTrash();
    void newFolder();
    void properties();

    std::function<void()> m_rename;
    QMenu* m_openWith;
    QList<DesktopApp> m_apps;
    QString m_item;
    QString m_folder;
};

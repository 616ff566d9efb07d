#pragma once
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <optional>

#include "platform/desktop/shellmenu.h"

class QFileSystemModel;
class QLineEdit;
class QListView;
class QStandardItem;
class QStandardItemModel;
class QItemSelectionModel;

// Whether a file name passes a shell mask ("*.htm*", "*.txt"): without regard to case, and "*.*"
// passes every name, one without a dot too, as the platform's masks do.
bool shellMaskMatches(const QString& mask, const QString& name);

// Which menu a right click shows: the program's own pop-up menu or the shell's context menu.
class ShellMenuChoice {
public:
    void setPopupMenu(QMenu* menu) { m_popup = menu; }
    void setShellMenu(bool on) { m_shell = on; }
    bool shellMenu() const { return m_shell; }
    // The menu a right click shows now; nullptr when there is none.
    QMenu* contextMenu() const { return m_shell ? m_shellMenu : m_popup.data(); }
    ShellMenu* shellContextMenu() const { return m_shellMenu; }

protected:
    void buildShellMenu(QWidget* owner, const std::function<void()>& rename);
    // Shows the menu of a right click at a point of the view; the shell's is filled for the item
    // under the mouse first.
    void popupAt(QWidget* view, const QPoint& pos, const QString& item, const QString& folder);

private:
    QPointer<QMenu> m_popup;
    ShellMenu* m_shellMenu = nullptr;
    bool m_shell = false;
};

// The shell's folder tree: the folders of the file system (files hidden), one of them selected.
class SystemTreeView : public QTreeView, public ShellMenuChoice {
    Q_OBJECT
public:
    explicit SystemTreeView(QWidget* parent = nullptr);

    // The full path of the selected folder, "" when none is selected.
    QString selectedFolder() const;
    // Selects the folder, opening its parents and scrolling it into view; false when it is no folder.
    bool setSelectedFolder(const QString& path);
    // Makes a sub-folder of the selected folder and selects it; returns its path, or "" when it cannot be made.
    QString newFolder(const QString& name);
    QFileSystemModel* fileSystemModel() const { return m_model; }

    // Read-only: names are not edited in place by the user.
    void setNamesReadOnly(bool on);
    bool namesReadOnly() const { return m_namesReadOnly; }
    // Starts the in-place editing of the selected folder's name.
    void editSelected();
    // Reads the folders afresh, keeping the selected folder and whether it was open.
    void rebuild();
    // How long a folder the user moves to must stay selected before folderRead reports it, so
    // that stepping through the tree does not read every folder on the way.
    void setReadDelay(int ms);

signals:
    void folderClicked(const QString& path);  // the user clicked a folder
    void folderChanged(const QString& path);  // the selection moved, by the user or the program
    // The folder to read: at once when the program selects it, after the read delay when the user does.
    void folderRead(const QString& path);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;

private:
    void rightClicked(const QPoint& pos);
    void openNameBox(const QModelIndex& i);
    void useModel(QFileSystemModel* model);
    void selectionMoved(const QModelIndex& index);
    void folderRenamed(const QString& parent, const QString& oldName, const QString& newName);
    void queueReveal();
    void revealSelected();
    void scrollNameIntoView(const QModelIndex& i);
    void editWhenReady();
    QFileSystemModel* m_model = nullptr;
    QTimer* m_readTimer;
    bool m_namesReadOnly = false;
    bool m_programSelects = false;
    // The selected folder stays in view while folders arrive and sort, until the user scrolls.
    bool m_keepInView = false;
    QPersistentModelIndex m_editWhenReady;
    QPointer<QLineEdit> m_nameBox;         // the name box last opened
    std::optional<QString> m_nameBoxText;  // what the next name box opened starts with
    // The folder made last; the path of it while its row is away, and whether its box was open.
    QPersistentModelIndex m_made;
    QString m_madeAway;
    bool m_madeAwayEditing = false;
};

// The shell's path combo box: the selected folder with the folders above it; choosing one moves the
// linked tree's selection.
class SystemComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit SystemComboBox(QWidget* parent = nullptr);
    void setTree(SystemTreeView* tree);
    QString folder() const { return m_folder; }
    void setFolder(const QString& path);
    // To the folder above the current one; the linked tree follows. Nothing at the root.
    void goUp();

signals:
    void folderChosen(const QString& path);

private:
    void choose(const QString& path);
    QString m_folder;
    SystemTreeView* m_tree = nullptr;
};

// The shell's file list: the files of one folder that pass the mask, in one of four view styles.
// Captions are shown as the platform's shell shows them: the extension of a known file type is
// hidden unless extensions are shown.
class SystemListView : public QWidget, public ShellMenuChoice {
    Q_OBJECT
public:
    enum ViewStyle { LargeIcons, SmallIcons, List, Details };

    explicit SystemListView(QWidget* parent = nullptr);

    void setTree(SystemTreeView* tree);  // the list shows the tree's selected folder
    QString folder() const { return m_folder; }
    void setFolder(const QString& path);
    QString mask() const { return m_mask; }
    void setMask(const QString& mask);  // re-reads the folder
    // Brings the rows up to the folder: only rows of files made, gone or changed are touched, so
    // the selection stays while its file does.
    void reread();

    void setShowExtensions(bool on);
    bool showExtensions() const { return m_showExtensions; }

    // The selected file's full path, "" when none is selected.
    QString selectedFile() const;
    // The selected file's caption as shown, "" when none is selected.
    QString selectedCaption() const;
    bool selectFile(const QString& path);  // false when it is not listed
    void clearSelection();
    QStringList captions() const;  // as listed, top to bottom

    void setViewStyle(ViewStyle style);
    ViewStyle viewStyle() const { return m_style; }
    void setNamesReadOnly(bool on);
    bool namesReadOnly() const { return m_namesReadOnly; }

    QTreeView* detailsView() const { return m_details; }
    QListView* iconView() const { return m_icons; }
    QAbstractItemView* currentView() const;
    QStandardItemModel* itemModel() const { return m_model; }

signals:
    // A double-click anywhere in the list, on a file or on empty space.
    void DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rightClicked(QAbstractItemView* view, const QPoint& pos);
    void fill();
    void refill();  // every row anew, the selection kept
    // A listed file: a name that is not UTF-8 keeps its bytes (filenames), and Qt, which cannot
    // name such a file, gives it no QFileInfo.
    struct Entry {
        QString path;
        QString name;
        qint64 size = 0;
        QDateTime modified;
        bool writable = false;
        bool hidden = false;
        QFileInfo info;  // empty for a name that is not UTF-8
    };
    QList<Entry> listed() const;
    static bool statEntry(const QString& path, Entry& entry);
    void changed();
    void removeRowsGone(const QSet<QString>& paths);
    int rowOf(const QString& path, int from = 0) const;  // -1: not listed
    void updateRow(int row, const Entry& file);
    QList<QStandardItem*> rowFor(const Entry& file) const;
    QString captionOf(const QString& name) const;
    void renamed(QStandardItem* item);
    int selectedRow() const;

    QStandardItemModel* m_model;
    QItemSelectionModel* m_selection;
    QTreeView* m_details;
    QListView* m_icons;
    QFileSystemWatcher m_watcher;
    // Changes reported while it runs come in one reread: a folder another program keeps writing
    // into is read at most about a tenth of the time.
    QTimer m_changes;
    QString m_folder;
    QString m_mask = QStringLiteral("*.*");
    ViewStyle m_style = Details;
    bool m_showExtensions = false;
    bool m_namesReadOnly = true;
    bool m_filling = false;
};

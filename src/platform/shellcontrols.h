#pragma once
#include <QComboBox>
#include <QTreeView>

class QFileSystemModel;

// The shell's folder tree: the folders of the file system (files hidden), one of them selected.
class SystemTreeView : public QTreeView {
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

signals:
    void folderClicked(const QString& path);  // the user clicked a folder
    void folderChanged(const QString& path);  // the selection moved, by the user or the program

private:
    QFileSystemModel* m_model;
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

signals:
    void folderChosen(const QString& path);

private:
    QString m_folder;
    SystemTreeView* m_tree = nullptr;
};

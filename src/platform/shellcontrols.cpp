#include "platform/shellcontrols.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

SystemTreeView::SystemTreeView(QWidget* parent) : QTreeView(parent), m_model(new QFileSystemModel(this)) {
    m_model->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot | QDir::Hidden);
    m_model->setReadOnly(false);
    m_model->setRootPath(QDir::rootPath());
    setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c) hideColumn(c);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& i) { emit folderClicked(m_model->filePath(i)); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { emit folderChanged(m_model->filePath(i)); });
}

QString SystemTreeView::selectedFolder() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? m_model->filePath(i) : QString();
}

bool SystemTreeView::setSelectedFolder(const QString& path) {
    if (!QFileInfo(path).isDir()) return false;
    const QModelIndex i = m_model->index(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!i.isValid()) return false;
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) expand(p);
    setCurrentIndex(i);
    scrollTo(i);
    return true;
}

QString SystemTreeView::newFolder(const QString& name) {
    const QModelIndex parent = currentIndex();
    // A slash would make the name a path instead of a single folder below the parent.
    if (!parent.isValid() || name.isEmpty() || name.contains(QLatin1Char('/'))) return QString();
    const QModelIndex made = m_model->mkdir(parent, name);
    // mkdir also fails when the folder already exists; the selection then stays where it was.
    if (!made.isValid()) return QString();
    setSelectedFolder(m_model->filePath(made));
    return m_model->filePath(made);
}

SystemComboBox::SystemComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int i) {
        const QString path = itemData(i).toString();
        setFolder(path);
        if (m_tree) m_tree->setSelectedFolder(path);
        emit folderChosen(path);
    });
}

void SystemComboBox::setTree(SystemTreeView* tree) {
    m_tree = tree;
    connect(tree, &SystemTreeView::folderChanged, this, &SystemComboBox::setFolder);
}

void SystemComboBox::setFolder(const QString& path) {
    m_folder = path;
    QStringList chain;
    // Climbs to the root, putting each folder in front: "/home/user" gives "/", "/home",
    // "/home/user". The last entry is therefore the folder itself and becomes the current one.
    for (QDir d(path); ; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    // clear, addItem and setCurrentIndex would each report index changes that the user did not
    // make.
    const QSignalBlocker block(this);
    clear();
    // The root has no file name, so its whole path is shown; the full path travels as item data
    // for choose.
    for (const QString& p : chain) addItem(p == QDir::rootPath() ? p : QFileInfo(p).fileName(), p);
    setCurrentIndex(count() - 1);
}

#include "platform/desktop/shellcontrols.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/errors.h"
#include "platform/text/filenames.h"
#include "platform/desktop/filetypes.h"
#include "platform/widgets/fit.h"

namespace {

constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kHiddenExtensionRole = Qt::UserRole + 2;

// A folder renamed in place that cannot take the name gets the default error report.
class FolderModel : public QFileSystemModel {
public:
    using QFileSystemModel::QFileSystemModel;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        const QString old = fileName(index);
        if (QFileSystemModel::setData(index, value, role)) return true;
        if (role == Qt::EditRole && value.toString() != old)
            reportError(QStringLiteral("Kansiota \"%1\" ei voi nimetä \"%2\"").arg(old, value.toString()));
        return false;
    }
};

// Hands the view the name box it opens, so that what the user typed can be carried over.
class NameBoxDelegate : public QStyledItemDelegate {
public:
    NameBoxDelegate(QObject* parent, QPointer<QLineEdit>& box) : QStyledItemDelegate(parent), m_box(box) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        m_box = qobject_cast<QLineEdit*>(w);
        return w;
    }

private:
    QPointer<QLineEdit>& m_box;
};

QFileSystemModel* folderModel(QObject* parent) {
    auto* m = new FolderModel(parent);
    m->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot | QDir::Hidden);
    m->setReadOnly(false);
    m->setRootPath(QDir::rootPath());
    return m;
}

QString sizeText(qint64 bytes) { return QString::number((bytes + 1023) / 1024) + QStringLiteral(" kt"); }

QString attributesText(bool writable, bool hidden) {
    QString a;
    if (!writable) a += QLatin1Char('R');
    if (hidden) a += QLatin1Char('H');
    return a;
}

}  // namespace

// A regular file that Qt cannot name, described from its own bytes.
bool SystemListView::statEntry(const QString& path, Entry& e) {
    struct stat st {};
    const QByteArray native = filenames::encode(path);
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    e.path = path;
    e.name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    e.size = st.st_size;
    e.modified = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
    e.writable = ::access(native.constData(), W_OK) == 0;
    e.hidden = e.name.startsWith(QLatin1Char('.'));
    return true;
}

bool shellMaskMatches(const QString& mask, const QString& name) {
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*")) return true;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(mask),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

void ShellMenuChoice::buildShellMenu(QWidget* owner, const std::function<void()>& rename) {
    m_shellMenu = new ShellMenu(owner, rename);
}

void ShellMenuChoice::popupAt(QWidget* view, const QPoint& pos, const QString& item, const QString& folder) {
    if (m_shell) m_shellMenu->prepare(item, folder);
    if (QMenu* m = contextMenu()) m->popup(view->mapToGlobal(pos));
}

SystemTreeView::SystemTreeView(QWidget* parent) : QTreeView(parent), m_readTimer(new QTimer(this)) {
    m_readTimer->setSingleShot(true);
    m_readTimer->setInterval(0);
    connect(m_readTimer, &QTimer::timeout, this, [this] { emit folderRead(selectedFolder()); });
    useModel(folderModel(this));
    setItemDelegate(new NameBoxDelegate(this, m_nameBox));
    header()->hide();
    fit::scrollSideways(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    buildShellMenu(this, [this] { editSelected(); });
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& i) { emit folderClicked(m_model->filePath(i)); });
    connect(this, &QWidget::customContextMenuRequested, this, &SystemTreeView::rightClicked);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_keepInView = false; });
}

// The user's own scrolling or opening of folders is not undone by folders read meanwhile.
void SystemTreeView::wheelEvent(QWheelEvent* e) {
    m_keepInView = false;
    QTreeView::wheelEvent(e);
}

void SystemTreeView::mousePressEvent(QMouseEvent* e) {
    m_keepInView = false;
    QTreeView::mousePressEvent(e);
}

// A view laid out while hidden scrolled with a size it no longer has.
void SystemTreeView::showEvent(QShowEvent* e) {
    QTreeView::showEvent(e);
    m_keepInView = true;
    queueReveal();
}

void SystemTreeView::revealSelected() {
    if (m_keepInView && currentIndex().isValid()) scrollNameIntoView(currentIndex());
}

// Qt scrolls a tree sideways to the column, not to the name: a deep folder's name would stay
// beyond the right edge of a narrow tree.
void SystemTreeView::scrollNameIntoView(const QModelIndex& i) {
    scrollTo(i);
    const int left = visualRect(i).left();
    if (left >= 0 && left <= viewport()->width() / 2) return;
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + left - indentation());
}

// The shell's menu is about the folder under the mouse, which the right click selects.
void SystemTreeView::rightClicked(const QPoint& pos) {
    if (shellMenu() && indexAt(pos).isValid()) setCurrentIndex(indexAt(pos));
    popupAt(viewport(), pos, selectedFolder(), selectedFolder());
}

void SystemTreeView::useModel(QFileSystemModel* model) {
    QItemSelectionModel* oldSelection = selectionModel();
    m_model = model;
    setModel(m_model);
    delete oldSelection;
    for (int c = 1; c < m_model->columnCount(); ++c) hideColumn(c);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &SystemTreeView::selectionMoved);
    // Folders read or sorted after the selection move it; the view follows once the change is laid out.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &SystemTreeView::queueReveal);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &SystemTreeView::queueReveal);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &SystemTreeView::editWhenReady);
    connect(m_model, &QFileSystemModel::fileRenamed, this, &SystemTreeView::folderRenamed);
}

// A rename of the selected folder, or of one above it, changes the selected path: the path box and
// the file list follow it as they follow a selection.
void SystemTreeView::folderRenamed(const QString& parent, const QString&, const QString& newName) {
    const QString renamed = QDir(parent).filePath(newName);
    const QString selected = selectedFolder();
    if (selected != renamed && !selected.startsWith(renamed + QLatin1Char('/'))) return;
    m_programSelects = true;
    selectionMoved(currentIndex());
    m_programSelects = false;
}

void SystemTreeView::queueReveal() {
    QMetaObject::invokeMethod(this, &SystemTreeView::revealSelected, Qt::QueuedConnection);
}

void SystemTreeView::selectionMoved(const QModelIndex& index) {
    const QString path = m_model->filePath(index);
    if (!m_programSelects) m_madeAway.clear();
    emit folderChanged(path);
    if (m_programSelects) {
        m_readTimer->stop();
        emit folderRead(path);
    } else {
        m_readTimer->start();
    }
}

void SystemTreeView::setReadDelay(int ms) { m_readTimer->setInterval(ms); }

QString SystemTreeView::selectedFolder() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? m_model->filePath(i) : QString();
}

bool SystemTreeView::setSelectedFolder(const QString& path) {
    if (!QFileInfo(path).isDir()) return false;
    const QModelIndex i = m_model->index(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!i.isValid()) return false;
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) expand(p);
    m_programSelects = true;
    setCurrentIndex(i);
    m_programSelects = false;
    m_keepInView = true;
    scrollNameIntoView(i);
    return true;
}

QString SystemTreeView::newFolder(const QString& name) {
    const QModelIndex parent = currentIndex();
    if (!parent.isValid() || name.isEmpty() || name.contains(QLatin1Char('/'))) return QString();
    const QModelIndex made = m_model->mkdir(parent, name);
    if (!made.isValid()) return QString();
    m_made = made;
    m_madeAway.clear();
    setSelectedFolder(m_model->filePath(made));
    return m_model->filePath(made);
}

void SystemTreeView::setNamesReadOnly(bool on) {
    m_namesReadOnly = on;
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

void SystemTreeView::editSelected() {
    if (!currentIndex().isValid()) return;
    m_keepInView = true;
    scrollNameIntoView(currentIndex());
    m_nameBoxText.reset();
    openNameBox(currentIndex());
}

// A folder just made takes no name until the model has read what the user may do with it.
void SystemTreeView::openNameBox(const QModelIndex& i) {
    m_editWhenReady = QPersistentModelIndex();
    if (!edit(i, QAbstractItemView::AllEditTriggers, nullptr)) {
        m_editWhenReady = i;
        return;
    }
    if (m_nameBox && m_nameBoxText) m_nameBox->setText(*m_nameBoxText);
    m_nameBoxText.reset();
}

void SystemTreeView::editWhenReady() {
    if (!m_editWhenReady.isValid() || !(m_model->flags(m_editWhenReady) & Qt::ItemIsEditable)) return;
    const QModelIndex i = m_editWhenReady;
    if (i == currentIndex()) openNameBox(i);
    else m_editWhenReady = QPersistentModelIndex();
}

// The model may still deliver a listing of the parent read before the folder was made: it drops
// the new row, closing its name box, until its watcher reads the parent again. The folder gets
// its selection and its name box, with what the user typed, back when it returns, unless the user
// had moved on.
void SystemTreeView::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    if (m_made.isValid() && m_made == currentIndex() && m_made.parent() == parent && m_made.row() >= first &&
        m_made.row() <= last && QFileInfo(m_model->filePath(m_made)).isDir()) {
        m_madeAway = m_model->filePath(m_made);
        m_madeAwayEditing = state() == EditingState && m_nameBox;
        // Closed before the view moves the selection to the parent, which would commit what is
        // typed so far as the folder's name.
        if (m_madeAwayEditing) {
            m_nameBoxText = m_nameBox->text();
            closeEditor(m_nameBox, QAbstractItemDelegate::NoHint);
        }
    }
    // The view's own move of the selection off the row is not the user's.
    const bool programSelected = m_programSelects;
    m_programSelects = programSelected || !m_madeAway.isEmpty();
    QTreeView::rowsAboutToBeRemoved(parent, first, last);
    m_programSelects = programSelected;
}

void SystemTreeView::rowsInserted(const QModelIndex& parent, int first, int last) {
    QTreeView::rowsInserted(parent, first, last);
    if (m_madeAway.isEmpty()) return;
    for (int row = first; row <= last; ++row) {
        const QModelIndex i = m_model->index(row, 0, parent);
        if (m_model->filePath(i) != m_madeAway) continue;
        m_made = i;
        m_madeAway.clear();
        setSelectedFolder(m_model->filePath(i));
        if (m_madeAwayEditing) openNameBox(i);
        return;
    }
}

void SystemTreeView::rebuild() {
    const QString folder = selectedFolder();
    const bool open = currentIndex().isValid() && isExpanded(currentIndex());
    QFileSystemModel* old = m_model;
    m_madeAway.clear();
    useModel(folderModel(this));
    old->deleteLater();
    if (folder.isEmpty() || !setSelectedFolder(folder)) return;
    if (open) expand(currentIndex());
}

SystemComboBox::SystemComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int i) { choose(itemData(i).toString()); });
}

void SystemComboBox::choose(const QString& path) {
    setFolder(path);
    if (m_tree) m_tree->setSelectedFolder(path);
    emit folderChosen(path);
}

void SystemComboBox::setTree(SystemTreeView* tree) {
    m_tree = tree;
    connect(tree, &SystemTreeView::folderChanged, this, &SystemComboBox::setFolder);
}

void SystemComboBox::setFolder(const QString& path) {
    m_folder = path;
    QStringList chain;
    for (QDir d(path); ; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    const QSignalBlocker block(this);
    clear();
    for (const QString& p : chain) addItem(p == QDir::rootPath() ? p : QFileInfo(p).fileName(), p);
    setCurrentIndex(count() - 1);
}

void SystemComboBox::goUp() {
    QDir d(m_folder);
    if (m_folder.isEmpty() || d.isRoot() || !d.cdUp()) return;
    choose(d.absolutePath());
}

SystemListView::SystemListView(QWidget* parent)
    : QWidget(parent), m_model(new QStandardItemModel(this)), m_selection(new QItemSelectionModel(m_model, this)),
      m_details(new QTreeView(this)), m_icons(new QListView(this)) {
    m_model->setHorizontalHeaderLabels({QStringLiteral("Nimi"), QStringLiteral("Koko"), QStringLiteral("Tyyppi"),
                                        QStringLiteral("Muokattu"), QStringLiteral("Atribuutit")});
    for (int c : {1, 4}) m_model->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* stack = new QStackedLayout(this);
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(m_details), static_cast<QAbstractItemView*>(m_icons)}) {
        v->setModel(m_model);
        v->setSelectionModel(m_selection);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        v->viewport()->installEventFilter(this);
        connect(v, &QWidget::customContextMenuRequested, this, [this, v](const QPoint& p) { rightClicked(v, p); });
        stack->addWidget(v);
    }
    m_details->setRootIsDecorated(false);
    m_details->setItemsExpandable(false);
    m_details->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_details->setAlternatingRowColors(false);
    // Grid lines; a style sheet on the items also takes their selected look, so it is given too.
    m_details->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d8d8d8; }"
                                            "QTreeView::item:selected { background: palette(highlight);"
                                            " color: palette(highlighted-text); }"));
    buildShellMenu(this, [this] {
        if (selectedRow() >= 0) currentView()->edit(m_model->index(selectedRow(), 0));
    });
    connect(shellContextMenu(), &ShellMenu::changed, this, &SystemListView::reread);
    connect(m_model, &QStandardItemModel::itemChanged, this, &SystemListView::renamed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SystemListView::changed);
    m_changes.setSingleShot(true);
    connect(&m_changes, &QTimer::timeout, this, &SystemListView::reread);
    setNamesReadOnly(true);
    setViewStyle(Details);
}

// The shell's menu is about the file under the mouse, or about the folder on empty space.
void SystemListView::rightClicked(QAbstractItemView* view, const QPoint& pos) {
    if (shellMenu()) {
        const QModelIndex i = view->indexAt(pos);
        if (i.isValid()) m_selection->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else m_selection->clear();
    }
    popupAt(view->viewport(), pos, selectedFile(), m_folder);
}

void SystemListView::setTree(SystemTreeView* tree) {
    connect(tree, &SystemTreeView::folderRead, this, &SystemListView::setFolder);
}

void SystemListView::setFolder(const QString& path) {
    if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
    m_folder = path;
    if (!path.isEmpty()) m_watcher.addPath(path);
    fill();
}

void SystemListView::setMask(const QString& mask) {
    m_mask = mask;
    refill();
}

void SystemListView::refill() {
    const QString keep = selectedFile();
    fill();
    if (!keep.isEmpty()) selectFile(keep);
}

void SystemListView::changed() {
    if (!m_changes.isActive()) m_changes.start();
}

// The rows follow the listing's order: after the rows of files gone leave, each new file goes in
// at its place, and a file renamed in place moves to its new one.
void SystemListView::reread() {
    QElapsedTimer took;
    took.start();
    const QString selected = selectedFile();
    const QList<Entry> files = listed();
    QSet<QString> paths;
    for (const Entry& f : files) paths.insert(f.path);
    removeRowsGone(paths);
    QSet<QString> shown;
    for (int r = 0; r < m_model->rowCount(); ++r) shown.insert(m_model->item(r, 0)->data(kPathRole).toString());
    m_filling = true;
    for (int i = 0; i < files.size(); ++i) {
        const bool listedHere = i < m_model->rowCount() && m_model->item(i, 0)->data(kPathRole).toString() == files[i].path;
        if (listedHere) updateRow(i, files[i]);
        else if (shown.contains(files[i].path)) m_model->insertRow(i, m_model->takeRow(rowOf(files[i].path, i + 1)));
        else m_model->insertRow(i, rowFor(files[i]));
    }
    m_filling = false;
    if (!selected.isEmpty() && selectedFile() != selected) selectFile(selected);
    m_changes.setInterval(int(qBound(qint64(50), 10 * took.elapsed(), qint64(5000))));
}

int SystemListView::rowOf(const QString& path, int from) const {
    for (int r = from; r < m_model->rowCount(); ++r)
        if (m_model->item(r, 0)->data(kPathRole).toString() == path) return r;
    return -1;
}

void SystemListView::removeRowsGone(const QSet<QString>& paths) {
    for (int r = m_model->rowCount() - 1; r >= 0;) {
        int first = r;
        while (first >= 0 && !paths.contains(m_model->item(first, 0)->data(kPathRole).toString())) --first;
        if (first < r) m_model->removeRows(first + 1, r - first);
        r = first - 1;
    }
}

// Only the cells whose text changed are set, so a file rewritten in place repaints its own row.
void SystemListView::updateRow(int row, const Entry& file) {
    const QList<QStandardItem*> fresh = rowFor(file);
    for (int c = 1; c < fresh.size(); ++c) {
        if (m_model->item(row, c)->text() != fresh[c]->text()) m_model->item(row, c)->setText(fresh[c]->text());
    }
    qDeleteAll(fresh);
}

void SystemListView::setShowExtensions(bool on) {
    m_showExtensions = on;
    refill();
}

// The platform's shell hides the extension of a file type it knows.
QString SystemListView::captionOf(const QString& name) const {
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    if (m_showExtensions || dot <= 0) return name;
    static const QMimeDatabase db;
    return db.mimeTypesForFileName(name).isEmpty() ? name : name.left(dot);
}

QList<QStandardItem*> SystemListView::rowFor(const Entry& entry) const {
    static const QFileIconProvider icons;
    const QIcon icon = entry.info.filePath().isEmpty() ? icons.icon(QAbstractFileIconProvider::File) : icons.icon(entry.info);
    auto* name = new QStandardItem(icon, captionOf(entry.name));
    name->setData(entry.path, kPathRole);
    name->setData(entry.name.mid(name->text().size()), kHiddenExtensionRole);
    auto* size = new QStandardItem(sizeText(entry.size));
    size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* type = new QStandardItem(fileTypeName(entry.info.filePath().isEmpty() ? QFileInfo(entry.name) : entry.info));
    auto* changed = new QStandardItem(fileTimeText(entry.modified));
    auto* attributes = new QStandardItem(attributesText(entry.writable, entry.hidden));
    attributes->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QStandardItem* i : {size, type, changed, attributes}) i->setEditable(false);
    return {name, size, type, changed, attributes};
}

// Qt leaves out a name that is not UTF-8: such files come after the others, by their own bytes.
QList<SystemListView::Entry> SystemListView::listed() const {
    QList<Entry> out;
    const QDir dir(m_folder);
    if (m_folder.isEmpty() || !dir.exists()) return out;
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (shellMaskMatches(m_mask, f.fileName()))
            out << Entry{f.absoluteFilePath(), f.fileName(), f.size(), f.lastModified(), f.isWritable(), f.isHidden(), f};
    }
    QStringList undecodable = filenames::undecodableNames(m_folder);
    undecodable.sort();
    for (const QString& name : undecodable) {
        Entry e;
        if (shellMaskMatches(m_mask, name) && statEntry(dir.absoluteFilePath(name), e)) out << e;
    }
    return out;
}

void SystemListView::fill() {
    m_filling = true;
    m_model->removeRows(0, m_model->rowCount());
    for (const Entry& f : listed()) m_model->appendRow(rowFor(f));
    m_filling = false;
}

// An edited caption renames the file; the hidden extension stays on. A name that cannot be
// taken puts the old caption back.
void SystemListView::renamed(QStandardItem* item) {
    if (m_filling || item->column() != 0) return;
    const QString oldPath = item->data(kPathRole).toString();
    const QString newName = item->text() + item->data(kHiddenExtensionRole).toString();
    const QString newPath = QDir(m_folder).filePath(newName);
    if (newPath == oldPath) return;
    if (item->text().isEmpty() || newName.contains(QLatin1Char('/')) || QFileInfo::exists(newPath) ||
        !QFile::rename(oldPath, newPath)) {
        {
            const QSignalBlocker block(m_model);
            item->setText(captionOf(QFileInfo(oldPath).fileName()));
        }
        reportError(QStringLiteral("Tiedostoa \"%1\" ei voi nimetä \"%2\"").arg(QFileInfo(oldPath).fileName(), newName));
        return;
    }
    const QSignalBlocker block(m_model);
    item->setData(newPath, kPathRole);
}

int SystemListView::selectedRow() const {
    const QModelIndexList rows = m_selection->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString SystemListView::selectedFile() const {
    const int row = selectedRow();
    return row < 0 ? QString() : m_model->item(row, 0)->data(kPathRole).toString();
}

QString SystemListView::selectedCaption() const {
    const int row = selectedRow();
    return row < 0 ? QString() : m_model->item(row, 0)->text();
}

bool SystemListView::selectFile(const QString& path) {
    const int r = rowOf(path);
    if (r < 0) return false;
    m_selection->setCurrentIndex(m_model->index(r, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

void SystemListView::clearSelection() { m_selection->clear(); }

QStringList SystemListView::captions() const {
    QStringList out;
    for (int r = 0; r < m_model->rowCount(); ++r) out << m_model->item(r, 0)->text();
    return out;
}

void SystemListView::setViewStyle(ViewStyle style) {
    m_style = style;
    auto* stack = static_cast<QStackedLayout*>(layout());
    stack->setCurrentWidget(style == Details ? static_cast<QWidget*>(m_details) : m_icons);
    if (style == Details) return;
    m_icons->setViewMode(style == LargeIcons ? QListView::IconMode : QListView::ListMode);
    m_icons->setFlow(style == SmallIcons || style == LargeIcons ? QListView::LeftToRight : QListView::TopToBottom);
    m_icons->setWrapping(true);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setIconSize(style == LargeIcons ? QSize(32, 32) : QSize(16, 16));
    m_icons->setMovement(QListView::Static);
}

QAbstractItemView* SystemListView::currentView() const {
    if (m_style == Details) return m_details;
    return m_icons;
}

void SystemListView::setNamesReadOnly(bool on) {
    m_namesReadOnly = on;
    const auto triggers = on ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed;
    m_details->setEditTriggers(triggers);
    m_icons->setEditTriggers(triggers);
}

bool SystemListView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == m_details->viewport() || watched == m_icons->viewport()))
        emit DblClick();
    return QWidget::eventFilter(watched, event);
}

#include <QFileSystemModel>
#include <QVBoxLayout>

#include "editor/tmainform.h"
#include "platform/eventhook.h"

namespace {

QAction* sizeItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    return a;
}

QFileSystemModel* fileModel(QObject* parent, QDir::Filters filters) {
    auto* m = new QFileSystemModel(parent);
    m->setFilter(filters);
    m->setNameFilterDisables(false);
    m->setRootPath(QStringLiteral("/"));
    return m;
}

QFileSystemModel* modelOf(const QAbstractItemView* v) { return static_cast<QFileSystemModel*>(v->model()); }

}  // namespace

void TMainForm::buildSettingsHandOff() {
    FontDialog1.kind = PromptKind::Font;
    ColorDialog2.kind = PromptKind::Color;
    PopupMenu6 = new QMenu(this);
    PopupMenu6->setObjectName(QStringLiteral("PopupMenu6"));
    Viiva11 = sizeItem(PopupMenu6, "Viiva11", QStringLiteral("Viiva &1"));
    Viiva21 = sizeItem(PopupMenu6, "Viiva21", QStringLiteral("Viiva &2"));
    Viiva31 = sizeItem(PopupMenu6, "Viiva31", QStringLiteral("Viiva &3"));
    Viiva41 = sizeItem(PopupMenu6, "Viiva41", QStringLiteral("Viiva &4"));
    Viiva51 = sizeItem(PopupMenu6, "Viiva51", QStringLiteral("Viiva &5"));
    PopupMenu7 = new QMenu(this);
    PopupMenu7->setObjectName(QStringLiteral("PopupMenu7"));
    Tyhjalue11 = sizeItem(PopupMenu7, "Tyhjalue11", QStringLiteral("Tyhjä alue &1"));
    Tyhjalue21 = sizeItem(PopupMenu7, "Tyhjalue21", QStringLiteral("Tyhjä alue &2"));
    Tyhjalue31 = sizeItem(PopupMenu7, "Tyhjalue31", QStringLiteral("Tyhjä alue &3"));
    Tyhjalue41 = sizeItem(PopupMenu7, "Tyhjalue41", QStringLiteral("Tyhjä alue &4"));
    Tyhjalue51 = sizeItem(PopupMenu7, "Tyhjalue51", QStringLiteral("Tyhjä alue &5"));
    Projektipuu1 = Tyokalut1->addAction(QStringLiteral("&Projekti-ikkuna"));
    Projektipuu1->setObjectName(QStringLiteral("Projektipuu1"));
    Projektipuu1->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    Projektipuu1->setCheckable(true);

    Tree = new QTreeView(Panel3);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setModel(fileModel(Tree, QDir::AllDirs | QDir::NoDotAndDotDot));
    Tree->setHeaderHidden(true);
    for (int c = 1; c < 4; ++c) Tree->hideColumn(c);
    List = new QListView(Panel4);
    List->setObjectName(QStringLiteral("List"));
    List->setModel(fileModel(List, QDir::Files));
    connect(Tree->selectionModel(), &QItemSelectionModel::currentChanged, List, [this](const QModelIndex& i) {
        List->setRootIndex(modelOf(List)->index(modelOf(Tree)->filePath(i)));
    });
    // The tree fills its part below the path strip, the list its part below the filter strip.
    onEvent(Panel3, QEvent::Resize, this, [this] {
        Tree->setGeometry(0, Panel5->height(), Panel3->width(), qMax(0, Panel3->height() - Panel5->height()));
    });
    onEvent(Panel4, QEvent::Resize, this, [this] {
        List->setGeometry(0, Panel6->height(), Panel4->width(), qMax(0, Panel4->height() - Panel6->height()));
    });
    const char* const filters[][2] = {
        {"HTML-dokumentit (*.htm) (*.html)", "*.htm*"}, {"TXT-tiedostot (*.txt)", "*.txt"},
        {"DOC-tiedostot (*.doc)", "*.doc"},           {"DAT-tiedostot (*.dat)", "*.dat"},
        {"ASP-tiedostot (*.asp)", "*.asp"},           {"JAVA-tiedosto (*.java)", "*.java"},
        {"Kaikki tiedostot (*.*)", "*.*"}};
    for (const auto& f : filters) FilterComboBox1->addItem(QString::fromLatin1(f[0]), QString::fromLatin1(f[1]));
}

QString TMainForm::TreeSelectedFolder() const {
    const QModelIndex i = Tree->currentIndex();
    return i.isValid() ? modelOf(Tree)->filePath(i) : QString();
}

// A folder that does not exist selects nothing new.
void TMainForm::SetTreeSelectedFolder(const QString& path) {
    const QModelIndex i = modelOf(Tree)->index(path);
    if (!i.isValid()) return;
    Tree->setCurrentIndex(i);
    Tree->scrollTo(i);
}

// The platform's "*.*" matches every name, also one without a dot.
void TMainForm::SetListMask(const QString& mask) {
    if (mask.isEmpty()) return;
    const QString m = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
    modelOf(List)->setNameFilters({m});
}

bool TMainForm::smallToolBarShown() const { return !ToolBar2->isHidden() && !Panel8->isHidden(); }

void TMainForm::setSmallToolBarShown(bool on) {
    ToolBar2->setVisible(on);
    Panel8->setVisible(on);
}

#include "editor/tmainform.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPrinter>
#include <QVBoxLayout>
#include <tuple>

#include "dialogs/tprojekti.h"
#include "editor/colourcoding.h"
#include "editor/cursors.h"
#include "editor/imagelists.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/widgets/imageindex.h"
#include "platform/dialogs/prompts.h"

TMainForm* MainForm = nullptr;

QToolButton* addToolButton(QToolBar* bar, const QString& name, const QString& hint, int image) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    const int sep = int(hint.indexOf(QLatin1Char('|')));
    b->setToolTip(sep < 0 ? hint : hint.left(sep));
    b->setStatusTip(sep < 0 ? hint : hint.mid(sep + 1));
    b->setText(b->toolTip());
    setImageIndex(b, image);
    bar->addWidget(b);
    return b;
}

// The menu owns the action it returns. An empty key sequence sets no shortcut, which is how items
// without a key are made.
QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key) {
    auto* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

namespace {

QToolButton* toolButton(QToolBar* bar, const QString& name, const QString& hint, int image) {
    return addToolButton(bar, name, hint, image);
}

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key = {}) {
    return addMenuItem(menu, name, caption, key);
}

QWidget* panel(QWidget* parent, const QString& name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tuvaro light"));
    setMinimumSize(500, 350);
    DocumentFilters = {{"HTML-dokumentit (*.htm)", "*.htm"}, {"TXT-tiedostot (*.txt)", "*.txt"},
                       {"DOC-tiedostot (*.doc)", "*.doc"},   {"DAT-tiedostot (*.dat)", "*.dat"},
                       {"ASP-tiedostot (*.asp)", "*.asp"},   {"Kaikki tiedostot (*.*)", "*.*"}};
    OpenDialog.kind = PromptKind::OpenFile;
    OpenDialog.filters = DocumentFilters;
    SaveDialog.kind = PromptKind::SaveFile;
    SaveDialog.filters = DocumentFilters;
    RichEdit1 = new TStringMemo(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));

    // The order matters, since later steps use pointers set by earlier ones: buildToolBars needs
    // PopupMenu9 from buildMenus and Panel2 and Panel8 from buildRegions, and buildDocumentArea
    // needs Panel7. A step moved ahead of its source would work with a null pointer.
    buildMenus();
    buildRegions();
    buildToolBars();
    buildDocumentArea();
    buildEditCommands();
    buildKeyHandling();
    buildFormatBar();
    buildTagPanel();
    buildTemplates();
    buildPreviewPage();
    buildLayout();
    buildFileManager();
    buildSearch();
    buildPrinting();
    buildWizardEntries();
    buildSettingsHandOff();
    buildInsertMenu();  // after the size menus, before the tag bar's palettes
    buildDialogEntries();
    buildViewSwitches();
    connectHandlers();
    FormCreate();
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::buildMenus() {
    MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    setImages(MainMenu, &mainImages());
    Tiedosto1 = MainMenu->addMenu(QStringLiteral("&Tiedosto"));
    Tiedosto1->setObjectName(QStringLiteral("Tiedosto1"));
    FileNewItem = menuItem(Tiedosto1, "FileNewItem", "&Uusi tyhjä sivu", QKeySequence("Ctrl+N"));
    UusiHTMLDokumentti1 = menuItem(Tiedosto1, "UusiHTMLDokumentti1", "Uusi &HTML-dokumentti", QKeySequence("Ctrl+H"));
    FileOpenItem = menuItem(Tiedosto1, "FileOpenItem", "&Avaa...", QKeySequence("Ctrl+O"));
    Suljedokumentti1 = menuItem(Tiedosto1, "Suljedokumentti1", "&Sulje", QKeySequence("Ctrl+Q"));
    setImageIndex(Suljedokumentti1, 17);
    FileSaveItem = menuItem(Tiedosto1, "FileSaveItem", "&Tallenna", QKeySequence("Ctrl+S"));
    FileSaveAsItem = menuItem(Tiedosto1, "FileSaveAsItem", "Tallenna &nimellä...");
    setImageIndex(FileSaveAsItem, 20);
    Tiedosto1->addSeparator();
    FilePrintItem = menuItem(Tiedosto1, "FilePrintItem", "T&ulosta", QKeySequence("Ctrl+P"));
    FilePrintSetupItem = menuItem(Tiedosto1, "FilePrintSetupItem", "&Kirjoittimen asetukset...");
    Tiedosto1->addSeparator();
    FileExitItem = menuItem(Tiedosto1, "FileExitItem", "&Lopeta");

    Muokkaa1 = MainMenu->addMenu(QStringLiteral("&Muokkaa"));
    Muokkaa1->setObjectName(QStringLiteral("Muokkaa1"));
    Etsi1 = MainMenu->addMenu(QStringLiteral("&Etsi"));
    Etsi1->setObjectName(QStringLiteral("Etsi1"));
    Lisaa1 = MainMenu->addMenu(QStringLiteral("&Lisää"));
    Lisaa1->setObjectName(QStringLiteral("Lisaa1"));
    Tyokalut1 = MainMenu->addMenu(QStringLiteral("T&yökalut"));
    Tyokalut1->setObjectName(QStringLiteral("Tyokalut1"));
    Esikatseleselaimessa1 = menuItem(Tyokalut1, "Esikatseleselaimessa1", "&Esikatsele selaimessa", QKeySequence("Ctrl+B"));
    Esikatseleselaimessa1->setStatusTip(QStringLiteral("Siirrä talletettu dokumentti selaimeen"));
    setImageIndex(Esikatseleselaimessa1, 4);
    Esikatseleselaimessa1->setEnabled(false);
    Ohje1 = MainMenu->addMenu(QStringLiteral("&Ohje"));
    Ohje1->setObjectName(QStringLiteral("Ohje1"));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Uusityhjsivu1 = menuItem(PopupMenu2, "Uusityhjsivu1", "&Uusi tyhjä sivu");
    UusiHTMLdokumentti2 = menuItem(PopupMenu2, "UusiHTMLdokumentti2", "Uusi &HTML-dokumentti");
    Avaa2 = menuItem(PopupMenu2, "Avaa2", "&Avaa...");
    Sulje1 = menuItem(PopupMenu2, "Sulje1", "S&ulje");
    PopupMenu2->addSeparator();
    Seuraava1 = menuItem(PopupMenu2, "Seuraava1", "&Seuraava");
    Edellinen1 = menuItem(PopupMenu2, "Edellinen1", "&Edellinen");
    Ensimminen1 = menuItem(PopupMenu2, "Ensimminen1", "E&nsimmäinen");
    Viimeinen1 = menuItem(PopupMenu2, "Viimeinen1", "&Viimeinen");

    PopupMenu9 = new QMenu(this);
    PopupMenu9->setObjectName(QStringLiteral("PopupMenu9"));
    Uusityhjdokumentti1 = menuItem(PopupMenu9, "Uusityhjdokumentti1", "&Uusi tyhjä sivu");
    Uusityhjdokumentti1->setShortcut(QKeySequence("Ctrl+N"));
    Uusityhjdokumentti1->setShortcutContext(Qt::WidgetShortcut);  // shown only; the main menu owns the key
    UusiHTMLdokumentti3 = menuItem(PopupMenu9, "UusiHTMLdokumentti3", "Uusi &HTML-dokumentti");
    UusiHTMLdokumentti3->setShortcut(QKeySequence("Ctrl+H"));
    UusiHTMLdokumentti3->setShortcutContext(Qt::WidgetShortcut);

    PopupMenu5 = new QMenu(this);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
}

void TMainForm::buildRegions() {
    // Created here; buildLayout docks them.
    auto* central = panel(this, QStringLiteral("MainClient"));
    setCentralWidget(central);
    Panel2 = panel(central, QStringLiteral("Panel2"));
    Panel8 = panel(central, QStringLiteral("Panel8"));
    Panel8->hide();
    Panel15 = panel(central, QStringLiteral("Panel15"));
    Panel15->setFixedHeight(28);
    Panel1 = panel(central, QStringLiteral("Panel1"));
    Splitter1 = new TSplitter(Dock::Left, central);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Panel7 = panel(central, QStringLiteral("Panel7"));
    Splitter3 = new TSplitter(Dock::Right, central);
    Splitter3->setObjectName(QStringLiteral("Splitter3"));
    PageControl1 = new TPageControl(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setMinimumWidth(400);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setMinimumWidth(150);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1);

    // Without a focus policy a click leaves the keyboard focus where it was, for example in the
    // editor. BitBtn1 and BitBtn2 are upright strips on the window itself, BitBtn3 and BitBtn4
    // flat ones on Panel1; the second of each pair starts hidden.
    auto makeCollapse = [this](const QString& name, QWidget* parent, int w, int hgt) {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        b->setFixedSize(w, hgt);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    BitBtn1 = makeCollapse(QStringLiteral("BitBtn1"), this, 8, 44);
    BitBtn2 = makeCollapse(QStringLiteral("BitBtn2"), this, 8, 44);
    BitBtn2->hide();
    BitBtn3 = makeCollapse(QStringLiteral("BitBtn3"), Panel1, 44, 8);
    BitBtn4 = makeCollapse(QStringLiteral("BitBtn4"), Panel1, 44, 8);
    BitBtn4->hide();
}

namespace {

// The file commands' buttons, alike on both bars but for their names and the preview picture.
struct FileButtons {
    QToolButton *fresh, *open, *close, *save, *preview, *exit;
};

FileButtons fileButtons(QToolBar* bar, QMenu* newKinds, const int names[6], int previewImage, int exitImage) {
    const auto name = [](int n) { return QStringLiteral("ToolButton%1").arg(n); };
    FileButtons b;
    b.fresh = toolButton(bar, name(names[0]), "Uusi|Uusi dokumentti", 0);
    b.fresh->setMenu(newKinds);
    b.fresh->setPopupMode(QToolButton::MenuButtonPopup);
    b.open = toolButton(bar, name(names[1]), "Avaa|Avaa tiedosto", 1);
    b.close = toolButton(bar, name(names[2]), "Sulje|Sulje tiedosto", 2);
    b.save = toolButton(bar, name(names[3]), "Tallenna|Tallenna tiedosto", 3);
    b.preview = toolButton(bar, name(names[4]), "Esikatsele selaimessa|Esikatsele valitsemassasi selaimessa",
                           previewImage);
    b.preview->setEnabled(false);
    b.exit = toolButton(bar, name(names[5]), "Lopeta|Sulje ohjelma", exitImage);
    return b;
}

QToolBar* barIn(QWidget* panel, const QString& name, const TImageList& images, int iconSize) {
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(panel);
    bar->setObjectName(name);
    setImages(bar, &images);
    bar->setIconSize(QSize(iconSize, iconSize));
    l->addWidget(bar);
    return bar;
}

}  // namespace

void TMainForm::buildToolBars() {
    ToolBar1 = barIn(Panel2, QStringLiteral("ToolBar1"), largeImages(), 24);
    const int large[6] = {1, 2, 3, 4, 17, 19};
    const FileButtons l = fileButtons(ToolBar1, PopupMenu9, large, 9, 10);
    std::tie(ToolButton1, ToolButton2, ToolButton3, ToolButton4, ToolButton17, ToolButton19) =
        std::tie(l.fresh, l.open, l.close, l.save, l.preview, l.exit);

    ToolBar2 = barIn(Panel8, QStringLiteral("ToolBar2"), mainImages(), 16);
    const int small[6] = {20, 21, 22, 23, 36, 38};
    const FileButtons s = fileButtons(ToolBar2, PopupMenu9, small, 4, 10);
    std::tie(ToolButton20, ToolButton21, ToolButton22, ToolButton23, ToolButton36, ToolButton38) =
        std::tie(s.fresh, s.open, s.close, s.save, s.preview, s.exit);
    Button1 = new QPushButton(QStringLiteral("sv"), ToolBar2);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Hidden but enabled: a tool bar disables the widget of a hidden action, and the hand-over clicks it.
    Button1->hide();
}

void TMainForm::buildDocumentArea() {
    auto* v = new QVBoxLayout(Panel7);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    Pagecontrol2 = new TPageControl(Panel7);
    Pagecontrol2->setObjectName(QStringLiteral("Pagecontrol2"));
    TabSheet5 = panel(Pagecontrol2, QStringLiteral("TabSheet5"));
    TabSheet6 = panel(Pagecontrol2, QStringLiteral("TabSheet6"));
    TabSheet7 = panel(Pagecontrol2, QStringLiteral("TabSheet7"));
    Pagecontrol2->addTab(TabSheet5, QStringLiteral("Editointi (F10)"));
    Pagecontrol2->addTab(TabSheet6, QStringLiteral("Esikatselu (F11)"));
    Pagecontrol2->addTab(TabSheet7, QStringLiteral("Pikaohje (F12)"));
    // The stretch of 1 gives the spare height to the pages; the tab set added below gets none of
    // it.
    v->addWidget(Pagecontrol2, 1);

    auto* ev = new QVBoxLayout(TabSheet5);
    ev->setContentsMargins(0, 0, 0, 0);
    ColorMemo1 = new TColorMemo(TabSheet5);
    ColorMemo1->setObjectName(QStringLiteral("ColorMemo1"));
    InstallColourRules(ColorMemo1);
    ev->addWidget(ColorMemo1);

    TabSet1 = new TTabSet(Panel7);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setToolTip(QStringLiteral("Dokumentit"));
    TabSet1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The tab of the first page; FormCreate gives Pages[0] the same name.
    TabSet1->addTabCaption(kUntitled);
    v->addWidget(TabSet1);
}

void TMainForm::connectHandlers() {
    connectGuarded(FileNewItem, &QAction::triggered, this, &TMainForm::FileNewClick);
    connectGuarded(Uusityhjsivu1, &QAction::triggered, this, &TMainForm::Uusityhjsivu1Click);
    connectGuarded(UusiHTMLDokumentti1, &QAction::triggered, this, &TMainForm::UusiHTMLDokumentti1Click);
    connectGuarded(UusiHTMLdokumentti2, &QAction::triggered, this, &TMainForm::UusiHTMLdokumentti2Click);
    connectGuarded(ToolButton1, &QToolButton::clicked, this, &TMainForm::ToolButton1Click);
    connectGuarded(ToolButton20, &QToolButton::clicked, this, &TMainForm::ToolButton1Click);
    connectGuarded(Uusityhjdokumentti1, &QAction::triggered, this, &TMainForm::Uusityhjdokumentti1Click);
    connectGuarded(UusiHTMLdokumentti3, &QAction::triggered, this, &TMainForm::UusiHTMLdokumentti3Click);
    connectGuarded(FileOpenItem, &QAction::triggered, this, &TMainForm::FileOpenClick);
    connectGuarded(ToolButton2, &QToolButton::clicked, this, &TMainForm::FileOpenClick);
    connectGuarded(ToolButton21, &QToolButton::clicked, this, &TMainForm::FileOpenClick);
    connectGuarded(Avaa2, &QAction::triggered, this, &TMainForm::Avaa2Click);
    connectGuarded(Suljedokumentti1, &QAction::triggered, this, &TMainForm::Suljedokumentti1Click);
    connectGuarded(ToolButton3, &QToolButton::clicked, this, &TMainForm::Suljedokumentti1Click);
    connectGuarded(ToolButton22, &QToolButton::clicked, this, &TMainForm::Suljedokumentti1Click);
    connectGuarded(Sulje1, &QAction::triggered, this, &TMainForm::Suljedokumentti1Click);
    connectGuarded(FileSaveItem, &QAction::triggered, this, &TMainForm::FileSaveClick);
    connectGuarded(ToolButton4, &QToolButton::clicked, this, &TMainForm::FileSaveClick);
    connectGuarded(ToolButton23, &QToolButton::clicked, this, &TMainForm::FileSaveClick);
    connectGuarded(FileSaveAsItem, &QAction::triggered, this, &TMainForm::FileSaveAsClick);
    connectGuarded(FileExitItem, &QAction::triggered, this, &TMainForm::FileExitClick);
    connectGuarded(ToolButton19, &QToolButton::clicked, this, &TMainForm::FileExitClick);
    connectGuarded(ToolButton38, &QToolButton::clicked, this, &TMainForm::FileExitClick);
    connectGuarded(TabSet1, &TTabSet::Change, this, &TMainForm::TabSet1Change);
    connectGuarded(TabSet1, &TTabSet::Click, this, &TMainForm::TabSet1Click);
    connectGuarded(Seuraava1, &QAction::triggered, this, &TMainForm::Seuraava1Click);
    connectGuarded(Edellinen1, &QAction::triggered, this, &TMainForm::Edellinen1Click);
    connectGuarded(Ensimminen1, &QAction::triggered, this, &TMainForm::Ensimminen1Click);
    connectGuarded(Viimeinen1, &QAction::triggered, this, &TMainForm::Viimeinen1Click);
    connectGuarded(PopupMenu2, &QMenu::aboutToShow, this, &TMainForm::PopupMenu2Popup);
    connectGuarded(Tiedosto1, &QMenu::aboutToShow, this, &TMainForm::FileMenuClick);
    connectGuarded(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
    keepHandler(connect(TabSet1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(TabSet1->mapToGlobal(p)); }));
}

void TMainForm::FormCreate() {
    cursors::registerCustomCursors();
    BitBtn3->setCursor(cursors::custom(2));
    BitBtn4->setCursor(cursors::custom(3));
    BitBtn2->setCursor(cursors::custom(4));
    BitBtn1->setCursor(cursors::custom(5));
    const QSignalBlocker quiet(ColorMemo1);  // the editor shows the first page's document, no new text
    ColorMemo1->showDocument(nullptr);
    for (TPageRec& p : Pages) {
        p.FilePath.clear();
        p.Modified = false;
        p.Content.reset();
    }
    Pages[0].Content = std::make_unique<PageContent>(ColorMemo1->newDocument());
    Pages[0].FilePath = kUntitled;
    ColorMemo1->showDocument(Pages[0].Content->document());
    setCurrentPathSource([this] { return Projekti ? currentPathLine() : QString(); });
}

void TMainForm::FormDestroy() {
    setCurrentPathSource({});
    const QSignalBlocker quiet(ColorMemo1);
    ColorMemo1->showDocument(nullptr);
    for (TPageRec& p : Pages) p.Content.reset();
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // Starts as false, so the window closes only once FormCloseQuery has returned true; a query
    // that ends without an answer keeps it open.
    bool mayClose = false;
    runGuarded([&] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        e->ignore();
        return;
    }
    e->accept();
    // Ends the event loop even if other windows are still open, which Qt's own quit on the last
    // closed window would wait for.
    QCoreApplication::quit();
}

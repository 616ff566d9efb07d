#include <QDir>
#include <QHBoxLayout>
#include <QRegularExpression>

#include "dialogs/tesikatselu1.h"
#include "dialogs/tprojekti.h"
#include "editor/imagelists.h"
#include "editor/tmainform.h"
#include "platform/widgets/docking.h"
#include "platform/text/errors.h"
#include "platform/widgets/form.h"
#include "platform/dialogs/promptowner.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/imageindex.h"
#include "platform/desktop/launch.h"
#include "platform/text/textfile.h"
#include "settings/tasetukset.h"

namespace {

// For "Uusi kansio|Luo uusi kansio" the bar is at 11: the first 11 characters become the tool tip
// and the text from 12 on the status tip. A hint without a bar is used for both.
void setHint(QWidget* w, const QString& hint) {
    const int bar = int(hint.indexOf(QLatin1Char('|')));
    w->setToolTip(bar < 0 ? hint : hint.left(bar));
    w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// Looks among the host's direct children for a docking object and makes one only if there is none.
// Panel4 is asked for twice, for the strip and for the list, and both must share one layout.
TDocking* dockingOf(QWidget* host) {
    for (QObject* c : host->children())
        if (auto* d = dynamic_cast<TDocking*>(c)) return d;
    return new TDocking(host);
}

// The strip is 26 px high and as narrow as the panel: small pictures, no margins around them.
void fitStrip(QToolBar* bar) {
    bar->setIconSize(QSize(16, 16));
    bar->layout()->setContentsMargins(0, 0, 0, 0);
}

// A mode button of the strip: its picture alone fits the panel's width, its hint names it.
QToolButton* stripButton(QWidget* parent, const char* name, const QString& hint, const QString& glyph) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    setHint(b, hint);
    b->setText(b->toolTip());
    setGlyph(b, glyph);
    b->setAutoRaise(true);
    return b;
}

QAction* viewItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // The items are in no exclusive group; checkViewStyle keeps a single one checked.
    a->setCheckable(true);
    return a;
}

// A folder of the platform's form ("C:\", "D:\Sivut\") is, here, the same path from the root.
QString localFolder(const QString& path) {
    // One letter, a colon and a backslash at the very start; a path of another form is returned
    // unchanged.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:\\\\"));
    if (!drive.match(path).hasMatch()) return path;
    // mid(3) drops the drive part: "D:\Sivut\" becomes "/Sivut/" and "C:\" becomes "/". The drive
    // letter is lost, so the same folder on two drives gives one path.
    return QLatin1Char('/') + path.mid(3).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

void TMainForm::buildFileManager() {
    Tree = new SystemTreeView(Panel3);
    Tree->setObjectName(QStringLiteral("Tree"));
    setHint(Tree, QStringLiteral("Valitse polku|Valitse polku"));
    // The tree starts as setExplorerMode(false) leaves it; explorer mode lifts this.
    Tree->setNamesReadOnly(true);
    // Because of this delay the list can briefly lag behind the tree, which is why ListDblClick
    // asks the list, not the tree, for its folder.
    Tree->setReadDelay(100);
    Tree->setPopupMenu(PopupMenu5);
    dockingOf(Panel3)->dock(Tree, Dock::Client);
    Combo->setTree(Tree);
    // Docks the strip at the top of Panel4 before the list takes the remaining space, and makes
    // ToolButton69, which buildFileManagerMenus needs.
    buildFileManagerBar();
    List = new SystemListView(Panel4);
    List->setObjectName(QStringLiteral("List"));
    setHint(List, QStringLiteral("Valitse tiedosto|Valitse tiedosto"));
    List->setTree(Tree);
    dockingOf(Panel4)->dock(List, Dock::Client);
    // Pairs of caption and mask; the mask is stored as the item's data and read by
    // FilterComboBox1Change. "*.htm*" covers both .htm and .html.
    const char* const filters[][2] = {
        {"HTML-dokumentit (*.htm) (*.html)", "*.htm*"}, {"TXT-tiedostot (*.txt)", "*.txt"},
        {"DOC-tiedostot (*.doc)", "*.doc"},           {"DAT-tiedostot (*.dat)", "*.dat"},
        {"ASP-tiedostot (*.asp)", "*.asp"},           {"JAVA-tiedosto (*.java)", "*.java"},
        {"Kaikki tiedostot (*.*)", "*.*"}};
    for (const auto& f : filters) FilterComboBox1->addItem(QString::fromLatin1(f[0]), QString::fromLatin1(f[1]));
    buildFileManagerMenus();
    // Connected only after the filter box is filled: adding the first item changes its current
    // index, which would otherwise already run FilterComboBox1Change.
    connectFileManagerHandlers();
}

// The strip between the filter and the list: the mode buttons and the two small tool bars.
void TMainForm::buildFileManagerBar() {
    Panel34 = new QWidget(Panel4);
    Panel34->setObjectName(QStringLiteral("Panel34"));
    Panel34->resize(Panel34->width(), 26);
    dockingOf(Panel4)->dock(Panel34, Dock::Top);
    auto* row = new QHBoxLayout(Panel34);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    SpeedButton16 = stripButton(Panel34, "SpeedButton16", QStringLiteral("Resurssienhallinta|Resurssienhallinta"),
                                QStringLiteral("system-file-manager"));
    SpeedButton21 = stripButton(Panel34, "SpeedButton21",
                                QStringLiteral("Tuvaro light - tiedostonhallinta|Tuvaro light - tiedostonhallinta"),
                                QStringLiteral("tuvaro"));
    SpeedButton21->hide();
    ToolBar5 = new QToolBar(Panel34);
    ToolBar5->setObjectName(QStringLiteral("ToolBar5"));
    fitStrip(ToolBar5);
    setImages(ToolBar5, &fileManagerImages());
    ToolButton72 = addToolButton(ToolBar5, QStringLiteral("ToolButton72"), QStringLiteral("Ylempi kansio|Siirry ylempään kansioon"), 0);
    ToolBar4 = new QToolBar(Panel34);
    ToolBar4->setObjectName(QStringLiteral("ToolBar4"));
    fitStrip(ToolBar4);
    setImages(ToolBar4, &fileManagerImages());
    ToolButton68 =
        addToolButton(ToolBar4, QStringLiteral("ToolButton68"), QStringLiteral("Uusi kansio|Luo uusi kansio"), 1);
    ToolButton69 = addToolButton(ToolBar4, QStringLiteral("ToolButton69"), QStringLiteral("Näkymät|Näkymät"), 2);
    ToolBar4->addSeparator();
    ToolButton70 = addToolButton(ToolBar4, QStringLiteral("ToolButton70"), QStringLiteral("Päivitä|Päivitä tiedot"), 3);
    ToolBar4->hide();
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton16), static_cast<QWidget*>(SpeedButton21),
                       static_cast<QWidget*>(ToolBar5), static_cast<QWidget*>(ToolBar4)})
        row->addWidget(w);
    row->addStretch(1);
}

void TMainForm::buildFileManagerMenus() {
    PopupMenu14 = new QMenu(this);
    PopupMenu14->setObjectName(QStringLiteral("PopupMenu14"));
    Suuretkuvakkeet1 = viewItem(PopupMenu14, "Suuretkuvakkeet1", QStringLiteral("&Suuret kuvakkeet"));
    Pienetkuvakkeet1 = viewItem(PopupMenu14, "Pienetkuvakkeet1", QStringLiteral("&Pienet kuvakkeet"));
    Luettelo1 = viewItem(PopupMenu14, "Luettelo1", QStringLiteral("&Luettelo"));
    Tiedot1 = viewItem(PopupMenu14, "Tiedot1", QStringLiteral("&Tiedot"));
    // One item has to be checked from the start, since ToolButton69Click steps on from the checked
    // one and does nothing if there is none.
    Tiedot1->setChecked(true);
    ToolButton69->setMenu(PopupMenu14);
    // A click on the button itself steps to the next view style, while its arrow opens the menu to
    // pick one directly.
    ToolButton69->setPopupMode(QToolButton::MenuButtonPopup);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Avaa1 = addMenuItem(PopupMenu1, QStringLiteral("Avaa1"), QStringLiteral("&Avaa editorissa"));
    Avaauudellasivulla1 = addMenuItem(PopupMenu1, QStringLiteral("Avaauudellasivulla1"), QStringLiteral("Avaa &uudella sivulla"));
    PopupMenu1->addSeparator();
    Avaasivulla1 = addMenuItem(PopupMenu1, QStringLiteral("Avaasivulla1"), QStringLiteral("Avaa &Tuvaron selaimessa"));
    Avaaselaimessa1 = addMenuItem(PopupMenu1, QStringLiteral("Avaaselaimessa1"), QStringLiteral("Avaa &selaimessa"));
    List->setPopupMenu(PopupMenu1);
}

void TMainForm::connectFileManagerHandlers() {
    connectGuarded(FilterComboBox1, &QComboBox::currentIndexChanged, this, &TMainForm::FilterComboBox1Change);
    connectGuarded(List, &SystemListView::DblClick, this, &TMainForm::ListDblClick);
    connectGuarded(Avaa1, &QAction::triggered, this, &TMainForm::Avaa1Click);
    connectGuarded(Avaauudellasivulla1, &QAction::triggered, this, &TMainForm::Avaauudellasivulla1Click);
    connectGuarded(Avaasivulla1, &QAction::triggered, this, &TMainForm::Avaasivulla1Click);
    connectGuarded(Avaaselaimessa1, &QAction::triggered, this, &TMainForm::Avaaselaimessa1Click);
    connectGuarded(SpeedButton16, &QToolButton::clicked, this, &TMainForm::SpeedButton16Click);
    connectGuarded(SpeedButton21, &QToolButton::clicked, this, &TMainForm::SpeedButton21Click);
    connectGuarded(ToolButton72, &QToolButton::clicked, this, &TMainForm::ToolButton72Click);
    connectGuarded(ToolButton68, &QToolButton::clicked, this, &TMainForm::ToolButton68Click);
    connectGuarded(ToolButton69, &QToolButton::clicked, this, &TMainForm::ToolButton69Click);
    connectGuarded(ToolButton70, &QToolButton::clicked, this, &TMainForm::ToolButton70Click);
    // triggered, unlike toggled, is not emitted by setChecked(), so checkViewStyle can set the
    // marks without running these handlers again.
    connectGuarded(Suuretkuvakkeet1, &QAction::triggered, this, &TMainForm::Suuretkuvakkeet1Click);
    connectGuarded(Pienetkuvakkeet1, &QAction::triggered, this, &TMainForm::Pienetkuvakkeet1Click);
    connectGuarded(Luettelo1, &QAction::triggered, this, &TMainForm::Luettelo1Click);
    connectGuarded(Tiedot1, &QAction::triggered, this, &TMainForm::Tiedot1Click);
}

QString TMainForm::TreeSelectedFolder() const { return Tree->selectedFolder(); }

// A folder that does not exist selects nothing new.
void TMainForm::SetTreeSelectedFolder(const QString& path) { Tree->setSelectedFolder(localFolder(path)); }

void TMainForm::SetListMask(const QString& mask) {
    // An empty mask leaves the current one in force. It occurs when the filter box has no current
    // item, as its data then converts to an empty string.
    if (!mask.isEmpty()) List->setMask(mask);
}

QString TMainForm::ListSelectedFile() const { return List->selectedFile(); }

void TMainForm::FilterComboBox1Change() { SetListMask(FilterComboBox1->currentData().toString()); }

void TMainForm::ListDblClick() {
    const QString path = ListSelectedFile();
    if (!path.isEmpty()) {
        // What is left of the path after the folder and the caption: the extension the list hides.
        // The list's folder is the tree's, except for the moment of the tree's read delay.
        const QString folder = List->folder();
        const int front = int(folder.size()) + (folder.endsWith(QLatin1Char('/')) ? 0 : 1);
        const QString ext = path.mid(front + List->selectedCaption().size());
        if (Esikatselu1->CheckBox1->isChecked()) {
            previewChosenFile(path, ext);
        } else if (!refusedAsNoText(path)) {
            rememberChosenFile(path);
            // "&Avaa" is disabled after a picture preview; the file must open all the same.
            Esikatselu1->BitBtn2Click();
        }
    }
    finishListDblClick();
}

// The chosen file becomes the current tab's path and the next file dialogs' name.
void TMainForm::rememberChosenFile(const QString& path) {
    setPathLine(currentTab(), path);
    OpenDialog.fileName = path;
    SaveDialog.fileName = path;
    // Comes after the path and both dialog names are set, so the menu is updated from the new
    // state.
    UpdateFileMenu();
}

void TMainForm::previewChosenFile(const QString& path, const QString& ext) {
    TEsikatselu1* w = Esikatselu1;
    const bool picture = ext == QLatin1String(".jpg") || ext == QLatin1String(".JPG") ||
                         ext == QLatin1String(".gif") || ext == QLatin1String(".GIF");
    if (picture) {
        w->EsiRichEdit1->hide();
        w->WebBrowser1->show();
        w->WebBrowser1->setBrowserVisible(true);
        w->WebBrowser1->Navigate(path);
    } else {
        w->WebBrowser1->hide();
        w->WebBrowser1->setBrowserVisible(false);
        w->EsiRichEdit1->show();
        textfile::Document document;
        try {
            document = textfile::readDocument(path);
        } catch (const textfile::IoError&) {
            throw EError(QStringLiteral("Virhe luettaessa tietoa"));
        }
        w->EsiRichEdit1->setAnsiOnly(document.encoding == textfile::Encoding::Ansi);
        w->EsiRichEdit1->setLfText(document.lfText);
    }
    w->Label2->setText(path);
    openWindow(w);
    rememberChosenFile(path);
    w->BitBtn2->setEnabled(!picture);
    w->BitBtn4->setEnabled(!picture);
}

void TMainForm::finishListDblClick() {
    const bool editing = Pagecontrol2->activePageIndex() == 0;
    if (!editing) Edit1->setText(currentPathLine());
    setToolBarsEnabled(editing);
    setCaption(this, QStringLiteral("Tuvaro light - ") + TabSet1->tabText(currentTab()));
}

// The program's page switch raises no change event, so the tool bars that the preview page
// disabled are enabled here: otherwise the editor comes back with dead bars.
void TMainForm::showEditingPage() {
    Pagecontrol2->setActivePageIndex(0);
    setToolBarsEnabled(true);
}

void TMainForm::Avaa1Click() {
    showEditingPage();
    const QString path = ListSelectedFile();
    if (path.isEmpty() || refusedAsNoText(path)) return;
    if (Pages[currentTab()].Modified &&
        messageBox(QStringLiteral("  Haluatko avata tallentamatta edellistä?"), QStringLiteral("!"), MsgIcon::None,
                   mbOk | mbCancel) != Answer::Ok)
        return;
    LoadPage(path);
    Esikatselu1->hide();
    UpdateFileMenu();
    setPathLine(currentTab(), path);
    OpenDialog.fileName = path;
    SaveDialog.fileName = path;
}

void TMainForm::Avaauudellasivulla1Click() {
    showEditingPage();
    const QString path = ListSelectedFile();
    if (path.isEmpty() || refusedAsNoText(path)) return;
    if (Pages[kMaxPages - 1].Content) {
        // No page can be made: never read the file over a page's unsaved text.
        showInformation(QStringLiteral("Kaikki 100 sivua ovat käytössä."));
        return;
    }
    clickIfEnabled(FileNewItem, [this] { FileNewClick(); });
    TabSet1->setTabIndex(TabSet1->count() - 1);
    LoadPage(path);
    ToolButton4->setEnabled(true);
    ToolButton23->setEnabled(true);
    Esikatselu1->hide();
    setPathLine(currentTab(), path);
    OpenDialog.fileName = path;
    SaveDialog.fileName = path;
    Projekti->ListBox4->selectLine(currentTab());
}

void TMainForm::Avaasivulla1Click() {
    const QString path = ListSelectedFile();
    if (path.isEmpty()) return;
    // The panel and the preview page are brought up before the file is shown in them. Unlike the
    // double click, this does not store the path for the tab.
    Panel9->show();
    Pagecontrol2->setActivePageIndex(1);
    showInPreview(path);
}

// As the external preview: the path goes as one argument, never through a shell.
void TMainForm::Avaaselaimessa1Click() {
    const QString path = ListSelectedFile();
    if (path.isEmpty()) return;
    // Only the value 2 takes the program in Edit2; any other choice falls back to Edit1.
    startProgram(ChosenBrowser() == 2 ? Asetukset->Edit2->text() : Asetukset->Edit1->text(), path);
}

// Switches the tree and the list together between plain and explorer mode. Explorer mode gives
// them the shell menu, lets names be edited and shows ToolBar4. Just one of the two mode buttons
// is visible at a time: the one that leads to the other mode.
void TMainForm::setExplorerMode(bool on) {
    Tree->setShellMenu(on);
    List->setShellMenu(on);
    SpeedButton21->setVisible(on);
    SpeedButton16->setVisible(!on);
    Tree->setNamesReadOnly(!on);
    List->setNamesReadOnly(!on);
    ToolBar4->setVisible(on);
}

void TMainForm::SpeedButton16Click() { setExplorerMode(true); }

void TMainForm::SpeedButton21Click() { setExplorerMode(false); }

void TMainForm::ToolButton72Click() { Combo->goUp(); }

void TMainForm::ToolButton68Click() {
    // An empty result means that no folder was made; the message is shown and no name editing
    // starts.
    if (Tree->newFolder(QStringLiteral("Uusi kansio")).isEmpty()) {
        showError(QStringLiteral("Kansiota ei voi luoda."));
        return;
    }
    // Lets the user rename the folder at once, which relies on the new folder being the selected
    // one. The button sits on ToolBar4, shown only in explorer mode, where the tree's names are
    // editable.
    Tree->editSelected();
}

void TMainForm::checkViewStyle(QAction* item, SystemListView::ViewStyle style) {
    // Sets all four marks, the clicked one included: a click on a checked item has just unchecked
    // it, and this puts the mark back.
    for (QAction* a : {Suuretkuvakkeet1, Pienetkuvakkeet1, Luettelo1, Tiedot1}) a->setChecked(a == item);
    List->setViewStyle(style);
}

void TMainForm::Suuretkuvakkeet1Click() { checkViewStyle(Suuretkuvakkeet1, SystemListView::LargeIcons); }

void TMainForm::Pienetkuvakkeet1Click() { checkViewStyle(Pienetkuvakkeet1, SystemListView::SmallIcons); }

void TMainForm::Luettelo1Click() { checkViewStyle(Luettelo1, SystemListView::List); }

void TMainForm::Tiedot1Click() { checkViewStyle(Tiedot1, SystemListView::Details); }

void TMainForm::ToolButton69Click() {
    // One step per click: details, large icons, small icons, list, then details again. The else
    // branches matter, because each handler moves the mark; with separate tests a single click
    // from details would run through the whole round.
    if (Tiedot1->isChecked()) Suuretkuvakkeet1Click();
    else if (Suuretkuvakkeet1->isChecked()) Pienetkuvakkeet1Click();
    else if (Pienetkuvakkeet1->isChecked()) Luettelo1Click();
    else if (Luettelo1->isChecked()) Tiedot1Click();
}

void TMainForm::ToolButton70Click() {
    // The tree is rebuilt first because the list takes its folder from it.
    Tree->rebuild();
    List->reread();
}

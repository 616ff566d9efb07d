#include "editor/tmainform.h"

#include "dialogs/tprojekti.h"
#include "editor/imagelists.h"
#include "platform/widgets/docking.h"
#include "platform/text/errors.h"
#include "platform/widgets/eventhook.h"
#include "platform/widgets/imageindex.h"
#include "platform/desktop/launch.h"
#include "settings/tasetukset.h"

namespace {

QWidget* panel(QWidget* parent, const QString& name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// Takes the two texts separately and looks for no '|', so an address or path is shown whole
// whatever characters it holds.
void setHint(QWidget* w, const QString& shortHint, const QString& longHint) {
    w->setToolTip(shortHint);
    w->setStatusTip(longHint);
}

constexpr int kPreviewButtonWidth = 97;

QToolButton* barButton(QWidget* row, const QString& name, const QString& caption, int index) {
    auto* b = new QToolButton(row);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setImageIndex(b, index);
    b->setGeometry(index * kPreviewButtonWidth, 0, kPreviewButtonWidth, 22);
    return b;
}

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key = {}) {
    auto* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

// An address without its scheme, and its host alone: the short hints of the site buttons.
QString withoutScheme(const QString& address) { return address.mid(address.indexOf(QLatin1String("//")) + 2); }
QString hostOf(const QString& address) { return withoutScheme(address).section(QLatin1Char('/'), 0, 0); }

}  // namespace

void TMainForm::buildPreviewPage() {
    // Created before Panel9 and so stacked beneath it; previewCurrentPath brings the text into
    // view simply by hiding the panel.
    Label122 = new QLabel(QStringLiteral("Ei valittua/tallennettua dokumenttia."), TabSheet6);
    Label122->setObjectName(QStringLiteral("Label122"));
    Label122->setStyleSheet(QStringLiteral("color: black; background: silver;"));
    Label122->adjustSize();
    Label122->move(0, 0);
    Panel9 = panel(TabSheet6, QStringLiteral("Panel9"));
    Panel9->setAutoFillBackground(true);  // covers Label122 while shown
    (new TDocking(TabSheet6))->dock(Panel9, Dock::Client);

    Panel11 = panel(Panel9, QStringLiteral("Panel11"));
    Panel11->resize(Panel11->width(), 52);
    Bevel1 = new QFrame(Panel9);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->resize(Bevel1->width(), 2);
    WebBrowser1 = TWebBrowser::create(Panel9);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    auto* docking = new TDocking(Panel9);
    docking->dock(Panel11, Dock::Top);
    docking->dock(Bevel1, Dock::Top);
    // Docked last, so the browser gets the room that the bar and the line leave.
    docking->dock(WebBrowser1, Dock::Client);

    buildPreviewBar();
    buildBrowserMenus();
    connectPreviewHandlers();
}

// The button row above the address row, with the address box.
void TMainForm::buildPreviewBar() {
    Panel12 = panel(Panel11, QStringLiteral("Panel12"));
    Panel12->resize(Panel12->width(), 22);
    setImages(Panel12, &previewImages());
    Panel13 = panel(Panel11, QStringLiteral("Panel13"));
    Panel13->resize(Panel13->width(), 30);
    auto* bar = new TDocking(Panel11);
    bar->dock(Panel12, Dock::Top);
    bar->dock(Panel13, Dock::Top);

    SpeedButton1 = barButton(Panel12, QStringLiteral("SpeedButton1"), QStringLiteral("Edellinen"), 0);
    setHint(SpeedButton1, QStringLiteral("Palaa edelliselle sivulle"), QStringLiteral("Edellinen sivu"));
    SpeedButton2 = barButton(Panel12, QStringLiteral("SpeedButton2"), QStringLiteral("Seuraava"), 1);
    setHint(SpeedButton2, QStringLiteral("Mene seuraavalle sivulle"), QStringLiteral("Seuraava sivu"));
    SpeedButton17 = barButton(Panel12, QStringLiteral("SpeedButton17"), QStringLiteral("Päivitä"), 2);
    setHint(SpeedButton17, QStringLiteral("Päivitä sivu"), QStringLiteral("Päivitä"));
    SpeedButton17->setMouseTracking(true);
    SpeedButton3 = barButton(Panel12, QStringLiteral("SpeedButton3"), QStringLiteral("Kotisivu"), 3);
    setHint(SpeedButton3, hostOf(SiteAddress2), QStringLiteral("Kotisivu"));
    SpeedButton4 = barButton(Panel12, QStringLiteral("SpeedButton4"), QStringLiteral("Online ohje"), 4);
    setHint(SpeedButton4, withoutScheme(SiteAddress2 + QStringLiteral("ohje.htm")), QStringLiteral("Online ohje"));

    Panel19 = new QLabel(QStringLiteral("Osoite:"), Panel13);
    Panel19->setObjectName(QStringLiteral("Panel19"));
    Panel19->setAlignment(Qt::AlignCenter);
    Panel19->resize(49, Panel19->height());
    Panel22 = panel(Panel13, QStringLiteral("Panel22"));
    auto* row = new TDocking(Panel13);
    row->dock(Panel19, Dock::Left);
    row->dock(Panel22, Dock::Client);
    Edit1 = new TEdit(Panel22);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(0, 4, Edit1->width(), 22);
}

void TMainForm::buildBrowserMenus() {
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    InternetExplorer1 = menuItem(PopupMenu4, QStringLiteral("InternetExplorer1"), QStringLiteral("Internet Explorer"));
    NetscapeNavigator1 = menuItem(PopupMenu4, QStringLiteral("NetscapeNavigator1"), QStringLiteral("Netscape Navigator"));
    for (QToolButton* b : {ToolButton17, ToolButton36}) {
        b->setMenu(PopupMenu4);
        // Only the arrow part opens the menu to choose a browser; a click on the button itself
        // starts the one already chosen.
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }

    Internet1 = Ohje1->addMenu(QStringLiteral("Tuvaro light internetissä"));
    Internet1->setObjectName(QStringLiteral("Internet1"));
    Onlineohje1 = menuItem(Internet1, QStringLiteral("Onlineohje1"), QStringLiteral("&Online ohje"));
    Onlineohje1->setStatusTip(QStringLiteral("Avaa esikatselun selaimeen online ohje"));
    Linkit1 = menuItem(Internet1, QStringLiteral("Linkit1"), QStringLiteral("&Linkkilista"));
    Internet1->addSeparator();
    Kotisivu1 = menuItem(Internet1, QStringLiteral("Kotisivu1"), QStringLiteral("&Tuvaro light kotisivu"));
    Kotisivu1->setStatusTip(QStringLiteral("Avaa esikatselun selaimeen Tuvaro light kotisivu"));
}

void TMainForm::connectPreviewHandlers() {
    connectGuarded(Pagecontrol2, &TPageControl::Change, this, &TMainForm::Pagecontrol2Change);
    connectGuarded(WebBrowser1, &TWebBrowser::OnVisible, this, &TMainForm::WebBrowser1Visible);
    connectGuarded(WebBrowser1, &TWebBrowser::CommandStateChange, this, &TMainForm::WebBrowser1CommandStateChange);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TMainForm::SpeedButton1Click);
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, &TMainForm::SpeedButton2Click);
    connectGuarded(SpeedButton17, &QToolButton::clicked, this, &TMainForm::SpeedButton17Click);
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, &TMainForm::SpeedButton3Click);
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, &TMainForm::SpeedButton4Click);
    connectGuarded(Edit1, &QLineEdit::returnPressed, this, &TMainForm::Edit1Enter);
    connectGuarded(Esikatseleselaimessa1, &QAction::triggered, this, &TMainForm::Esikatseleselaimessa1Click);
    connectGuarded(ToolButton17, &QToolButton::clicked, this, &TMainForm::Esikatseleselaimessa1Click);
    connectGuarded(ToolButton36, &QToolButton::clicked, this, &TMainForm::Esikatseleselaimessa1Click);
    connectGuarded(InternetExplorer1, &QAction::triggered, this, &TMainForm::InternetExplorer1Click);
    connectGuarded(NetscapeNavigator1, &QAction::triggered, this, &TMainForm::NetscapeNavigator1Click);
    connectGuarded(Kotisivu1, &QAction::triggered, this, &TMainForm::Kotisivu1Click);
    connectGuarded(Onlineohje1, &QAction::triggered, this, &TMainForm::Onlineohje1Click);
    connectGuarded(Linkit1, &QAction::triggered, this, &TMainForm::Linkit1Click);
    connectGuarded(N14, &QAction::triggered, this, &TMainForm::N14Click);
    connectGuarded(N21, &QAction::triggered, this, &TMainForm::N21Click);
    connectGuarded(N31, &QAction::triggered, this, &TMainForm::N31Click);
    connectGuarded(Onlineohje2, &QAction::triggered, this, &TMainForm::Onlineohje2Click);
    onEvent(Panel22, QEvent::Resize, this, [this] { fitAddressBox(); });
    onEvent(Panel12, QEvent::Resize, this, [this] { fitPreviewButtons(); });
    onEvent(SpeedButton17, QEvent::MouseMove, this, [this] {
        const QString hint = QStringLiteral("Päivitä sivu: ") + Edit1->text();
        setHint(SpeedButton17, hint, hint);
    });
}

void TMainForm::fitAddressBox() { Edit1->resize(Panel22->width(), Edit1->height()); }

// The buttons keep their design width while the row has room for it; in a narrower row each is
// as wide as its picture and text need, and where even that does not fit, shows its picture only.
void TMainForm::fitPreviewButtons() {
    const QList<QToolButton*> row = {SpeedButton1, SpeedButton2, SpeedButton17, SpeedButton3, SpeedButton4};
    const int room = Panel12->width();
    int needed = 0;
    for (QToolButton* b : row) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        needed += b->sizeHint().width();
    }
    const bool design = room >= kPreviewButtonWidth * int(row.size());
    const bool text = design || needed <= room;
    int x = 0;
    for (QToolButton* b : row) {
        if (!text) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        const int width = design ? kPreviewButtonWidth : b->sizeHint().width();
        b->setGeometry(x, 0, width, b->height());
        x += width;
    }
}

QString TMainForm::currentPathLine() const { return Projekti->ListBox4->line(currentTab()); }

// The browser shows the current tab's file as saved, never the editor's text.
void TMainForm::previewCurrentPath() {
    fitAddressBox();
    const QString p = currentPathLine();
    if (p == kUntitled) {
        // An untitled page has no file to show, and the browser is hidden together with the panel.
        Panel9->hide();  // uncovers Label122
        return;
    }
    Panel9->show();
    // Nothing is loaded while another page is in front; the file is fetched when the preview is
    // opened.
    if (Pagecontrol2->activePageIndex() != 1) return;
    Edit1->setText(p);
    WebBrowser1->Navigate(p);
}

void TMainForm::UpdatePreviewPage() {
    previewCurrentPath();
    const bool editing = Pagecontrol2->activePageIndex() == 0;
    // Also covers the cases where previewCurrentPath returned before filling the box: an untitled
    // page, or a page other than the editor and the preview.
    if (!editing) Edit1->setText(currentPathLine());
    // The tool bars work on the editor's text, so they are enabled only while page 0 is in front.
    setToolBarsEnabled(editing);
}

void TMainForm::setToolBarsEnabled(bool enabled) {
    ToolBar1->setEnabled(enabled);
    ToolBar2->setEnabled(enabled);
    ToolBar3->setEnabled(enabled);
    ToolBar3Row2->setEnabled(enabled);  // the format bar's second row goes with it
}

void TMainForm::Pagecontrol2Change() { UpdatePreviewPage(); }

void TMainForm::WebBrowser1Visible(bool) { UpdatePreviewPage(); }

// The browser reports when going back or forward becomes possible or impossible, and the two
// buttons follow; other commands are ignored.
void TMainForm::WebBrowser1CommandStateChange(int command, bool enable) {
    if (command == TWebBrowser::NavigateForward) SpeedButton2->setEnabled(enable);
    else if (command == TWebBrowser::NavigateBack) SpeedButton1->setEnabled(enable);
}

void TMainForm::SpeedButton1Click() { WebBrowser1->GoBack(); }

void TMainForm::SpeedButton2Click() { WebBrowser1->GoForward(); }

// Back to the current document's file, whatever page the browser shows.
void TMainForm::SpeedButton17Click() {
    // Tested before the box is overwritten: with no address in it the button does nothing.
    if (Edit1->text().isEmpty()) return;
    Edit1->setText(currentPathLine());
    WebBrowser1->Navigate(Edit1->text());
}

void TMainForm::SpeedButton3Click() {
    Edit1->setText(SiteAddress2 + QStringLiteral("index.htm"));
    WebBrowser1->Navigate(Edit1->text());
}

void TMainForm::SpeedButton4Click() {
    Edit1->setText(SiteAddress2 + QStringLiteral("ohje.htm"));
    WebBrowser1->Navigate(Edit1->text());
}

void TMainForm::Edit1Enter() {
    WebBrowser1->Navigate(Edit1->text());
    // The address stays selected, so that typing the next one replaces it.
    Edit1->selectAll();
}

// Only loads the address. Bringing the preview page and Panel9 into view is left to the caller, as
// Button1Click does beforehand.
void TMainForm::showInPreview(const QString& address) {
    Edit1->setText(address);
    WebBrowser1->Navigate(address);
}

// The image is the stored choice: 19, set by NetscapeNavigator1Click, means browser 2, and any
// other image means browser 1.
int TMainForm::ChosenBrowser() const { return imageIndex(Esikatseleselaimessa1) == 19 ? 2 : 1; }

// The path goes as one argument, never through a shell; a start that fails says nothing.
void TMainForm::Esikatseleselaimessa1Click() {
    // Browser 2 takes its program from Edit2 of the settings window, browser 1 from Edit1.
    const QString program = ChosenBrowser() == 2 ? Asetukset->Edit2->text() : Asetukset->Edit1->text();
    startProgram(program, currentPathLine());
}

// Only records the choice and starts nothing. The images on the two tool buttons are for show;
// ChosenBrowser reads the one on Esikatseleselaimessa1, so that image must not be 19 here.
void TMainForm::InternetExplorer1Click() {
    setImageIndex(ToolButton36, 4);
    setImageIndex(Esikatseleselaimessa1, 4);
    setImageIndex(ToolButton17, 9);
}

void TMainForm::NetscapeNavigator1Click() {
    setImageIndex(ToolButton36, 19);
    setImageIndex(Esikatseleselaimessa1, 19);
    setImageIndex(ToolButton17, 15);
}

void TMainForm::HideSidePanels() {
    // Goes through the settings window's own buttons, and only for a panel that is not hidden yet.
    // isHidden() tells the panel's own state, whether or not the main window is on screen.
    if (!Panel1->isHidden()) clickIfEnabled(Asetukset->SpeedButton2, [] { Asetukset->SpeedButton2Click(); });
    if (!PageControl1->isHidden()) clickIfEnabled(Asetukset->SpeedButton3, [] { Asetukset->SpeedButton3Click(); });
    if (Projekti->isVisible()) clickIfEnabled(Asetukset->SpeedButton4, [] { Asetukset->SpeedButton4Click(); });
}

// The Help menu's web pages: shown in the preview with the side panels out of the way.
void TMainForm::showSitePage(const QString& base, const QString& path) {
    Pagecontrol2->setActivePageIndex(1);
    // An untitled page may have hidden Panel9, and the site page would then load unseen.
    Panel9->show();
    HideSidePanels();
    // Written after the page switch, because WebBrowser1Visible can put the current file's path in
    // the box when the browser appears. The base must end with a slash.
    Edit1->setText(base + path);
    WebBrowser1->Navigate(Edit1->text());
}

void TMainForm::Kotisivu1Click() { showSitePage(SiteAddress1, QStringLiteral("Tuvaro/index.htm")); }

void TMainForm::Onlineohje1Click() { showSitePage(SiteAddress1, QStringLiteral("Tuvaro/ohje.htm")); }

void TMainForm::Linkit1Click() { showSitePage(SiteAddress1, QStringLiteral("Tuvaro/linkit.htm")); }

void TMainForm::N14Click() { Pagecontrol2->setActivePageIndex(0); }

// As picking the tab, but the tool bars keep their state.
void TMainForm::N21Click() {
    // The switch comes first, since previewCurrentPath loads the file only while page 1 is in
    // front.
    Pagecontrol2->setActivePageIndex(1);
    previewCurrentPath();
}

void TMainForm::N31Click() { Pagecontrol2->setActivePageIndex(2); }

// Goes by the state of Onlineohje1, so disabling that item disables this one's effect as well.
void TMainForm::Onlineohje2Click() { clickIfEnabled(Onlineohje1, [this] { Onlineohje1Click(); }); }

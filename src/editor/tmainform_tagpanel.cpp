#include <QVBoxLayout>

#include "editor/taglibrary.h"
#include "editor/templates.h"
#include "editor/tmainform.h"
#include "settings/tageditparts.h"
#include "platform/editor/colormemo.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/dialogs/prompts.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"
#include "settings/ttagiedit2.h"

namespace {

// The number of keyed rows without the header, which is why the first four grids are made with 13
// rows.
constexpr int kPresetRows = 12;
// Labels for column 0, in row order: row 1 shows "Alt+A" and row 12 "Alt+N". Changing a text here
// changes what the grid shows and binds no key.
const char* const kKeys[kPresetRows] = {"Alt+A", "Alt+S", "Alt+D", "Alt+F", "Alt+G", "Alt+H",
                                        "Alt+Z", "Alt+X", "Alt+C", "Alt+V", "Alt+B", "Alt+N"};

QWidget* tabPage(TPageControl* pc, const char* name, const QString& caption) {
    auto* page = new QWidget(pc);
    page->setObjectName(QLatin1String(name));
    pc->addTab(page, caption);
    // tagGrid and bottomStrip cast the page's layout to QVBoxLayout, so a page has to get this
    // kind of layout before either of them is called.
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    return page;
}

TStringGrid* tagGrid(QWidget* page, const char* name, int rows, int col0Width, const QString& hint) {
    auto* g = new TStringGrid(page);
    g->setObjectName(QLatin1String(name));
    g->setColCount(2);
    g->setRowCount(rows);
    const bool library = rows > kPresetRows + 1;
    g->setFixedRows(1);
    g->setDefaultRowHeight(18);
    g->setColWidths(0, col0Width);
    if (!library) g->widenColFor(0, QStringLiteral("Pikanäppäin"));  // our font is wider than the design's
    g->setColWidths(1, 167);
    g->setScrollBars(library ? TStringGrid::ScrollBars::Vertical : TStringGrid::ScrollBars::Horizontal);
    g->setColSizing(!library);
    g->setToolTip(hint);
    g->setStatusTip(hint);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(g, 1);
    return g;
}

// The strip along a page's bottom that holds its buttons at 2, 28 and 54 pixels.
QWidget* bottomStrip(QWidget* page) {
    auto* strip = new QWidget(page);
    strip->setFixedHeight(29);
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 navy, stop:1 silver);"));
    // Added without stretch, so the strip keeps its 29 pixels while the grid takes the rest. It
    // lands below the grid only because the grid was added to the layout first.
    static_cast<QVBoxLayout*>(page->layout())->addWidget(strip);
    return strip;
}

// A field that is never shown to the user at creation and serves as storage: the select handlers
// write the chosen row's text into Edit4, Edit5 and Edit6, and the double-click handlers read it
// back.
TEdit* hiddenEdit(QWidget* parent, const char* name) {
    auto* e = new TEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->hide();
    return e;
}

QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

// The five page items every menu of the panel starts with.
void pageItems(QMenu* menu, const std::array<QAction**, 5>& targets, const char* const names[5]) {
    static const char* const captions[5] = {"&Perus", "P&ohjat", "&Lomake", "Pl&us", "&Kirjasto"};
    // Targets, names and captions run in parallel, in the order of the tab pages. Each target is
    // the address of a form member, so the new action is stored straight into it.
    for (int i = 0; i < 5; ++i) *targets[i] = item(menu, names[i], QString::fromUtf8(captions[i]));
}

}  // namespace

void TMainForm::buildTagPanel() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    PageControl1->setFont(f);
    PageControl1->setMultiLine(true);  // five tabs in our font need more than the panel's width
    TabSheet1 = tabPage(PageControl1, "TabSheet1", QStringLiteral("Perus"));
    TabSheet2 = tabPage(PageControl1, "TabSheet2", QStringLiteral("Pohjat"));
    TabSheet3 = tabPage(PageControl1, "TabSheet3", QStringLiteral("Lomake"));
    TabSheet4 = tabPage(PageControl1, "TabSheet4", QStringLiteral("Plus"));
    TabSheet8 = tabPage(PageControl1, "TabSheet8", QStringLiteral("Kirjasto"));
    StringGrid1 = tagGrid(TabSheet1, "StringGrid1", 13, 65, QStringLiteral("Valitse perustagi tuplapainalluksella"));
    StringGrid2 = tagGrid(TabSheet2, "StringGrid2", 13, 65, QStringLiteral("Valitse HTML-pohja tuplapainalluksella"));
    StringGrid3 = tagGrid(TabSheet3, "StringGrid3", 13, 65,
                          QStringLiteral("Valitse lomake-elementti tuplapainalluksella"));
    StringGrid4 = tagGrid(TabSheet4, "StringGrid4", 13, 65,
                          QStringLiteral("Valitse tehoste-elementti tuplapainalluksella"));
    StringGrid5 = tagGrid(TabSheet8, "StringGrid5", 101, 11, QStringLiteral("Valitse tagi tuplapainalluksella"));
    Edit4 = hiddenEdit(TabSheet2, "Edit4");
    Edit5 = hiddenEdit(TabSheet3, "Edit5");
    Edit6 = hiddenEdit(TabSheet4, "Edit6");
    Edit7 = hiddenEdit(TabSheet8, "Edit7");
    buildTagPanelButtons();
    buildTagPanelMenus();
    PageControl1->setActivePageIndex(0);
    connectTagPanel();
}

void TMainForm::buildTagPanelButtons() {
    const QString close = QStringLiteral("Sulje tagipaneli");
    const QString edit = QStringLiteral("Editoi tageja");
    QWidget* s1 = bottomStrip(TabSheet1);
    SpeedButton8 = tagedit::stripButton(s1, "SpeedButton8", 2, QStringLiteral("X"), close, "window-close");
    SpeedButton14 = tagedit::stripButton(s1, "SpeedButton14", 28, QStringLiteral("E"), edit, "document-edit");
    SpeedButton14->setEnabled(false);
    SpeedButton12 =
        tagedit::stripButton(bottomStrip(TabSheet2), "SpeedButton12", 2, QStringLiteral("X"), close, "window-close");
    SpeedButton10 =
        tagedit::stripButton(bottomStrip(TabSheet3), "SpeedButton10", 2, QStringLiteral("X"), close, "window-close");
    SpeedButton11 =
        tagedit::stripButton(bottomStrip(TabSheet4), "SpeedButton11", 2, QStringLiteral("X"), close, "window-close");
    QWidget* s5 = bottomStrip(TabSheet8);
    SpeedButton13 = tagedit::stripButton(s5, "SpeedButton13", 2, QStringLiteral("X"), close, "window-close");
    SpeedButton15 = tagedit::stripButton(s5, "SpeedButton15", 28, QStringLiteral("E"), edit, "document-edit");
    SpeedButton15->setEnabled(false);
    const QString both = QStringLiteral("Laajempi/suppeampi tagipari");
    SpeedButton9 = tagedit::stripButton(s5, "SpeedButton9", 54, QStringLiteral("-"), both, "list-remove");
    SpeedButton5 = tagedit::stripButton(s5, "SpeedButton5", 54, QStringLiteral("+"), both, "list-add");
    SpeedButton5->hide();
}

// The three menus open with the same five page items, but each has its own actions because the
// items below differ. PopupMenu13 adds tag editing, PopupMenu11 adds editing and the narrower-tags
// item, and PopupMenu12 has just the close item.
void TMainForm::buildTagPanelMenus() {
    static const char* const names13[5] = {"Perus3", "Pohjat3", "Lomake3", "Plus3", "Kirjasto3"};
    static const char* const names12[5] = {"Perus2", "Pohjat2", "Lomake2", "Plus2", "Kirjasto2"};
    static const char* const names11[5] = {"Perus1", "Pohjat1", "Lomake1", "Plus1", "Kirjasto1"};
    PopupMenu13 = new QMenu(this);
    PopupMenu13->setObjectName(QStringLiteral("PopupMenu13"));
    pageItems(PopupMenu13, {&Perus3, &Pohjat3, &Lomake3, &Plus3, &Kirjasto3}, names13);
    PopupMenu13->addSeparator();
    Editoitageja1 = item(PopupMenu13, "Editoitageja1", QStringLiteral("&Editoi tageja"));
    Editoitageja1->setEnabled(false);
    PopupMenu13->addSeparator();
    Suljetagipaneli3 = item(PopupMenu13, "Suljetagipaneli3", QStringLiteral("Sulje &tagipaneli"));

    PopupMenu12 = new QMenu(this);
    PopupMenu12->setObjectName(QStringLiteral("PopupMenu12"));
    pageItems(PopupMenu12, {&Perus2, &Pohjat2, &Lomake2, &Plus2, &Kirjasto2}, names12);
    PopupMenu12->addSeparator();
    Suljetagipaneli2 = item(PopupMenu12, "Suljetagipaneli2", QStringLiteral("&Sulje tagipaneli"));

    PopupMenu11 = new QMenu(this);
    PopupMenu11->setObjectName(QStringLiteral("PopupMenu11"));
    pageItems(PopupMenu11, {&Perus1, &Pohjat1, &Lomake1, &Plus1, &Kirjasto1}, names11);
    PopupMenu11->addSeparator();
    Editoi1 = item(PopupMenu11, "Editoi1", QStringLiteral("&Editoi tageja"));
    Editoi1->setEnabled(false);
    Suppeammattagit1 = item(PopupMenu11, "Suppeammattagit1", QStringLiteral("&Suppeammat tagit"));
    PopupMenu11->addSeparator();
    Suljetagipaneli1 = item(PopupMenu11, "Suljetagipaneli1", QStringLiteral("Sulje &tagipaneli"));

    StringGrid1->setPopupMenu(PopupMenu13);
    // One menu serves all three template grids, as its items do not depend on the grid that was
    // clicked.
    for (TStringGrid* g : {StringGrid2, StringGrid3, StringGrid4}) g->setPopupMenu(PopupMenu12);
    StringGrid5->setPopupMenu(PopupMenu11);
    // With this policy Qt emits customContextMenuRequested for a right click on the page control
    // itself, and connectTagPanel answers it with PopupMenu12.
    PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TMainForm::connectTagPanel() {
    connectGuarded(StringGrid1, &TStringGrid::SelectCell, this, &TMainForm::StringGrid1SelectCell);
    connectGuarded(StringGrid1, &TStringGrid::MouseUp, this, &TMainForm::StringGrid1MouseUp);
    connectGuarded(StringGrid1, &TStringGrid::DblClick, this, &TMainForm::StringGrid1DblClick);
    connectGuarded(StringGrid2, &TStringGrid::SelectCell, this, &TMainForm::StringGrid2SelectCell);
    connectGuarded(StringGrid2, &TStringGrid::DblClick, this, &TMainForm::StringGrid2DblClick);
    connectGuarded(StringGrid3, &TStringGrid::SelectCell, this, &TMainForm::StringGrid3SelectCell);
    connectGuarded(StringGrid3, &TStringGrid::DblClick, this, &TMainForm::StringGrid3DblClick);
    connectGuarded(StringGrid4, &TStringGrid::SelectCell, this, &TMainForm::StringGrid4SelectCell);
    connectGuarded(StringGrid4, &TStringGrid::DblClick, this, &TMainForm::StringGrid4DblClick);
    connectGuarded(PageControl1, &TPageControl::Change, this, &TMainForm::PageControl1Change);
    connectGuarded(PageControl1, &TPageControl::Resize, this, &TMainForm::PageControl1Resize);
    keepHandler(connect(PageControl1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu12->popup(PageControl1->mapToGlobal(p)); }));
    for (QToolButton* b : {SpeedButton8, SpeedButton12, SpeedButton10, SpeedButton11, SpeedButton13})
        connectGuarded(b, &QToolButton::clicked, this, &TMainForm::SpeedButton13Click);
    connectGuarded(SpeedButton14, &QToolButton::clicked, this, &TMainForm::SpeedButton14Click);
    connectGuarded(SpeedButton15, &QToolButton::clicked, this, &TMainForm::SpeedButton15Click);
    connectGuarded(Editoitageja1, &QAction::triggered, this, &TMainForm::Editoitageja1Click);
    connectGuarded(Editoi1, &QAction::triggered, this, &TMainForm::Editoi1Click);
    connectGuarded(Suljetagipaneli1, &QAction::triggered, this, &TMainForm::Suljetagipaneli1Click);
    connectGuarded(Suljetagipaneli2, &QAction::triggered, this, &TMainForm::Suljetagipaneli2Click);
    connectGuarded(Suljetagipaneli3, &QAction::triggered, this, &TMainForm::Suljetagipaneli3Click);
    connectGuarded(Perus1, &QAction::triggered, this, &TMainForm::Perus1Click);
    connectGuarded(Pohjat1, &QAction::triggered, this, &TMainForm::Pohjat1Click);
    connectGuarded(Lomake1, &QAction::triggered, this, &TMainForm::Lomake1Click);
    connectGuarded(Plus1, &QAction::triggered, this, &TMainForm::Plus1Click);
    connectGuarded(Kirjasto1, &QAction::triggered, this, &TMainForm::Kirjasto1Click);
    connectGuarded(Perus2, &QAction::triggered, this, &TMainForm::Perus2Click);
    connectGuarded(Pohjat2, &QAction::triggered, this, &TMainForm::Pohjat2Click);
    connectGuarded(Lomake2, &QAction::triggered, this, &TMainForm::Lomake2Click);
    connectGuarded(Plus2, &QAction::triggered, this, &TMainForm::Plus2Click);
    connectGuarded(Kirjasto2, &QAction::triggered, this, &TMainForm::Kirjasto2Click);
    connectGuarded(Perus3, &QAction::triggered, this, &TMainForm::Perus3Click);
    connectGuarded(Pohjat3, &QAction::triggered, this, &TMainForm::Pohjat3Click);
    connectGuarded(Lomake3, &QAction::triggered, this, &TMainForm::Lomake3Click);
    connectGuarded(Plus3, &QAction::triggered, this, &TMainForm::Plus3Click);
    connectGuarded(Kirjasto3, &QAction::triggered, this, &TMainForm::Kirjasto3Click);
}

// Column 1 as wide as the whole grid: the names scroll sideways. Runs on every editor key.
void TMainForm::FitTagGrids() {
    for (TStringGrid* g : {StringGrid1, StringGrid2, StringGrid3, StringGrid4, StringGrid5})
        g->setColWidths(1, g->width());
}

void TMainForm::FillTagGrids() {
    const SettingsLines live = Asetukset->settingsLines();
    fillKeyedGrid(StringGrid1, QStringLiteral("Tagit"), [&](int r) { return live.line(2 * (r - 1)); });
    static const char* const headers[3] = {"Pohja", "Lomake-elementti", "Tehoste-elementti"};
    TStringGrid* grids[3] = {StringGrid2, StringGrid3, StringGrid4};
    // Template pages are numbered from 1, as in insertChosenTemplate, while the two arrays start
    // at 0. A list with fewer than 12 names leaves the remaining rows blank, because value returns
    // an empty string past the end.
    for (int page = 1; page <= 3; ++page) {
        const QStringList names = templates::names(page);
        fillKeyedGrid(grids[page - 1], QLatin1String(headers[page - 1]), [&](int r) { return names.value(r - 1); });
    }
    const QString flags = live.line(taglibrary::kFlagsLine);
    // The flags are one string with a character for each row: row 1 shows character 0, row 2
    // character 1. If the string is short, mid gives an empty string and the cell is blank.
    for (int r = 1; r <= taglibrary::kCount; ++r) StringGrid5->setCells(0, r, flags.mid(r - 1, 1));
    StringGrid5->setCells(0, 0, QString());
    StringGrid5->setCells(1, 0, QStringLiteral("Tagit"));
    const QStringList names = taglibrary::names();
    for (int r = 1; r <= taglibrary::kCount; ++r) StringGrid5->setCells(1, r, names.value(r - 1));
}

// The callback gets the grid row, counted from 1, and each caller turns it into its own index. It
// is called only during this method and is not kept, so the callers' lambdas may capture their
// locals by reference.
void TMainForm::fillKeyedGrid(TStringGrid* g, const QString& header, const std::function<QString(int)>& text) {
    g->setCells(0, 0, QString::fromUtf8("Pikanäppäin"));
    g->setCells(1, 0, header);
    for (int r = 1; r <= kPresetRows; ++r) {
        g->setCells(0, r, QLatin1String(kKeys[r - 1]));
        g->setCells(1, r, text(r));
    }
}

// An error here (a bad offset in the copy) leaves canSelect false: the grid keeps its row.
void TMainForm::StringGrid1SelectCell(int, int row, bool& canSelect) {
    canSelect = false;
    SpeedButton14->setEnabled(true);
    Editoitageja1->setEnabled(true);
    Tagiedit->GroupBox1->setTitle(QStringLiteral("Perustagi:") + QString::number(row));
    const QString text = StringGrid1->cells(1, row);
    Tagiedit->Edit1->setText(text);
    const int offset = convert::strToInt(Tagiedit->Memo1->lines().value(2 * row - 1));
    // The stored number counts from the end of the text, and Edit2 shows it counted from the
    // front. For "<b></b>", 7 characters long, a stored 4 gives 3, the place between the two tags.
    Tagiedit->Edit2->setText(QString::number(text.size() - offset));
    // Read after setText, because giving the field a new text can move its cursor.
    Tagiedit->Label1->setText(QString::number(Tagiedit->Edit1->cursorPosition()));
    canSelect = true;
}

// Only remembers where the button was released, in grid coordinates; the selection is handled by
// StringGrid1SelectCell.
void TMainForm::StringGrid1MouseUp(Qt::MouseButton, int x, int y) {
    PresetGridMouseX = x;
    PresetGridMouseY = y;
}

// Every preset whose live text equals the remembered one goes in, in order.
void TMainForm::StringGrid1DblClick() {
    // The choice comes from the field that StringGrid1SelectCell filled, not from the grid's
    // current row. If no preset has this text nothing is inserted, but the editor still gets the
    // focus when it is showing.
    const QString chosen = Tagiedit->Edit1->text();
    for (int k = 1; k <= kPresetRows; ++k)
        if (presetText(k) == chosen) InsertPresetTag(k);
    focusEditorIfShown();
}

// These three handlers leave the canSelect argument alone, so they never refuse a row. They store
// the text and not the row number, so the double click has to search by name.
void TMainForm::StringGrid2SelectCell(int, int row, bool&) { Edit4->setText(StringGrid2->cells(1, row)); }
void TMainForm::StringGrid3SelectCell(int, int row, bool&) { Edit5->setText(StringGrid3->cells(1, row)); }
void TMainForm::StringGrid4SelectCell(int, int row, bool&) { Edit6->setText(StringGrid4->cells(1, row)); }
// The first argument is the template page, 1 to 3, and has to match the order in which
// FillTagGrids fills these grids.
void TMainForm::StringGrid2DblClick() { insertChosenTemplate(1, Edit4->text()); }
void TMainForm::StringGrid3DblClick() { insertChosenTemplate(2, Edit5->text()); }
void TMainForm::StringGrid4DblClick() { insertChosenTemplate(3, Edit6->text()); }

void TMainForm::insertChosenTemplate(int page, const QString& chosen) {
    const QStringList names = templates::names(page);
    for (int n = 1; n <= kPresetRows; ++n) {
        const QString name = names.value(n - 1);
        // A blank row stores an empty text, which would equal every unused slot; the isEmpty test
        // makes a double click there insert nothing. If two templates have the same name, both are
        // inserted, in list order.
        if (!name.isEmpty() && name == chosen) InsertTemplate(page, n);
    }
    focusEditorIfShown();
}

// The editor takes the focus only while its page is the one shown.
void TMainForm::focusEditorIfShown() {
    if (Pagecontrol2->activePage() == TabSheet5) ColorMemo1->setFocus();
}

void TMainForm::showTagPage(int index) {
    PageControl1->setActivePageIndex(index);
    // Called directly so that the columns fit whether or not the page switch raises Change.
    FitTagGrids();
}

void TMainForm::PageControl1Change() { FitTagGrids(); }
// Column 1 is set in pixels from the grid's width, so it has to be set again whenever the panel
// changes size.
void TMainForm::PageControl1Resize() { FitTagGrids(); }

// Every close control clicks the settings dialog's tag-panel switch.
void TMainForm::SpeedButton13Click() {
    clickIfEnabled(Asetukset->SpeedButton3, [] { Asetukset->SpeedButton3Click(); });
}
void TMainForm::Suljetagipaneli1Click() { SpeedButton13Click(); }
void TMainForm::Suljetagipaneli2Click() { SpeedButton13Click(); }
void TMainForm::Suljetagipaneli3Click() { SpeedButton13Click(); }

void TMainForm::SpeedButton14Click() { execModal(Tagiedit); }
void TMainForm::SpeedButton15Click() { execModal(Tagiedit2); }
// The menu items pass through the matching tool buttons, so menu and button end in the same
// handler.
void TMainForm::Editoitageja1Click() { clickIfEnabled(SpeedButton14, [this] { SpeedButton14Click(); }); }
void TMainForm::Editoi1Click() { clickIfEnabled(SpeedButton15, [this] { SpeedButton15Click(); }); }

// The digit in these names tells the menu: 1 belongs to PopupMenu11, 2 to PopupMenu12 and 3 to
// PopupMenu13. The indexes follow the order of the tabPage calls in buildTagPanel, so a page added
// or moved there means changing all three groups and pageItems as well.
void TMainForm::Perus1Click() { showTagPage(0); }
void TMainForm::Pohjat1Click() { showTagPage(1); }
void TMainForm::Lomake1Click() { showTagPage(2); }
void TMainForm::Plus1Click() { showTagPage(3); }
void TMainForm::Kirjasto1Click() { showTagPage(4); }
void TMainForm::Perus2Click() { showTagPage(0); }
void TMainForm::Pohjat2Click() { showTagPage(1); }
void TMainForm::Lomake2Click() { showTagPage(2); }
void TMainForm::Plus2Click() { showTagPage(3); }
void TMainForm::Kirjasto2Click() { showTagPage(4); }
void TMainForm::Perus3Click() { showTagPage(0); }
void TMainForm::Pohjat3Click() { showTagPage(1); }
void TMainForm::Lomake3Click() { showTagPage(2); }
void TMainForm::Plus3Click() { showTagPage(3); }
void TMainForm::Kirjasto3Click() { showTagPage(4); }

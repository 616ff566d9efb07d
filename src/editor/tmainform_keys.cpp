#include <QApplication>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QScrollBar>

#include "dialogs/tmerkit.h"
#include "dialogs/tvarit.h"
#include "editor/editorevents.h"
#include "editor/shortcutdispatcher.h"
#include "editor/statushints.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/widgets/form.h"

namespace {

QAction* keyItem(QMenu* menu, const char* name, const QString& caption, Qt::Key key) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(QKeySequence(key));
    return a;
}

// Alt with these letters runs item 1..12 of the tag panel's current page.
int panelItemOfKey(int key) {
    // The order gives the item numbers: A is 1, H is 6, Z is 7 and N is 12. The loop below counts
    // to 12, so it has to change along with this list.
    static const int keys[] = {Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F, Qt::Key_G, Qt::Key_H,
                               Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B, Qt::Key_N};
    for (int i = 0; i < 12; ++i)
        if (keys[i] == key) return i + 1;
    // Items count from 1, which leaves 0 free to mean that the key belongs to no item.
    return 0;
}

// The page where Alt+Right stops, and the first one on which the Alt letters insert nothing.
constexpr int kLibraryPage = 4;

}  // namespace

void TMainForm::buildFKeyItems() {
    Onlineohje2 = keyItem(PopupMenu5, "Onlineohje2", QStringLiteral("&Online ohje"), Qt::Key_F1);
    Tykalupalkinasetukset1 = keyItem(PopupMenu5, "Tykalupalkinasetukset1", QStringLiteral("&Työkalupalkki"), Qt::Key_F2);
    Projektiikkuna1 = keyItem(PopupMenu5, "Projektiikkuna1", QStringLiteral("Tagipal&kki"), Qt::Key_F3);
    Tiedostonhallinta1 = keyItem(PopupMenu5, "Tiedostonhallinta1", QStringLiteral("Tie&dostonhallinta"), Qt::Key_F4);
    Tagipaneli1 = keyItem(PopupMenu5, "Tagipaneli1", QStringLiteral("T&agipaneli"), Qt::Key_F5);
    Tilapaneli1 = keyItem(PopupMenu5, "Tilapaneli1", QStringLiteral("Tilapa&neli"), Qt::Key_F6);
    Fontinasetukset1 = keyItem(PopupMenu5, "Fontinasetukset1", QStringLiteral("&Fontti"), Qt::Key_F7);
    Vri1 = keyItem(PopupMenu5, "Vri1", QStringLiteral("&Väri"), Qt::Key_F8);
    Projektinpivitys1 = keyItem(PopupMenu5, "Projektinpivitys1", QStringLiteral("Proje&ktin päivitys"), Qt::Key_F9);
    N14 = keyItem(PopupMenu5, "N14", QStringLiteral("&Editointi"), Qt::Key_F10);
    N21 = keyItem(PopupMenu5, "N21", QStringLiteral("E&sikatselu"), Qt::Key_F11);
    N31 = keyItem(PopupMenu5, "N31", QStringLiteral("&Pikaohje"), Qt::Key_F12);
}

// A right click on a part of the window without a menu of its own opens the window's pop-up,
// not Qt's tool-bar menu; the menu bar has none.
void TMainForm::contextMenuEvent(QContextMenuEvent* e) {
    if (menuBar()->geometry().contains(e->pos())) return;
    PopupMenu5->popup(e->globalPos());
    e->accept();
}

void TMainForm::buildKeyHandling() {
    buildFKeyItems();
    Shortcuts = new ShortcutDispatcher(this, MainMenu, {PopupMenu5});
    // A filter on the application sees the events of every widget, not just the editor's. Qt runs
    // the filter installed last first, so StatusHints gets each event before Shortcuts.
    qApp->installEventFilter(Shortcuts);
    qApp->installEventFilter(new StatusHints(this, StatusPanel0));

    auto* events = new EditorEvents(ColorMemo1);
    connectGuarded(events, &EditorEvents::keyDown, this, &TMainForm::ColorMemo1KeyDown);
    connectGuarded(events, &EditorEvents::keyUp, this, &TMainForm::ColorMemo1KeyUp);
    connectGuarded(events, &EditorEvents::mouseDown, this, &TMainForm::ColorMemo1MouseDown);
    connectGuarded(events, &EditorEvents::mouseMove, this, &TMainForm::ColorMemo1MouseMove);
    connectGuarded(events, &EditorEvents::exited, this, &TMainForm::ColorMemo1Exit);
    connectGuarded(events, &EditorEvents::textEntered, this, &TMainForm::markUserEdit);
    connectGuarded(ColorMemo1, &QPlainTextEdit::textChanged, this, &TMainForm::ColorMemo1Change);
    connectGuarded(ColorMemo1, &TMemo::userScrolled, this, &TMainForm::ColorMemo1VScroll);
}

QString TMainForm::caretPositionText() const {
    const int pos = ColorMemo1->selStart();
    const int line = ColorMemo1->visualLineFromPos(pos);
    const int column = pos - ColorMemo1->visualLineStart(line);
    return QStringLiteral("Kursorin sijainti: ") + QString::number(line + 1) + QLatin1Char('/') +
           QString::number(column + 1);
}

void TMainForm::markUserEdit() { Pages[currentTab()].Modified = true; }

void TMainForm::ColorMemo1KeyDown(int Key, Qt::KeyboardModifiers Shift) {
    StatusPanel1->setText(caretPositionText());
    markUserEdit();
    ColorMemo1->viewport()->setCursor(Qt::IBeamCursor);
    const bool alt = Shift & Qt::AltModifier;
    if (alt) altArrowOrEnter(Key);
    // Comes after the Alt keys, which may have resized the window or turned the panel page.
    FitTagGrids();
    // An arrow or Enter has already done its work above and is not among the panel letters, so one
    // key never does both.
    if (alt) insertPanelItem(Key);
    recordCaret(Key);
}

void TMainForm::altArrowOrEnter(int key) {
    const bool panelShown = PageControl1->isVisibleTo(this);
    const int page = PageControl1->activePageIndex();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A minimized window is left as it is; otherwise Enter switches between maximized and
        // normal.
        if (isMinimized()) break;
        if (isMaximized()) showNormal();
        else showMaximized();
        break;
    case Qt::Key_Left:
        if (panelShown && page > 0) PageControl1->setActivePageIndex(page - 1);
        break;
    case Qt::Key_Right:
        // Stops at page 4 or at the last page, whichever comes first. With six pages the limit is
        // 4, with three it is 2. The test for 0 covers a panel with no active page.
        if (panelShown && page >= 0 && page < qMin(kLibraryPage, PageControl1->count() - 1))
            PageControl1->setActivePageIndex(page + 1);
        break;
    case Qt::Key_Up:
        Seuraava1Click();
        break;
    case Qt::Key_Down:
        Edellinen1Click();
        break;
    default:
        break;
    }
}

void TMainForm::insertPanelItem(int key) {
    const int n = panelItemOfKey(key);
    const int page = PageControl1->activePageIndex();
    // Leaves before anything is inserted for other keys, for no active page, and from the library
    // page on.
    if (n == 0 || page < 0 || page >= kLibraryPage) return;
    // On page 0 Alt+S runs InsertPresetTag(2); on page 2 Alt+D runs InsertTemplate(2, 3).
    if (page == 0) InsertPresetTag(n);
    else InsertTemplate(page, n);
}

void TMainForm::recordCaret(int key) {
    const int start = ColorMemo1->selStart();
    // Works out where the key will leave the caret, taking it for one typed character: from 10 a
    // letter records 11, Backspace 9 and Delete 10.
    int recorded = start + 1;
    if (key == Qt::Key_Backspace) recorded = start - 1;
    else if (key == Qt::Key_Delete) recorded = start;
    PageCaretPos[currentTab()] = recorded;
}

// The position shown at key down is read again here, once the key has had its effect.
void TMainForm::ColorMemo1KeyUp(int, Qt::KeyboardModifiers) { StatusPanel1->setText(caretPositionText()); }

// The pointer shape is set on the viewport, since that is the widget lying under the mouse in a
// text edit.
void TMainForm::ColorMemo1MouseDown() { ColorMemo1->viewport()->setCursor(Qt::IBeamCursor); }

void TMainForm::ColorMemo1MouseMove() {
    const bool selected = ColorMemo1->selLength() > 0;
    // The menu items and setCutCopyEnabled get the same state, so cut and copy agree wherever they
    // are offered.
    EditCutItem->setEnabled(selected);
    EditCopyItem->setEnabled(selected);
    setCutCopyEnabled(selected);
}

void TMainForm::ColorMemo1Exit() { ColorMemo1->viewport()->setCursor(Qt::ArrowCursor); }

void TMainForm::ColorMemo1Change() {
    if (Merkit) Merkit->hide();  // the pop-ups are made after the main window
    if (Varit) Varit->hide();
    ToolButton23->setEnabled(true);
    ToolButton4->setEnabled(true);
    ColorMemo1->viewport()->setCursor(Qt::IBeamCursor);
    setCaption(this, QStringLiteral("Tuvaro light - ") + TabSet1->tabText(currentTab()));
}

// Kept for each tab separately, and updated only when userScrolled is sent.
void TMainForm::ColorMemo1VScroll() { PageTopLine[currentTab()] = ColorMemo1->firstVisibleLine(); }

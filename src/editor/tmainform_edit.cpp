#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/widgets/imageindex.h"

namespace {

// The context menu's items pass no key: the same shortcut on two actions of one window is
// ambiguous to Qt, and neither would be triggered.
QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

QToolButton* editButton(QToolBar* bar, const char* name, const QString& hint, int image) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    const qsizetype cut = hint.indexOf(QLatin1Char('|'));
    b->setToolTip(hint.left(cut));
    b->setStatusTip(hint.mid(cut + 1));
    b->setText(b->toolTip());
    setImageIndex(b, image);
    bar->addWidget(b);
    return b;
}

// A clipboard that holds only a picture gives an empty text and counts as nothing to paste.
bool clipboardHasText() { return !QApplication::clipboard()->text().isEmpty(); }

// Each hint serves the matching button on both tool bars, in the form that editButton splits.
const QString kUndoHint = QStringLiteral("Kumoa|Peru viimeisin toimenpide");
const QString kCutHint = QStringLiteral("Leikkaa|Leikkaa alue");
const QString kCopyHint = QStringLiteral("Kopioi|Kopioi valittu alue leikepöydälle");
const QString kPasteHint = QStringLiteral("Liitä|Liitä dokumenttiin");

}  // namespace

void TMainForm::buildEditCommands() {
    buildEditMenu();
    buildEditPopup();
    buildEditButtons();
    connectEditCommands();
}

void TMainForm::buildEditMenu() {
    // Ctrl+E belongs to the File menu itself: it only brings the menu's states up to date.
    Tiedosto1->menuAction()->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    EditUndoItem = item(Muokkaa1, "EditUndoItem", QStringLiteral("&Kumoa"), QKeySequence(QStringLiteral("Ctrl+Z")));
    Muokkaa1->addSeparator();
    EditCutItem = item(Muokkaa1, "EditCutItem", QStringLiteral("&Leikkaa"), QKeySequence(QStringLiteral("Ctrl+X")));
    EditCopyItem = item(Muokkaa1, "EditCopyItem", QStringLiteral("K&opioi"), QKeySequence(QStringLiteral("Ctrl+C")));
    EditPasteItem = item(Muokkaa1, "EditPasteItem", QStringLiteral("L&iitä"), QKeySequence(QStringLiteral("Ctrl+V")));
    Muokkaa1->addSeparator();
    Poista1 = item(Muokkaa1, "Poista1", QStringLiteral("&Poista"), QKeySequence(QStringLiteral("Ctrl+Del")));
    Valitsekaikki1 = item(Muokkaa1, "Valitsekaikki1", QStringLiteral("&Valitse kaikki"), QKeySequence(QStringLiteral("Ctrl+A")));
}

void TMainForm::buildEditPopup() {
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Kumoa1 = item(PopupMenu3, "Kumoa1", QStringLiteral("&Kumoa"));
    PopupMenu3->addSeparator();
    Leikkaa1 = item(PopupMenu3, "Leikkaa1", QStringLiteral("&Leikkaa"));
    Kopioi1 = item(PopupMenu3, "Kopioi1", QStringLiteral("&Kopioi"));
    iit1 = item(PopupMenu3, "iit1", QStringLiteral("&Liitä"));
    PopupMenu3->addSeparator();
    Poista2 = item(PopupMenu3, "Poista2", QStringLiteral("&Poista"));
    Valitsekaikki2 = item(PopupMenu3, "Valitsekaikki2", QStringLiteral("&Valitse kaikki"));
    ColorMemo1->setContextMenuPolicy(Qt::CustomContextMenu);
    keepHandler(connect(ColorMemo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu3->popup(ColorMemo1->mapToGlobal(p)); }));
}

void TMainForm::buildEditButtons() {
    ToolButton7 = editButton(ToolBar1, "ToolButton7", kUndoHint, 5);
    ToolButton8 = editButton(ToolBar1, "ToolButton8", kCutHint, 6);
    ToolButton9 = editButton(ToolBar1, "ToolButton9", kCopyHint, 7);
    ToolButton10 = editButton(ToolBar1, "ToolButton10", kPasteHint, 8);
    ToolButton26 = editButton(ToolBar2, "ToolButton26", kUndoHint, 6);
    ToolButton27 = editButton(ToolBar2, "ToolButton27", kCutHint, 7);
    ToolButton28 = editButton(ToolBar2, "ToolButton28", kCopyHint, 8);
    ToolButton29 = editButton(ToolBar2, "ToolButton29", kPasteHint, 9);
    setCutCopyEnabled(false);
}

void TMainForm::connectEditCommands() {
    // Both menus bring their items up to date just before they appear.
    connectGuarded(Muokkaa1, &QMenu::aboutToShow, this, &TMainForm::EditMenuClick);
    connectGuarded(PopupMenu3, &QMenu::aboutToShow, this, &TMainForm::PopupMenu3Popup);
    // From here each command joins its menu item and its context item to one handler; the loops
    // over buttons below do the same for the two tool bars.
    for (QAction* a : {EditUndoItem, Kumoa1}) connectGuarded(a, &QAction::triggered, this, &TMainForm::EditUndoItemClick);
    for (QAction* a : {EditCutItem, Leikkaa1}) connectGuarded(a, &QAction::triggered, this, &TMainForm::EditCutClick);
    for (QAction* a : {EditCopyItem, Kopioi1}) connectGuarded(a, &QAction::triggered, this, &TMainForm::EditCopyClick);
    for (QAction* a : {EditPasteItem, iit1}) connectGuarded(a, &QAction::triggered, this, &TMainForm::EditPasteClick);
    for (QAction* a : {Poista1, Poista2}) connectGuarded(a, &QAction::triggered, this, &TMainForm::Poista1Click);
    for (QAction* a : {Valitsekaikki1, Valitsekaikki2})
        connectGuarded(a, &QAction::triggered, this, &TMainForm::Valitsekaikki1Click);
    for (QToolButton* b : {ToolButton7, ToolButton26}) connectGuarded(b, &QToolButton::clicked, this, &TMainForm::EditUndoItemClick);
    for (QToolButton* b : {ToolButton8, ToolButton27}) connectGuarded(b, &QToolButton::clicked, this, &TMainForm::EditCutClick);
    for (QToolButton* b : {ToolButton9, ToolButton28}) connectGuarded(b, &QToolButton::clicked, this, &TMainForm::EditCopyClick);
    for (QToolButton* b : {ToolButton10, ToolButton29}) connectGuarded(b, &QToolButton::clicked, this, &TMainForm::EditPasteClick);
}

// Covers only the four tool buttons; the menu items are set separately by the callers that need
// it.
void TMainForm::setCutCopyEnabled(bool enabled) {
    for (QToolButton* b : {ToolButton8, ToolButton27, ToolButton9, ToolButton28}) b->setEnabled(enabled);
}

void TMainForm::EditMenuClick() { UpdateEditMenu(); }

void TMainForm::UpdateEditMenu() {
    // Everything is enabled first and the exceptions are taken out after. Without this reset, an
    // item disabled at one opening would stay grey at the next.
    for (QAction* a : Muokkaa1->actions()) a->setEnabled(true);
    setCutCopyEnabled(true);
    // Cut and copy need a selection, in the menu and on the tool bars alike. Poista1 stays
    // enabled, as its handler ignores an empty selection.
    if (ColorMemo1->selLength() == 0) {
        EditCutItem->setEnabled(false);
        EditCopyItem->setEnabled(false);
        setCutCopyEnabled(false);
    }
    if (!clipboardHasText()) EditPasteItem->setEnabled(false);
}

void TMainForm::PopupMenu3Popup() {
    const bool selected = ColorMemo1->selLength() > 0;
    // Only these three depend on the selection. Undo and paste stay enabled and do their own
    // checks when chosen.
    for (QAction* a : {Leikkaa1, Kopioi1, Poista2}) a->setEnabled(selected);
}

// The edit commands change the text for the user: the page counts as modified, so the change is
// never lost at exit without a question.
void TMainForm::EditUndoItemClick() {
    // Without this test, undo with an empty history would mark an unchanged page as modified.
    if (!ColorMemo1->document()->isUndoAvailable()) return;
    ColorMemo1->undo();
    markUserEdit();
}

void TMainForm::EditCutClick() {
    // Cutting nothing changes no text, so the page must not be marked.
    if (ColorMemo1->selLength() == 0) return;
    ColorMemo1->cut();
    markUserEdit();
}

// Copying leaves the text as it is, so there is no markUserEdit() here.
void TMainForm::EditCopyClick() { ColorMemo1->copy(); }

void TMainForm::EditPasteClick() {
    // The same test that UpdateEditMenu uses, repeated because the buttons and the context menu do
    // not pass through it.
    if (!clipboardHasText()) return;
    ColorMemo1->paste();
    markUserEdit();
}

void TMainForm::Poista1Click() {
    if (ColorMemo1->selLength() == 0) return;
    // Replacing the selection with an empty string deletes it and, unlike cut, leaves the
    // clipboard alone.
    ColorMemo1->setSelText(QString());
    markUserEdit();
}

void TMainForm::Valitsekaikki1Click() {
    ColorMemo1->selectAll();
    // There is now a selection, so the buttons are enabled at once and need not wait for the Edit
    // menu to open.
    setCutCopyEnabled(true);
}

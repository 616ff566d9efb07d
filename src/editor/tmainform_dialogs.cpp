#include <QHBoxLayout>
#include <QToolBar>

#include "dialogs/thakutiedot.h"
#include "dialogs/tmerkit.h"
#include "dialogs/tposti.h"
#include "dialogs/tprojekti.h"
#include "dialogs/trgblaskuri.h"
#include "dialogs/tvarit.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/dialogs/prompts.h"
#include "settings/tasetukset.h"

namespace {

// Qt takes an action out of the menu before inserting it again, so the item moves and is not
// doubled. With a null before, as for an empty menu, it stays where it was.
QAction* itemFirst(QMenu* menu, QAction* item, QAction* before) {
    if (before) menu->insertAction(before, item);
    return item;
}

}  // namespace

void TMainForm::buildDialogEntries() {
    QAction* firstInsert = Lisaa1->actions().value(0);
    Lishakutiedot1 = itemFirst(Lisaa1, addMenuItem(Lisaa1, "Lishakutiedot1", "&Hakutiedot", QKeySequence("Ctrl+M")), firstInsert);
    Shkposti1 = itemFirst(Lisaa1, addMenuItem(Lisaa1, "Shkposti1", "&Sähköposti", QKeySequence("Ctrl+T")), firstInsert);
    RGBsekoitin1 = addMenuItem(Tyokalut1, "RGBsekoitin1", "&RGB-laskuri", QKeySequence("Ctrl+L"));
    ToolButton13 = addToolButton(ToolBar1, "ToolButton13", "Projekti-ikkuna|Näytä projekti-ikkuna", 14);
    ToolButton14 = addToolButton(ToolBar1, "ToolButton14", "RGB-laskuri|RGB-laskuri", 16);
    ToolButton15 = addToolButton(ToolBar1, "ToolButton15", "Hakutiedot|Lisää dokumenttiin hakutiedot", 17);
    ToolButton32 = addToolButton(ToolBar2, "ToolButton32", "Projekti-ikkuna|Näytä projekti-ikkuna", 14);
    ToolButton33 = addToolButton(ToolBar2, "ToolButton33", "RGB-laskuri|RGB-laskuri", 15);
    ToolButton34 = addToolButton(ToolBar2, "ToolButton34", "Hakutiedot|Lisää dokumenttiin hakutiedot", 18);
    buildTagBarPalettes();

    connectGuarded(Projektipuu1, &QAction::triggered, this, &TMainForm::Projektipuu1Click);
    connectGuarded(ToolButton13, &QToolButton::clicked, this, &TMainForm::Projektipuu1Click);
    connectGuarded(ToolButton32, &QToolButton::clicked, this, &TMainForm::Projektipuu1Click);
    connectGuarded(RGBsekoitin1, &QAction::triggered, this, &TMainForm::RGBsekoitin1Click);
    connectGuarded(ToolButton14, &QToolButton::clicked, this, &TMainForm::RGBsekoitin1Click);
    connectGuarded(ToolButton33, &QToolButton::clicked, this, &TMainForm::RGBsekoitin1Click);
    connectGuarded(Lishakutiedot1, &QAction::triggered, this, &TMainForm::Lishakutiedot1Click);
    connectGuarded(ToolButton15, &QToolButton::clicked, this, &TMainForm::Lishakutiedot1Click);
    connectGuarded(ToolButton34, &QToolButton::clicked, this, &TMainForm::Lishakutiedot1Click);
    connectGuarded(Shkposti1, &QAction::triggered, this, &TMainForm::Shkposti1Click);
    connectGuarded(PopupMenu8, &QMenu::aboutToShow, this, &TMainForm::PopupMenu8Popup);
    connectGuarded(ToolButton49, &QToolButton::clicked, this, &TMainForm::ToolButton49Click);
    connectGuarded(PopupMenu10, &QMenu::aboutToShow, this, &TMainForm::PopupMenu10Popup);
    connectGuarded(ToolButton66, &QToolButton::clicked, this, &TMainForm::ToolButton66Click);
}

// The entity and colour buttons with their read-outs, at the end of the tag bar's second row.
void TMainForm::buildTagBarPalettes() {
    QToolBar* bar = ToolBar3Row2;
    // The menu parameter is a reference to the form's own pointer, so one call fills PopupMenu8 or
    // PopupMenu10 and returns the button. The hint is split at the first bar: tool tip before it,
    // status tip after it.
    auto dropDown = [bar](const char* name, QMenu*& menu, const char* menuName, const QString& hint) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
        b->setStatusTip(hint.section(QLatin1Char('|'), 1));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);  // the focus stays in the editor
        menu = new QMenu(b);
        menu->setObjectName(QLatin1String(menuName));
        b->setMenu(menu);
        // Splits the button in two: the main part emits clicked and inserts, the arrow opens the
        // menu and so brings up the palette.
        b->setPopupMode(QToolButton::MenuButtonPopup);
        b->setFixedHeight(23);
        bar->addWidget(b);
        return b;
    };
    ToolButton49 = dropDown("ToolButton49", PopupMenu8, "PopupMenu8", QStringLiteral("Lisää entiteetti|Lisää entiteetti"));
    ToolButton49->setText(QStringLiteral("ä"));
    Panel18 = new QLabel(bar);
    Panel18->setObjectName(QStringLiteral("Panel18"));
    Panel18->setFixedWidth(14);
    // QLabel reads an ampersand as a mnemonic mark only when it has a buddy; without one, both
    // characters would show.
    Panel18->setBuddy(ToolButton49);  // "&&" shows one ampersand
    bar->addWidget(Panel18);
    ToolButton66 = dropDown("ToolButton66", PopupMenu10, "PopupMenu10", QStringLiteral("Lisää väri|Lisää väri"));
    ToolButton66->setText(QStringLiteral("#"));
    Panel23 = new QWidget(bar);
    Panel23->setObjectName(QStringLiteral("Panel23"));
    Panel23->setFixedWidth(100);
    auto* h = new QHBoxLayout(Panel23);
    h->setContentsMargins(2, 0, 0, 0);
    Label147 = new QLabel(Panel23);
    Label147->setObjectName(QStringLiteral("Label147"));
    h->addWidget(Label147);
    bar->addWidget(Panel23);
}

// An edit in place: the view stays where it was and the edit can be undone.
void TMainForm::InsertDialogText(const QString& text) {
    // Worked out before setSelText(), which ends the selection. Empty text with no selection
    // changes nothing and leaves the flag alone; empty text over five selected characters deletes
    // them and counts as a change.
    const bool changes = !text.isEmpty() || ColorMemo1->selLength() != 0;
    ColorMemo1->setSelText(text);
    if (changes) Pages[currentTab()].Modified = true;
}

void TMainForm::InsertDialogText(int start, int length, const QString& text) {
    ColorMemo1->setSelStart(start);
    ColorMemo1->setSelLength(length);
    InsertDialogText(text);
}

void TMainForm::Projektipuu1Click() {
    // The window's visibility decides the direction of the toggle; the menu's check mark and the
    // text in Asetukset follow it.
    if (Projekti->isVisible()) {
        Projekti->setOnTop(false);
        Projekti->hide();
        Projektipuu1->setChecked(false);
        Asetukset->Label4->setText(QStringLiteral("Projekti-ikkuna pois"));
        return;
    }
    clickIfEnabled(Projekti->SpeedButton1, [] { Projekti->SpeedButton1Click(); });
    Projekti->setOnTop(true);
    Projekti->show();
    // Set by hand, since the two tool buttons also lead here and do not touch the menu item's
    // mark.
    Projektipuu1->setChecked(true);
    Asetukset->Label4->setText(QStringLiteral("Projekti-ikkuna päällä"));
}

void TMainForm::RGBsekoitin1Click() {
    // The calculator starts from white at each opening unless CheckBox1 of Projekti is ticked;
    // then it keeps its last colour.
    if (!Projekti->CheckBox1->isChecked()) RGBlaskuri->ResetToWhite();
    // Qt applies a change of modality only to a hidden window, so one that is still open is hidden
    // first.
    RGBlaskuri->hide();
    execModal(RGBlaskuri);
}

void TMainForm::Lishakutiedot1Click() { execModal(Hakutiedot); }

void TMainForm::Shkposti1Click() { execModal(Posti); }

// Fixed offsets from the window's corner found the buttons only on a one-row tag bar under
// tool bars of fixed heights; there they put the palette's corner at its button's bottom-left.
void TMainForm::placePalette(QWidget* palette, QWidget* button) {
    palette->move(button->mapToGlobal(QPoint(0, button->height())));
    palette->show();
}

// The drop-down menus have no items: their opening only shows the palette.
void TMainForm::PopupMenu8Popup() {
    placePalette(Merkit, ToolButton49);
    postCall(PopupMenu8, [this] { PopupMenu8->close(); });
}

void TMainForm::PopupMenu10Popup() {
    placePalette(Varit, ToolButton66);
    postCall(PopupMenu10, [this] { PopupMenu10->close(); });
}

void TMainForm::ToolButton49Click() {
    // Runs the palette's own click handler, so the button repeats the palette's current choice
    // without opening it.
    Merkit->ListView1Click();
    StatusPanel0->setText(QStringLiteral("Lisää merkki: ") + Merkit->currentCharacter());
}

void TMainForm::ToolButton66Click() {
    // The read-out is itself the source: the label's text goes into the document exactly as shown.
    InsertDialogText(Label147->text());
    StatusPanel0->setText(QStringLiteral("Lisää väri: ") + Label147->text());
}

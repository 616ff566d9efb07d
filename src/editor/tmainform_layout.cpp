#include "editor/tmainform.h"

#include <QStyle>

#include "dialogs/tmerkit.h"
#include "dialogs/tvarit.h"
#include "platform/widgets/docking.h"
#include "platform/text/errors.h"
#include "platform/widgets/eventhook.h"

namespace {

QWidget* panel(QWidget* parent, const QString& name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// Splits the hint at its first '|': "Suurenna|Näytä hakemistopuu" gives the tool tip "Suurenna"
// and the status tip "Näytä hakemistopuu". A hint without a bar goes whole to both.
void setHint(QWidget* w, const QString& hint) {
    const int bar = int(hint.indexOf(QLatin1Char('|')));
    w->setToolTip(bar < 0 ? hint : hint.left(bar));
    w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// A hidden panel gets no resize events from its children, so its docking may lag behind a size set meanwhile.
void arrangeDocked(QWidget* host) {
    // children() lists direct children of every kind, so the cast picks out the docking objects;
    // one that belongs to a nested panel is not reached from here.
    for (QObject* o : host->children())
        if (auto* d = dynamic_cast<TDocking*>(o)) d->arrange();
}

// Holds non-ASCII letters in a plain char string, so its users decode it with QString::fromUtf8.
const char* const kSplitterHint = "Suurenna/pienennä|Muuta tiedostonhallinnan kokoa";

}  // namespace

void TMainForm::buildLayout() {
    // Must come first: the handler wiring and the direct calls at the end dereference Splitter2,
    // Combo and FilterComboBox1, which are created here.
    buildFileManagerParts();
    dockMainRegions();
    setHint(BitBtn1, QStringLiteral("Pienennä|Pienennä tiedostonhallintaikkuna"));
    setHint(BitBtn2, QStringLiteral("Suurenna|Suurenna tiedostonhallintaikkuna"));
    setHint(BitBtn3, QStringLiteral("Pienennä|Piilota hakemistopuu"));
    setHint(BitBtn4, QStringLiteral("Suurenna|Näytä hakemistopuu"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BitBtn4->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // The buttons are placed by hand and overlap docked parts, so they are lifted above their
    // siblings.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) b->raise();
    connectLayoutHandlers();
    // The buttons start where the design puts them: on their splitters.
    Splitter2Moved();
    // Each of the three handlers sets one coordinate and keeps the other: Splitter2Moved the y of
    // BitBtn3 and BitBtn4, this one the x of all four, Panel7Resize the y of BitBtn1 and BitBtn2.
    // Leaving one out leaves a start position half set.
    Splitter1Moved();
    Panel7Resize();
}

// Regions of the main window, with their design sizes.
void TMainForm::dockMainRegions() {
    auto* docking = new TDocking(centralWidget());
    Panel2->resize(800, 44);
    // Only the width is a design size; the present height is passed through unchanged.
    Panel1->resize(230, Panel1->height());
    // A drag can narrow the panel to one pixel but not to nothing; a full collapse is done by
    // hiding it in BitBtn1Click.
    Panel1->setMinimumWidth(1);
    Splitter1->resize(8, Splitter1->height());
    PageControl1->setMinimumWidth(100);
    PageControl1->resize(160, PageControl1->height());
    Splitter3->resize(3, Splitter3->height());
    docking->dock(Panel2, Dock::Top);
    docking->dock(Panel8, Dock::Top, true);
    docking->dock(Panel15, Dock::Top);
    docking->dock(Panel1, Dock::Left);
    // Each splitter is docked right after the panel it sizes and on the same edge, so it ends up
    // between that panel and Panel7.
    docking->dock(Splitter1, Dock::Left);
    docking->dock(PageControl1, Dock::Right);
    docking->dock(Splitter3, Dock::Right);
    docking->dock(Panel7, Dock::Client);
    Splitter1->setControls(Panel1, Panel7);
    Splitter3->setControls(PageControl1, Panel7);
    setHint(Splitter1, QString::fromUtf8(kSplitterHint));
    StatusBar1->setFixedHeight(19);
}

// The parts of the file manager that the layout rules move; the file manager fills them.
void TMainForm::buildFileManagerParts() {
    auto* docking = new TDocking(Panel1);
    Panel3 = panel(Panel1, QStringLiteral("Panel3"));
    Panel3->setMinimumHeight(1);
    Panel3->resize(Panel3->width(), 158);
    Panel5 = panel(Panel3, QStringLiteral("Panel5"));
    Panel5->setToolTip(QStringLiteral("Valitse asema"));
    Panel5->resize(Panel5->width(), 22);
    Combo = new SystemComboBox(Panel5);
    Combo->setObjectName(QStringLiteral("Combo"));
    setHint(Combo, QStringLiteral("Valitse polku|Valitse polku"));
    Combo->resize(225, 22);
    (new TDocking(Panel3))->dock(Panel5, Dock::Top);

    Splitter2 = new TSplitter(Dock::Top, Panel1);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->resize(Splitter2->width(), 9);
    setHint(Splitter2, QString::fromUtf8(kSplitterHint));
    Panel4 = panel(Panel1, QStringLiteral("Panel4"));
    Panel6 = panel(Panel4, QStringLiteral("Panel6"));
    Panel6->resize(Panel6->width(), 23);
    FilterComboBox1 = new QComboBox(Panel6);
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    setHint(FilterComboBox1, QStringLiteral("Valitse tiedostotyyppi|Valitse tiedostotyyppi"));
    FilterComboBox1->resize(225, 22);
    (new TDocking(Panel4))->dock(Panel6, Dock::Top);

    // The same pattern as in the main window, turned upright: Panel3 on top, its splitter beneath,
    // and Panel4 taking what is left.
    docking->dock(Panel3, Dock::Top);
    docking->dock(Splitter2, Dock::Top);
    docking->dock(Panel4, Dock::Client);
    Splitter2->setControls(Panel3, Panel4);
}

void TMainForm::connectLayoutHandlers() {
    connectGuarded(Splitter1, &TSplitter::Moved, this, &TMainForm::Splitter1Moved);
    connectGuarded(Splitter2, &TSplitter::Moved, this, &TMainForm::Splitter2Moved);
    connectGuarded(BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
    connectGuarded(BitBtn2, &QPushButton::clicked, this, &TMainForm::BitBtn2Click);
    connectGuarded(BitBtn3, &QPushButton::clicked, this, &TMainForm::BitBtn3Click);
    connectGuarded(BitBtn4, &QPushButton::clicked, this, &TMainForm::BitBtn4Click);
    // Widgets have no signal for a resize, so these two are hooked as events.
    onEvent(Panel7, QEvent::Resize, this, [this] { Panel7Resize(); });
    onEvent(this, QEvent::Resize, this, [this] { FormResize(); });
}

// Splitter1's left edge in the main window; Panel1 begins at the window's left edge.
int TMainForm::splitter1Left() const { return Splitter1->mapTo(this, QPoint(0, 0)).x(); }

int TMainForm::panel7Top() const { return Panel7->mapTo(this, QPoint(0, 0)).y(); }

// Leaves two pixels of the panel free: at the design width of 230 both boxes become 228 wide,
// which replaces the 225 they were made with.
void TMainForm::fitPathBoxes() {
    Combo->resize(Panel1->width() - 2, Combo->height());
    FilterComboBox1->resize(Panel1->width() - 2, FilterComboBox1->height());
}

void TMainForm::Splitter1Moved() {
    fitPathBoxes();
    BitBtn1->move(splitter1Left(), BitBtn1->y());
    BitBtn2->move(splitter1Left(), BitBtn2->y());
    // The tree's buttons end at the panel's right edge, also while the panel is collapsed.
    BitBtn3->move(Panel1->width() - 44, BitBtn3->y());
    BitBtn4->move(Panel1->width() - 44, BitBtn4->y());
}

void TMainForm::Splitter2Moved() {
    // Runs before the buttons are placed, because the lines below read Splitter2's y and need it
    // up to date.
    arrangeDocked(Panel1);
    // One pixel below the splitter's top edge: with Panel3 at its design height of 158 the
    // splitter lies at 158 and the buttons at 159.
    BitBtn3->move(BitBtn3->x(), Splitter2->y() + 1);
    BitBtn4->move(BitBtn4->x(), Splitter2->y() + 1);
}

void TMainForm::Panel7Resize() {
    // Only y follows Panel7 here; x belongs to Splitter1Moved and the two collapse handlers.
    BitBtn1->move(BitBtn1->x(), panel7Top());
    BitBtn2->move(BitBtn2->x(), panel7Top());
}

void TMainForm::FormResize() {
    // Needs Edit1 and Panel22, so buildPreviewPage must have run before a resize event gets here.
    fitAddressBox();
    // The two insertion pop-ups float at their buttons; a resize would leave them astray.
    if (Merkit) Merkit->hide();
    // Either pop-up pointer may be null, and a resize then simply passes it by.
    if (Varit) Varit->hide();
}

void TMainForm::BitBtn1Click() {
    // Hidden before the buttons are moved, so that splitter1Left() gives the splitter's place with
    // the panel collapsed.
    Panel1->hide();
    BitBtn1->move(splitter1Left(), BitBtn1->y());
    BitBtn2->move(splitter1Left(), BitBtn2->y());
    BitBtn1->hide();
    BitBtn2->show();
    fitAddressBox();
}

void TMainForm::BitBtn2Click() {
    BitBtn1->show();
    Panel1->show();
    BitBtn2->hide();
    fitPathBoxes();
    // Only BitBtn1 needs placing: BitBtn2 has just been hidden, and BitBtn1Click moves it again
    // before showing it.
    BitBtn1->move(splitter1Left(), BitBtn1->y());
    fitAddressBox();
}

void TMainForm::BitBtn3Click() {
    // Without Panel3 the splitter goes to the top of Panel1; both buttons are then placed from its
    // new y, so the one shown next is already in position.
    Panel3->hide();
    BitBtn3->move(BitBtn3->x(), Splitter2->y() + 1);
    BitBtn4->move(BitBtn4->x(), Splitter2->y() + 1);
    BitBtn3->hide();
    BitBtn4->show();
}

void TMainForm::BitBtn4Click() {
    BitBtn3->show();
    Panel3->show();
    BitBtn4->hide();
    // Read after Panel3 is shown again, when the splitter has gone back down below it.
    BitBtn3->move(BitBtn3->x(), Splitter2->y() + 1);
}

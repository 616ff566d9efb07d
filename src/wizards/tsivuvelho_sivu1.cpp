#include "wizards/tsivuvelho_sivu1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/text/errors.h"
#include "platform/widgets/icons.h"
#include "platform/dialogs/prompts.h"
#include "wizards/tpolku.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/wizardframe.h"

TSivuvelho_sivu1* Sivuvelho_sivu1 = nullptr;

TSivuvelho_sivu1::TSivuvelho_sivu1(QWidget* parent)
    : TForm(QStringLiteral("Sivuvelho_sivu1"), QStringLiteral("Ohjattu sivun luominen : Kehykset"), parent) {
    const WizardFrame f = buildWizardFrame(
        this, QStringLiteral("Sivuvelhon ohjatulla sivunluomistoiminnolla voit luoda itsellesi kotisivun helposti. "
                             "Kun olet luonut sivuvelholla sivun, voit jatkaa sen muokkaamista editorissa. Valitse "
                             "ensin allaolevista kehyksistä sopiva ja senjälkeen hakemisto johon haluat kotisivun "
                             "luotavan. Kun olet suorittanut haluamasi määrittelyt kussakin osiossa, paina seuraava "
                             "nappia jolla siirryt seuraavaan osioon."));
    auto* v = new QVBoxLayout(f.area);
    auto* layouts = new QGroupBox(QStringLiteral("Kehysmallit"), f.area);
    auto* lh = new QHBoxLayout(layouts);
    auto* group = new QButtonGroup(this);
    SpeedButton1 = groupButton(layouts, group, QStringLiteral("SpeedButton1"), QStringLiteral("[ ]"),
                               QStringLiteral("Ei kehyksiä"), QStringLiteral("layout-noframes"));
    SpeedButton2 = groupButton(layouts, group, QStringLiteral("SpeedButton2"), QStringLiteral("[|]"),
                               QStringLiteral("Kehykset 1"), QStringLiteral("layout-frames1"));
    SpeedButton3 = groupButton(layouts, group, QStringLiteral("SpeedButton3"), QStringLiteral("[-]"),
                               QStringLiteral("Kehykset 2"), QStringLiteral("layout-frames2"));
    SpeedButton4 = groupButton(layouts, group, QStringLiteral("SpeedButton4"), QStringLiteral("[T]"),
                               QStringLiteral("Kehykset 3"), QStringLiteral("layout-frames3"));
    SpeedButton1->setChecked(true);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) lh->addWidget(b);
    CheckBox1 = new QCheckBox(QStringLiteral("Kehykset näkyvissä"), layouts);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    lh->addWidget(CheckBox1);
    v->addWidget(layouts);

    auto* pathBox = new QGroupBox(QStringLiteral("Polku"), f.area);
    auto* ph = new QHBoxLayout(pathBox);
    Edit1 = new TEdit(pathBox);  // empty: no folder is chosen until the user picks one
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->holdPaths();
    Edit1->setFocusPolicy(Qt::ClickFocus);
    SpeedButton9 = new QToolButton(pathBox);
    SpeedButton9->setObjectName(QStringLiteral("SpeedButton9"));
    SpeedButton9->setText(QStringLiteral("..."));
    SpeedButton9->setToolTip(QStringLiteral("Valitse polku kotisivuillesi"));
    setGlyph(SpeedButton9, QStringLiteral("document-open-folder"));
    ph->addWidget(Edit1, 1);
    ph->addWidget(SpeedButton9);
    v->addWidget(pathBox);

    Button3 = f.left;
    Button2 = f.middle;
    Button1 = f.right;
    fitWizardFrame(this);

    connectGuarded(SpeedButton9, &QToolButton::clicked, this, &TSivuvelho_sivu1::SpeedButton9Click);
    connectGuarded(Button3, &QPushButton::clicked, this, &TSivuvelho_sivu1::Button3Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &TSivuvelho_sivu1::Button2Click);
    connectGuarded(Button1, &QPushButton::clicked, this, &TSivuvelho_sivu1::Button1Click);
}

// Reads the buttons afresh on each call, so no stored copy can fall out of step. NoFrames is the
// fallback: SpeedButton1 is not tested, and the result is the same if no button is down.
FrameLayout TSivuvelho_sivu1::frameLayout() const {
    if (SpeedButton2->isChecked()) return FrameLayout::Frames1;
    if (SpeedButton3->isChecked()) return FrameLayout::Frames2;
    if (SpeedButton4->isChecked()) return FrameLayout::Frames3;
    return FrameLayout::NoFrames;
}

void TSivuvelho_sivu1::SpeedButton9Click() { openFolderChooser(); }

void TSivuvelho_sivu1::openFolderChooser() {
    Polku->showStartFolder();
    execModal(Polku);
}

void TSivuvelho_sivu1::Button3Click() {
    close();
    showCentred(Sivuvelho);
}

void TSivuvelho_sivu1::Button2Click() {
    if (Edit1->text().isEmpty()) {
        openFolderChooser();
        return;
    }
    hide();
    if (frameLayout() == FrameLayout::NoFrames) showCentred(Sivuvelho_sivu3);
    else showCentred(Sivuvelho_sivu2);
}

void TSivuvelho_sivu1::Button1Click() { close(); }

#include "wizards/tsivuvelho.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/widgets/controlcolour.h"
#include "platform/text/errors.h"
#include "platform/dialogs/promptowner.h"
#include "wizards/htmlcolor.h"
#include "wizards/tintkuva.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"
#include "wizards/wizardframe.h"

TSivuvelho* Sivuvelho = nullptr;

TSivuvelho::TSivuvelho(QWidget* parent) : TForm(QStringLiteral("Sivuvelho"), QStringLiteral("Sivuvelho"), parent) {
    const WizardFrame f = buildWizardFrame(
        this, QStringLiteral("Sivuvelhon ohjatuilla toiminnoilla voit luoda helposti kotisivuja, taulukoita tai "
                             "interaktiivisia kuvia. Valitse allaolevista vaihtoehdoista jokin ja paina "
                             "seuraava-nappia. Velhon osiot neuvovat sinua eteenpäin ohjatun toiminnon käytössä."));
    auto* box = new QGroupBox(QStringLiteral("Ohjatut toiminnot"), f.area);
    auto* grid = new QGridLayout(box);
    m_choice = new QButtonGroup(this);
    SpeedButton1 = groupButton(box, m_choice, QStringLiteral("SpeedButton1"), QStringLiteral("Sivu"), QString(),
                               QStringLiteral("text-html"));
    SpeedButton2 = groupButton(box, m_choice, QStringLiteral("SpeedButton2"), QStringLiteral("Taulukko"), QString(),
                               QStringLiteral("insert-table"));
    SpeedButton3 = groupButton(box, m_choice, QStringLiteral("SpeedButton3"), QStringLiteral("Kuva"), QString(),
                               QStringLiteral("insert-image"));
    SpeedButton1->setChecked(true);
    const QStringList labels{QStringLiteral("Ohjattu sivu luominen"), QStringLiteral("Taulukon luominen"),
                             QStringLiteral("Kuvakartoitin")};
    int column = 0;
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3}) {
        grid->addWidget(b, 0, column, Qt::AlignHCenter);
        grid->addWidget(new QLabel(labels[column], box), 1, column, Qt::AlignHCenter);
        ++column;
    }
    (new QVBoxLayout(f.area))->addWidget(box);
    Edellinen = f.left;
    Edellinen->setObjectName(QStringLiteral("Edellinen"));
    Edellinen->setEnabled(false);
    Seuraava = f.middle;
    Seuraava->setObjectName(QStringLiteral("Seuraava"));
    Button1 = f.right;
    Button1->setObjectName(QStringLiteral("Button1"));
    fitWizardFrame(this);

    connectGuarded(Seuraava, &QPushButton::clicked, this, &TSivuvelho::SeuraavaClick);
    connectGuarded(Button1, &QPushButton::clicked, this, &TSivuvelho::Button1Click);
}

void TSivuvelho::SeuraavaClick() {
    if (SpeedButton1->isChecked()) {
        Sivuvelho_sivu5->Button3->setEnabled(true);
        Sivuvelho_sivu5->Button2->setEnabled(true);
        close();
        showCentred(Sivuvelho_sivu1);
    }
    if (SpeedButton2->isChecked()) {
        close();
        showCentred(Taulukkovelho);
    }
    if (SpeedButton3->isChecked()) {
        close();
        openWindow(intkuva);  // where the user left it, or where the settings put it
    }
    forgetRunValues();
}

// A new run starts without the last run's background picture and colours.
void TSivuvelho::forgetRunValues() {
    Sivuvelho_sivu4->OpenPictureDialog2.fileName.clear();
    convert::setControlColour(Sivuvelho_sivu3->Memo2, htmlcolor::clWindow);
    convert::setControlFontColour(Sivuvelho_sivu3->Memo2, htmlcolor::clWindowText);
}

void TSivuvelho::Button1Click() { close(); }

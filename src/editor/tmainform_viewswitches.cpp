#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "platform/text/errors.h"
#include "platform/dialogs/prompts.h"
#include "settings/tasetukset.h"

// The settings dialog's buttons do the switching; the F-keys only click them.
void TMainForm::buildViewSwitches() {
    Asetukset1 = addMenuItem(Tyokalut1, QStringLiteral("Asetukset1"), QStringLiteral("&Asetukset"));
    Asetukset1->setStatusTip(QStringLiteral("Editorin asetukset"));

    // Asetukset1 is the only action created in this method. The others are connected as they
    // stand, so they must be set up before it runs.
    connectGuarded(Asetukset1, &QAction::triggered, this, &TMainForm::Asetukset1Click);
    connectGuarded(Tykalupalkinasetukset1, &QAction::triggered, this, &TMainForm::Tykalupalkinasetukset1Click);
    connectGuarded(Projektiikkuna1, &QAction::triggered, this, &TMainForm::Projektiikkuna1Click);
    connectGuarded(Tiedostonhallinta1, &QAction::triggered, this, &TMainForm::Tiedostonhallinta1Click);
    connectGuarded(Tagipaneli1, &QAction::triggered, this, &TMainForm::Tagipaneli1Click);
    connectGuarded(Tilapaneli1, &QAction::triggered, this, &TMainForm::Tilapaneli1Click);
    connectGuarded(Fontinasetukset1, &QAction::triggered, this, &TMainForm::Fontinasetukset1Click);
    connectGuarded(Vri1, &QAction::triggered, this, &TMainForm::Vri1Click);
    connectGuarded(Projektinpivitys1, &QAction::triggered, this, &TMainForm::Projektinpivitys1Click);
}

void TMainForm::Asetukset1Click() { execModal(Asetukset); }

void TMainForm::Tykalupalkinasetukset1Click() {
    // The lambda captures nothing: Asetukset is not a member of this form but a shared pointer,
    // read when the click happens.
    clickIfEnabled(Asetukset->SpeedButton1, [] { Asetukset->SpeedButton1Click(); });
}

void TMainForm::Projektiikkuna1Click() {
    clickIfEnabled(Asetukset->SpeedButton12, [] { Asetukset->SpeedButton12Click(); });
}

void TMainForm::Tiedostonhallinta1Click() {
    clickIfEnabled(Asetukset->SpeedButton2, [] { Asetukset->SpeedButton2Click(); });
}

void TMainForm::Tagipaneli1Click() {
    clickIfEnabled(Asetukset->SpeedButton3, [] { Asetukset->SpeedButton3Click(); });
}

void TMainForm::Tilapaneli1Click() {
    clickIfEnabled(Asetukset->SpeedButton5, [] { Asetukset->SpeedButton5Click(); });
}

void TMainForm::Fontinasetukset1Click() {
    clickIfEnabled(Asetukset->SpeedButton6, [] { Asetukset->SpeedButton6Click(); });
}

void TMainForm::Vri1Click() {
    clickIfEnabled(Asetukset->SpeedButton7, [] { Asetukset->SpeedButton7Click(); });
}

void TMainForm::Projektinpivitys1Click() {
    // Unlike the handlers above, this one goes through the Projekti window.
    clickIfEnabled(Projekti->SpeedButton1, [] { Projekti->SpeedButton1Click(); });
}

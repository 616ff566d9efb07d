#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "platform/errors.h"
#include "settings/tasetukset.h"

void TAsetukset::SpeedButton2Click() {
    if (!MainForm->Panel1->isHidden()) {
        clickIfEnabled(MainForm->BitBtn1, [] { MainForm->BitBtn1Click(); });
        Label2->setText(QStringLiteral("Tiedostonhallinta pois"));
    } else {
        clickIfEnabled(MainForm->BitBtn2, [] { MainForm->BitBtn2Click(); });
        Label2->setText(QStringLiteral("Tiedostonhallinta päällä"));
    }
    MainForm->fitAddressBox();
}

// The main window docks the tag panel, so its splitter follows it by itself.
void TAsetukset::SpeedButton3Click() {
    const bool show = MainForm->PageControl1->isHidden();
    MainForm->PageControl1->setVisible(show);
    Label3->setText(show ? QStringLiteral("Tagipaneli päällä") : QStringLiteral("Tagipaneli pois"));
    MainForm->fitAddressBox();
}

// Until the project window has its show command, the switch shows or hides it directly.
void TAsetukset::SpeedButton4Click() {
    const bool show = !Projekti->isVisible();
    Projekti->setVisible(show);
    MainForm->Projektipuu1->setChecked(show);
    Label4->setText(show ? QStringLiteral("Projekti-ikkuna päällä") : QStringLiteral("Projekti-ikkuna pois"));
}

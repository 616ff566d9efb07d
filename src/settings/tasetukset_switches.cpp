#include "editor/tmainform.h"
#include "platform/errors.h"
#include "settings/tasetukset.h"

// The tool-bar switch: none, small, large, none; with both shown it does nothing.
void TAsetukset::SpeedButton1Click() {
    TMainForm* m = MainForm;
    const bool small = m->smallToolBarShown(), large = !m->Panel2->isHidden();
    if (!small && !large) {
        m->setSmallToolBarShown(true);
        m->Panel2->hide();
        Label1->setText(QStringLiteral("Pieni työkalupalkki"));
    } else if (small && !large) {
        m->Panel2->show();
        m->setSmallToolBarShown(false);
        Label1->setText(QStringLiteral("Suuri työkalupalkki"));
    } else if (!small && large) {
        m->setSmallToolBarShown(false);
        m->Panel2->hide();
        Label1->setText(QStringLiteral("ei työkalupalkkia"));
    }
}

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

// The project window's own show command does the work, its tick and Label4 included.
void TAsetukset::SpeedButton4Click() {
    clickIfEnabled(MainForm->Projektipuu1, [] { MainForm->Projektipuu1Click(); });
}

#include "dialogs/tesikatselu1.h"
#include "editor/tmainform.h"
#include "platform/text/errors.h"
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

void TAsetukset::SpeedButton12Click() {
    const bool show = MainForm->Panel15->isHidden();
    MainForm->Panel15->setVisible(show);
    Label14->setText(show ? QStringLiteral("Tagipalkki päällä") : QStringLiteral("Tagipalkki pois"));
}

void TAsetukset::SpeedButton5Click() {
    const bool show = MainForm->StatusBar1->isHidden();
    MainForm->StatusBar1->setVisible(show);
    Label5->setText(show ? QStringLiteral("Tilapaneli päällä") : QStringLiteral("Tilapaneli pois"));
}

// The label holds this switch's state; a caption it does not know leaves everything as it is.
void TAsetukset::SpeedButton11Click() {
    const QString on = QStringLiteral("Esikatselu avattaessa päällä");
    const QString off = QStringLiteral("Esikatselu avattaessa pois");
    const QString state = Label13->text();
    if (state == on) {
        Label13->setText(off);
        Esikatselu1->CheckBox1->setChecked(false);
    } else if (state == off || state == QStringLiteral("Esikatselu avattaessa päällä/pois")) {
        Label13->setText(on);
        Esikatselu1->CheckBox1->setChecked(true);
    }
}

// Only the line and the label change: the start screen follows at the next load.
void TAsetukset::SpeedButton8Click() {
    const QString line = settingsLines().line(35);
    if (line == QLatin1String("1")) {
        setLiveLine(35, QStringLiteral("0"));
        Label6->setText(QStringLiteral("Alkuruutu pois"));
    } else if (line == QLatin1String("0")) {
        setLiveLine(35, QStringLiteral("1"));
        Label6->setText(QStringLiteral("Alkuruutu päällä"));
    }
}

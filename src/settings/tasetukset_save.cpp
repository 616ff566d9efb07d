#include "settings/tasetukset.h"

#include "platform/errors.h"

// "Tallenna": collect the windows' state into the lines, write the file, load it again.
// Its errors are reported here, so that the close query that clicks it at exit still closes.
void TAsetukset::BitBtn3Click() {
    runGuarded([this] {
        PageControl1->setActivePageIndex(0);
        // A list that never came from the file (the first load failed) would overwrite it with nothing.
        if (m_loaded) {
            SettingsLines s = settingsLines();
            collectLines(s);
            setSettingsLines(s);
            settingsfile::write(SettingsPath, s);
        }
        BitBtn2Click();
    });
}

// "Palauta": the defaults to the file, then load them.
void TAsetukset::BitBtn5Click() {
    settingsfile::write(SettingsPath, SettingsLines(Memo2->lines()));
    BitBtn2Click();
}

void TAsetukset::collectLines(SettingsLines& s) const {
    const QStringList comments = settingsfile::commentLines();
    for (int i = 0; i < 3; ++i) s.setLine(474 + i, comments.value(i));
}

void TAsetukset::SpeedButton1Click() {}

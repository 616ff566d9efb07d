#include "settings/tasetukset.h"

#include "platform/errors.h"
#include "settings/ttagiedit.h"

// "Avaa": read the file and apply every setting to the windows.
void TAsetukset::BitBtn2Click() {
    readSettingsFile();
    Tagiedit->Memo1->setLines(Memo1->lines());
    finishLoad();
}

// A file that cannot be read is replaced by the defaults and read again; an error then ends the load.
void TAsetukset::readSettingsFile() {
    SettingsLines lines;
    try {
        lines = settingsfile::read(SettingsPath);
    } catch (const EError&) {
        settingsfile::write(SettingsPath, SettingsLines(Memo2->lines()));
        lines = settingsfile::read(SettingsPath);
    }
    setSettingsLines(lines);
    m_loaded = true;
}

void TAsetukset::finishLoad() { hide(); }

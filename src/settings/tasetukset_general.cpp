#include "dialogs/tesikatselu1.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/convert.h"
#include "settings/tasetukset.h"

// The editor takes the whole font, the file preview too; the sample memo only its colour.
// The dialog keeps what it had when the user cancels.
void TAsetukset::SpeedButton6Click() {
    TMainForm* m = MainForm;
    Prompt dialog = m->FontDialog1;
    if (prompts().ask(dialog) != Answer::Ok) return;
    m->FontDialog1 = dialog;
    const qint32 colour = qint32(dialog.colour);
    for (QWidget* w : {static_cast<QWidget*>(m->ColorMemo1), static_cast<QWidget*>(Esikatselu1->EsiRichEdit1)}) {
        w->setFont(dialog.font);
        convert::setControlFontColour(w, colour);
    }
    convert::setControlFontColour(ColorMemo1, colour);
}

void TAsetukset::SpeedButton7Click() {
    TMainForm* m = MainForm;
    Prompt dialog = m->ColorDialog2;
    if (prompts().ask(dialog) != Answer::Ok) return;
    m->ColorDialog2 = dialog;
    const qint32 colour = qint32(dialog.colour);
    convert::setControlColour(m->ColorMemo1, colour);
    convert::setControlColour(ColorMemo1, colour);
    convert::setControlColour(Esikatselu1->EsiRichEdit1, colour);
}

void TAsetukset::SpeedButton9Click() { chooseBrowserPath(Edit1, 50); }

void TAsetukset::SpeedButton10Click() { chooseBrowserPath(Edit2, 51); }

// The chosen path reaches the live lines at once; a typed one only at the next save.
void TAsetukset::chooseBrowserPath(TEdit* edit, int line) {
    if (prompts().ask(OpenDialog1) != Answer::Ok) return;
    edit->setText(OpenDialog1.fileName);
    setLiveLine(line, edit->text());
}

void TAsetukset::Edit3Change() { MainForm->InternetExplorer1->setText(Edit3->text()); }

void TAsetukset::Edit4Change() { MainForm->NetscapeNavigator1->setText(Edit4->text()); }

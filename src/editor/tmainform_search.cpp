#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"

void TMainForm::buildSearch() {
    Etsi2 = addMenuItem(Etsi1, "Etsi2", "&Etsi", QKeySequence("Ctrl+F"));
    Etsikorvaa1 = addMenuItem(Etsi1, "Etsikorvaa1", "Etsi ja &korvaa", QKeySequence("Ctrl+R"));
    ToolButton60 = addToolButton(ToolBar1, "ToolButton60", "Etsi|Etsi dokumentista", 11);
    ToolButton61 = addToolButton(ToolBar1, "ToolButton61", "Etsi ja korvaa|Etsi ja korvaa dokumentista", 12);
    ToolButton64 = addToolButton(ToolBar2, "ToolButton64", "Etsi|Etsi dokumentista", 11);
    ToolButton65 = addToolButton(ToolBar2, "ToolButton65", "Etsi ja korvaa|Etsi ja korvaa dokumentista", 12);
    FindDialog2 = new TFindDialog(this);
    FindDialog2->setObjectName("FindDialog2");
    ReplaceDialog1 = new TReplaceDialog(this);
    ReplaceDialog1->setObjectName("ReplaceDialog1");

    connectGuarded(Etsi2, &QAction::triggered, this, &TMainForm::Etsi2Click);
    connectGuarded(ToolButton60, &QToolButton::clicked, this, &TMainForm::Etsi2Click);
    connectGuarded(ToolButton64, &QToolButton::clicked, this, &TMainForm::Etsi2Click);
    connectGuarded(Etsikorvaa1, &QAction::triggered, this, &TMainForm::Etsikorvaa1Click);
    connectGuarded(ToolButton61, &QToolButton::clicked, this, &TMainForm::Etsikorvaa1Click);
    connectGuarded(ToolButton65, &QToolButton::clicked, this, &TMainForm::Etsikorvaa1Click);
    connectGuarded(FindDialog2, &TFindDialog::Find, this, &TMainForm::FindDialog2Find);
    connectGuarded(ReplaceDialog1, &TReplaceDialog::Replace, this, &TMainForm::ReplaceDialog1Replace);
}

void TMainForm::Etsi2Click() { FindDialog2->execute(); }

void TMainForm::Etsikorvaa1Click() { ReplaceDialog1->execute(); }

namespace {

void selectRange(MemoText* memo, int start, int length) {
    memo->setSelStart(start);
    memo->setSelLength(length);
}

}  // namespace

// The twin takes the editor's text only when it differs, so its selection remembers the last match;
// while the editor's text stands as the twin last took it, nothing is copied.
void TMainForm::FindDialog2Find() {
    RichEdit1->takeTextIfDiffers(ColorMemo1);
    const QString text = RichEdit1->text();
    if (text.isEmpty()) return;
    const int start = RichEdit1->selLength() > 0 ? RichEdit1->selStart() + RichEdit1->selLength() : 0;
    const QString what = FindDialog2->findText();
    const int p = what.isEmpty() ? -1 : int(text.indexOf(what, start, Qt::CaseSensitive));
    if (p < 0) {
        RichEdit1->setSelStart(0);
        return;
    }
    ColorMemo1->setFocus();
    selectRange(RichEdit1, p, int(what.size()));
    selectRange(ColorMemo1, p, int(what.size()));
}

// The replacement is made in the editor and the same edit in the twin, so the next press needs no copy.
void TMainForm::ReplaceDialog1Replace() {
    RichEdit1->takeTextIfDiffers(ColorMemo1);
    const QString text = RichEdit1->text();
    if (text.isEmpty()) return;
    const QString what = ReplaceDialog1->findText();
    const int p = what.isEmpty() ? -1 : int(text.indexOf(what, 0, Qt::CaseSensitive));
    if (p < 0) return;
    selectRange(ColorMemo1, p, int(what.size()));
    const int start = ColorMemo1->selStart();
    const int length = ColorMemo1->selLength();
    ColorMemo1->setSelText(ReplaceDialog1->replaceText());
    RichEdit1->mirrorReplace(ColorMemo1, start, length, ReplaceDialog1->replaceText());
    Pages[currentTab()].Modified = true;  // a replacement is the user's edit
}

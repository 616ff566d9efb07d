#include <algorithm>

#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/convert.h"
#include "settings/tasetukset.h"

// Preset n's text replaces the selection; the caret then moves back by its offset, kept within the text.
// A bad offset leaves the text in and the caret after it. The live lines are read at every
// insertion, so an edit of them applies at once.
void TMainForm::InsertPresetTag(int n) {
    if (n < 1 || n > 12) return;
    const SettingsLines lines = Asetukset->settingsLines();
    ColorMemo1->setSelText(lines.line(2 * n - 2));
    Pages[currentTab()].Modified = true;
    moveCaretBack(convert::strToInt(lines.line(2 * n - 1)));
}

// In 64 bits, as an offset may be any int, also the most negative one.
void TMainForm::moveCaretBack(qint64 offset) {
    const qint64 caret = std::clamp<qint64>(ColorMemo1->selStart() - offset, 0, ColorMemo1->textLength());
    ColorMemo1->setSelStart(int(caret));
}

void TMainForm::InsertPresetTag1() { InsertPresetTag(1); }
void TMainForm::InsertPresetTag2() { InsertPresetTag(2); }
void TMainForm::InsertPresetTag3() { InsertPresetTag(3); }
void TMainForm::InsertPresetTag4() { InsertPresetTag(4); }
void TMainForm::InsertPresetTag5() { InsertPresetTag(5); }
void TMainForm::InsertPresetTag6() { InsertPresetTag(6); }
void TMainForm::InsertPresetTag7() { InsertPresetTag(7); }
void TMainForm::InsertPresetTag8() { InsertPresetTag(8); }
void TMainForm::InsertPresetTag9() { InsertPresetTag(9); }
void TMainForm::InsertPresetTag10() { InsertPresetTag(10); }
void TMainForm::InsertPresetTag11() { InsertPresetTag(11); }
void TMainForm::InsertPresetTag12() { InsertPresetTag(12); }

// The text of preset n as the live settings lines hold it now.
QString TMainForm::presetText(int n) const { return Asetukset->settingsLines().line(2 * n - 2); }

#include "editor/templates.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"

void TMainForm::buildTemplates() { buildLibrary(); }

void TMainForm::InsertTemplate(int page, int n) {
    const templates::Template& t = templates::get(page, n);
    if (t.isFrameSet()) {
        insertFrameSet(t.texts);
        return;
    }
    ColorMemo1->setSelText(t.texts.first());
    Pages[currentTab()].Modified = true;
    ColorMemo1->setSelStart(ColorMemo1->selStart() - *t.back);
    if (t.select) ColorMemo1->setSelLength(*t.select);
}

// One new page per text; without a free slot the texts go into the page that is current then.
void TMainForm::insertFrameSet(const QStringList& texts) {
    for (const QString& text : texts) {
        clickIfEnabled(FileNewItem, [this] { FileNewClick(); });
        ColorMemo1->setSelText(text);
        Pages[currentTab()].Modified = true;
    }
}

#include "platform/dialogs/commondialogs.h"

#include "platform/text/convert.h"
#include "platform/dialogs/prompts.h"

bool TColorDialog::Execute() {
    Prompt p;
    p.kind = PromptKind::Color;
    p.color = convert::colorToRGB(Color);
    if (prompts().ask(p) != Answer::Ok) return false;
    Color = qint32(p.color);
    return true;
}

bool TFontDialog::Execute() {
    Prompt p;
    p.kind = PromptKind::Font;
    p.font = Font;
    p.color = quint32(Color);
    if (prompts().ask(p) != Answer::Ok) return false;
    Font = p.font;
    Color = qint32(p.color);
    return true;
}

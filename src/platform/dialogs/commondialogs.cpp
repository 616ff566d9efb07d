#include "platform/dialogs/commondialogs.h"

#include "platform/text/convert.h"
#include "platform/dialogs/prompts.h"

bool TColorDialog::Execute() {
    Prompt p;
    p.kind = PromptKind::Colour;
    p.colour = convert::colorToRGB(Color);
    if (prompts().ask(p) != Answer::Ok) return false;
    Color = qint32(p.colour);
    return true;
}

bool TFontDialog::Execute() {
    Prompt p;
    p.kind = PromptKind::Font;
    p.font = Font;
    p.colour = quint32(Color);
    if (prompts().ask(p) != Answer::Ok) return false;
    Font = p.font;
    Color = qint32(p.colour);
    return true;
}

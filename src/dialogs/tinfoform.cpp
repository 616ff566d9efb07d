#include "dialogs/tinfoform.h"

TInfoform* Infoform = nullptr;

TInfoform::TInfoform(QWidget* parent) : TForm(QStringLiteral("Infoform"), QStringLiteral("Päivitetään tietoja, odota hetki..."), parent) {
}

#include "dialogs/tesikatselu1.h"

TEsikatselu1* Esikatselu1 = nullptr;

TEsikatselu1::TEsikatselu1(QWidget* parent) : TForm(QStringLiteral("Esikatselu1"), QStringLiteral("Avattavan tiedoston esikatselu"), parent) {
}

#include "dialogs/tvarit.h"

TVarit* Varit = nullptr;

TVarit::TVarit(QWidget* parent) : TForm(QStringLiteral("Varit"), QStringLiteral("Varit"), parent) {
}

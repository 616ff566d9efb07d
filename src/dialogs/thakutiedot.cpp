#include "dialogs/thakutiedot.h"

THakutiedot* Hakutiedot = nullptr;

THakutiedot::THakutiedot(QWidget* parent) : TForm(QStringLiteral("Hakutiedot"), QStringLiteral("Hakutietojen lisäys"), parent) {
}

#include "dialogs/tposti.h"

TPosti* Posti = nullptr;

TPosti::TPosti(QWidget* parent) : TForm(QStringLiteral("Posti"), QStringLiteral("Sähköpostin lisäys"), parent) {
}

#include "wizards/tintkuva.h"

Tintkuva* intkuva = nullptr;

Tintkuva::Tintkuva(QWidget* parent) : TForm(QStringLiteral("intkuva"), QStringLiteral("Kuvakartoitin"), parent) {
}

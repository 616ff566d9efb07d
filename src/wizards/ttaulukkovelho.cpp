#include "wizards/ttaulukkovelho.h"

TTaulukkovelho* Taulukkovelho = nullptr;

TTaulukkovelho::TTaulukkovelho(QWidget* parent) : TForm(QStringLiteral("Taulukkovelho"), QStringLiteral("Taulukon luominen sivulle"), parent) {
}

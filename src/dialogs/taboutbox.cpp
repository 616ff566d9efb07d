#include "dialogs/taboutbox.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : TForm(QStringLiteral("AboutBox"), QStringLiteral("Tiedot"), parent) {
}

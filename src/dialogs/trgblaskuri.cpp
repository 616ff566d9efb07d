#include "dialogs/trgblaskuri.h"

TRGBlaskuri* RGBlaskuri = nullptr;

TRGBlaskuri::TRGBlaskuri(QWidget* parent) : TForm(QStringLiteral("RGBlaskuri"), QStringLiteral("RGB-laskuri"), parent) {
}

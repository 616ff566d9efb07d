#include "wizards/tpolku.h"

TPolku* Polku = nullptr;

TPolku::TPolku(QWidget* parent) : TForm(QStringLiteral("Polku"), QStringLiteral("Polku"), parent) {
}

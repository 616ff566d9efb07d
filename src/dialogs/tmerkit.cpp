#include "dialogs/tmerkit.h"

TMerkit* Merkit = nullptr;

TMerkit::TMerkit(QWidget* parent) : TForm(QStringLiteral("Merkit"), QStringLiteral("Merkit"), parent) {
}

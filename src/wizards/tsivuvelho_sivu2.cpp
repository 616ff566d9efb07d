#include "wizards/tsivuvelho_sivu2.h"

TSivuvelho_sivu2* Sivuvelho_sivu2 = nullptr;

TSivuvelho_sivu2::TSivuvelho_sivu2(QWidget* parent) : TForm(QStringLiteral("Sivuvelho_sivu2"), QStringLiteral("Ohjattu sivun luominen: Sivut"), parent) {
}

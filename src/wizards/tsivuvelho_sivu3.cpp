#include "wizards/tsivuvelho_sivu3.h"

TSivuvelho_sivu3* Sivuvelho_sivu3 = nullptr;

TSivuvelho_sivu3::TSivuvelho_sivu3(QWidget* parent) : TForm(QStringLiteral("Sivuvelho_sivu3"), QStringLiteral("Ohjattu sivun luominen : Fontit ja värit"), parent) {
}

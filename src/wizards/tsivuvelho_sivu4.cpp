#include "wizards/tsivuvelho_sivu4.h"

TSivuvelho_sivu4* Sivuvelho_sivu4 = nullptr;

TSivuvelho_sivu4::TSivuvelho_sivu4(QWidget* parent) : TForm(QStringLiteral("Sivuvelho_sivu4"), QStringLiteral("Ohjattu sivun luominen: Kuvat & teksti"), parent) {
}

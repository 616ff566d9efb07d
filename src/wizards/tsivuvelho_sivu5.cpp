#include "wizards/tsivuvelho_sivu5.h"

TSivuvelho_sivu5* Sivuvelho_sivu5 = nullptr;

TSivuvelho_sivu5::TSivuvelho_sivu5(QWidget* parent) : TForm(QStringLiteral("Sivuvelho_sivu5"), QStringLiteral("Ohjattu sivun luominen: Linkit"), parent) {
}

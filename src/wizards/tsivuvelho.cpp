#include "wizards/tsivuvelho.h"

TSivuvelho* Sivuvelho = nullptr;

TSivuvelho::TSivuvelho(QWidget* parent) : TForm(QStringLiteral("Sivuvelho"), QStringLiteral("Sivuvelho"), parent) {
}

#include "dialogs/tsplash.h"

TSplash* Splash = nullptr;

TSplash::TSplash(QWidget* parent) : TForm(QStringLiteral("Splash"), QStringLiteral("Tuvaro light"), parent) {
}

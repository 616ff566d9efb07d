#include "settings/ttagiedit2.h"

TTagiedit2* Tagiedit2 = nullptr;

TTagiedit2::TTagiedit2(QWidget* parent) : TForm(QStringLiteral("Tagiedit2"), QStringLiteral("Tagieditori"), parent) {
}

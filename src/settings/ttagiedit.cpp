#include "settings/ttagiedit.h"

TTagiedit* Tagiedit = nullptr;

TTagiedit::TTagiedit(QWidget* parent) : TForm(QStringLiteral("Tagiedit"), QStringLiteral("Tagieditori"), parent) {
}

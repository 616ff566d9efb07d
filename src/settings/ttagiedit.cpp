#include "settings/ttagiedit.h"

TTagiedit* Tagiedit = nullptr;

TTagiedit::TTagiedit(QWidget* parent) : TForm(QStringLiteral("Tagiedit"), QStringLiteral("Tagieditori"), parent) {
    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    // Until the first settings load replaces it, the copy is 500 empty lines.
    Memo1->setLines(QStringList(500, QString()));
}

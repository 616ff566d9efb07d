#include "dialogs/trgblaskuri.h"

#include <QVBoxLayout>

TRGBlaskuri* RGBlaskuri = nullptr;

TRGBlaskuri::TRGBlaskuri(QWidget* parent) : TForm(QStringLiteral("RGBlaskuri"), QStringLiteral("RGB-laskuri"), parent) {
    auto* v = new QVBoxLayout(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    v->addWidget(ComboBox1);
    v->addWidget(Memo1);
}

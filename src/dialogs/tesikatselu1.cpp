#include "dialogs/tesikatselu1.h"

#include <QVBoxLayout>

TEsikatselu1* Esikatselu1 = nullptr;

TEsikatselu1::TEsikatselu1(QWidget* parent) : TForm(QStringLiteral("Esikatselu1"), QStringLiteral("Avattavan tiedoston esikatselu"), parent) {
    auto* v = new QVBoxLayout(this);
    EsiRichEdit1 = new TMemo(this);
    EsiRichEdit1->setObjectName(QStringLiteral("EsiRichEdit1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Esikatselu"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Esikatselu päällä/pois"));
    v->addWidget(EsiRichEdit1, 1);
    v->addWidget(CheckBox1);
}

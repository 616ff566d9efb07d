#include "settings/tasetukset.h"

#include <QVBoxLayout>

#include "platform/errors.h"

TAsetukset* Asetukset = nullptr;

TAsetukset::TAsetukset(QWidget* parent) : TForm(QStringLiteral("Asetukset"), QStringLiteral("Asetukset"), parent) {
    auto* layout = new QVBoxLayout(this);
    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo2 = new TMemo(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->hide();
    BitBtn3 = new QPushButton(QStringLiteral("Tallenna"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    layout->addWidget(Memo1);
    layout->addWidget(Memo2);
    layout->addWidget(BitBtn3);
    connectGuarded(BitBtn3, &QPushButton::clicked, this, &TAsetukset::BitBtn3Click);
}

void TAsetukset::BitBtn3Click() {}

#include "dialogs/tprojekti.h"

#include <QVBoxLayout>

#include "platform/errors.h"

TProjekti* Projekti = nullptr;

TProjekti::TProjekti(QWidget* parent) : TForm(QStringLiteral("Projekti"), QStringLiteral("Projekti"), parent) {
    auto* layout = new QVBoxLayout(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Päivitä"));
    ListBox4 = new TListBox(this);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    QStringList lines{QStringLiteral("Nimetön")};
    for (int i = 1; i < 100; ++i) lines << QString();
    ListBox4->setLines(lines);
    layout->addWidget(SpeedButton1);
    layout->addWidget(ListBox4);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TProjekti::SpeedButton1Click);
}

void TProjekti::SpeedButton1Click() {}

#include "wizards/tsivuvelho_sivu1.h"

#include <QVBoxLayout>

#include "platform/errors.h"

TSivuvelho_sivu1* Sivuvelho_sivu1 = nullptr;

TSivuvelho_sivu1::TSivuvelho_sivu1(QWidget* parent) : TForm(QStringLiteral("Sivuvelho_sivu1"), QStringLiteral("Ohjattu sivun luominen : Kehykset"), parent) {
    auto* layout = new QVBoxLayout(this);
    Edit1 = new TEdit(this);  // empty: no folder is chosen until the user picks one
    Edit1->setObjectName(QStringLiteral("Edit1"));
    layout->addWidget(Edit1);
}

#include "wizards/tsivuvelho_sivu2.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/text/errors.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/wizardframe.h"

TSivuvelho_sivu2* Sivuvelho_sivu2 = nullptr;

namespace {

// The two widgets of a row that the caller keeps. The group box owns them, so copying the struct
// is harmless.
struct PageRow {
    QCheckBox* check;
    TEdit* edit;
};

// n counts from 1 and gives both the object names and the grid row: n = 3 makes CheckBox3 and
// Edit3 in row 2. A repeated n would put two rows in the same cells.
PageRow pageRow(QGroupBox* box, QGridLayout* grid, int n, const QString& check, const QString& name,
                const QString& label) {
    auto* c = new QCheckBox(check, box);
    c->setObjectName(QStringLiteral("CheckBox%1").arg(n));
    auto* e = new TEdit(name, box);
    e->setObjectName(QStringLiteral("Edit%1").arg(n));
    grid->addWidget(c, n - 1, 0);
    grid->addWidget(new QLabel(label, box), n - 1, 1);
    grid->addWidget(e, n - 1, 2);
    return {c, e};
}

}  // namespace

TSivuvelho_sivu2::TSivuvelho_sivu2(QWidget* parent)
    : TForm(QStringLiteral("Sivuvelho_sivu2"), QStringLiteral("Ohjattu sivun luominen: Sivut"), parent) {
    const WizardFrame f = buildWizardFrame(
        this, QStringLiteral("Tässä osiossa voit valita mitä sivuja haluat pääsivusi alle luoda. Pakollisia sivuja "
                             "ovat vain pääsivu ja linkit-alasivu. Oma - sivujen tekstikenttiin voit kirjoittaa "
                             "alasivuillesi haluamasi nimet."));
    auto* box = new QGroupBox(QStringLiteral("Sivuvelholla luotavat sivut"), f.area);
    auto* grid = new QGridLayout(box);
    PageRow main = pageRow(box, grid, 1, QStringLiteral("Pääsivu"), QStringLiteral("Main"),
                           QStringLiteral("Pääsivu jonka alle alasivut luodaan"));
    CheckBox1 = main.check;
    Edit1 = main.edit;
    PageRow links = pageRow(box, grid, 2, QStringLiteral("Linkit"), QStringLiteral("Links"), QStringLiteral("Linkit - alasivu"));
    CheckBox2 = links.check;
    Edit2 = links.edit;
    for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(CheckBox2),
                       static_cast<QWidget*>(Edit2)})
        w->setEnabled(false);
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    QCheckBox** checks[] = {&CheckBox3, &CheckBox4, &CheckBox5};
    TEdit** edits[] = {&Edit3, &Edit4, &Edit5};
    for (int i = 0; i < 3; ++i) {
        PageRow own = pageRow(box, grid, i + 3, QStringLiteral("Oma%1").arg(i + 1), QStringLiteral("Oma%1").arg(i + 1),
                              QStringLiteral("Käyttäjän alasivu%1").arg(i + 1));
        own.edit->setToolTip(QStringLiteral("Kirjoita tähän sivun nimi"));
        *checks[i] = own.check;
        *edits[i] = own.edit;
    }
    (new QVBoxLayout(f.area))->addWidget(box);

    Button3 = f.left;
    Button2 = f.middle;
    Button1 = f.right;
    fitWizardFrame(this);
    connectGuarded(Button3, &QPushButton::clicked, this, &TSivuvelho_sivu2::Button3Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &TSivuvelho_sivu2::Button2Click);
    connectGuarded(Button1, &QPushButton::clicked, this, &TSivuvelho_sivu2::Button1Click);
}

void TSivuvelho_sivu2::Button3Click() {
    hide();
    showCentred(Sivuvelho_sivu1);
}

// Moves on whatever is ticked or typed; no name is checked or copied at this point.
void TSivuvelho_sivu2::Button2Click() {
    hide();
    showCentred(Sivuvelho_sivu3);
}

void TSivuvelho_sivu2::Button1Click() { close(); }

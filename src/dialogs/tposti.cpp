#include "dialogs/tposti.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/dialogparts.h"
#include "editor/tmainform.h"
#include "platform/text/errors.h"
#include "platform/desktop/windowkind.h"

using namespace dialogparts;

TPosti* Posti = nullptr;

TPosti::TPosti(QWidget* parent) : TForm(QStringLiteral("Posti"), QStringLiteral("Sähköpostin lisäys"), parent) {
    setWindowKind(this, WindowKind::ToolWindow);
    auto* v = new QVBoxLayout(this);
    const InsertionStrip strip = insertionStrip(this);
    EnhPanel1 = strip.panel;
    BitBtn3 = strip.clear;
    BitBtn2 = strip.add;
    BitBtn1 = strip.close;
    auto* form = new QFormLayout;
    Label1 = named(new QLabel(QStringLiteral("Osoite:"), this), "Label1");
    Label2 = named(new QLabel(QStringLiteral("Aihe:"), this), "Label2");
    Label4 = named(new QLabel(QStringLiteral("Tilapalkki:"), this), "Label4");
    Label3 = named(new QLabel(QStringLiteral("Kuvaus:"), this), "Label3");
    Edit1 = named(new TEdit(QStringLiteral("etunimi.sukunimi@example.com"), this), "Edit1");
    Edit2 = named(new TEdit(QStringLiteral("Syksyn toivotus"), this), "Edit2");
    Edit4 = named(new TEdit(QStringLiteral("Syksyjä vaan"), this), "Edit4");
    Edit3 = named(new TEdit(QStringLiteral("Hauskaa syksyä!"), this), "Edit3");
    form->addRow(Label1, Edit1);
    form->addRow(Label2, Edit2);
    form->addRow(Label4, Edit4);
    form->addRow(Label3, Edit3);
    v->addLayout(form);
    v->addWidget(EnhPanel1);
    // The button strip comes first in the tab order, and the link text before the status text.
    setTabOrder(BitBtn3, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    setTabOrder(BitBtn1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    BitBtn3->setFocus();
    adjustSize();
    centreOnScreen(this);

    connectGuarded(BitBtn1, &QPushButton::clicked, this, &TPosti::BitBtn1Click);
    connectGuarded(BitBtn2, &QPushButton::clicked, this, &TPosti::BitBtn2Click);
    connectGuarded(BitBtn3, &QPushButton::clicked, this, &TPosti::BitBtn3Click);
}

QString TPosti::MailLink() const {
    // Address X and subject Hei give the target mailto:X?subject=Hei. The status text sits in
    // single quotes because the attribute around it uses double ones; returning true keeps the
    // browser from showing the link target in its place.
    return QStringLiteral("<a href=\"mailto:") + Edit1->text() + QStringLiteral("?subject=") + Edit2->text() +
           QStringLiteral("\" onMouseOver=\" window.status='") + Edit4->text() +
           QStringLiteral("'; return true;\" onMouseOut=\" window.status=''; return true;\">") + Edit3->text() +
           QStringLiteral("</a>");
}

void TPosti::BitBtn2Click() {
    MainForm->InsertDialogText(MailLink());
    close();
}

void TPosti::BitBtn1Click() { close(); }

void TPosti::BitBtn3Click() {
    // MailLink() accepts empty fields and leaves their places in the link blank.
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
}

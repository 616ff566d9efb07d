#include "settings/ttagiedit.h"

#include <QVBoxLayout>

TTagiedit* Tagiedit = nullptr;

TTagiedit::TTagiedit(QWidget* parent) : TForm(QStringLiteral("Tagiedit"), QStringLiteral("Tagieditori"), parent) {
    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    // Until the first settings load replaces it, the copy is 500 empty lines.
    Memo1->setLines(QStringList(500, QString()));
    buildFields();
}

void TTagiedit::buildFields() {
    GroupBox1 = new QGroupBox(QStringLiteral("GroupBox1"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Edit1 = new TEdit(QStringLiteral("Edit1"), GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new TEdit(QStringLiteral("Edit2"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->hide();
    Label1 = new QLabel(QStringLiteral("Kursorin paikka:"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* box = new QVBoxLayout(GroupBox1);
    box->addWidget(Edit1);
    box->addWidget(Label1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
}

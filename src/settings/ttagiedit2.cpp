#include "settings/ttagiedit2.h"

#include <QVBoxLayout>

TTagiedit2* Tagiedit2 = nullptr;

TTagiedit2::TTagiedit2(QWidget* parent) : TForm(QStringLiteral("Tagiedit2"), QStringLiteral("Tagieditori"), parent) {
    buildFields();
}

namespace {
template <typename W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
}  // namespace

void TTagiedit2::buildFields() {
    resize(443, 241);
    GroupBox1 = named(new QGroupBox(QStringLiteral("GroupBox1"), this), QStringLiteral("GroupBox1"));
    Label2 = named(new QLabel(QStringLiteral("Laajempi tagipari"), GroupBox1), QStringLiteral("Label2"));
    Edit1 = named(new TEdit(QStringLiteral("Edit1"), GroupBox1), QStringLiteral("Edit1"));
    Label3 = named(new QLabel(QStringLiteral("Suppeampi tagipari"), GroupBox1), QStringLiteral("Label3"));
    Edit2 = named(new TEdit(QStringLiteral("Edit2"), GroupBox1), QStringLiteral("Edit2"));
    Edit3 = named(new TEdit(QStringLiteral("Edit3"), this), QStringLiteral("Edit3"));
    Edit4 = named(new TEdit(QStringLiteral("Edit4"), this), QStringLiteral("Edit4"));
    Label1 = named(new QLabel(QStringLiteral("Kursorin paikka:"), GroupBox1), QStringLiteral("Label1"));
    Edit3->hide();
    Edit4->hide();
    auto* box = new QVBoxLayout(GroupBox1);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label1)})
        box->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
}

#include "platform/dialogs/finddialogs.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/dialogs/promptowner.h"

namespace {

// Qt's own Finnish word for the button its dialogs share; the rest of the texts are the
// platform's Finnish dialogs' own, which Qt has no equal of.
QString cancelText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

QPushButton* button(QWidget* parent, QVBoxLayout* column, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    column->addWidget(b);
    return b;
}

// The options the dialogs show; the program reads none of them.
void addOptions(QDialog* d, QVBoxLayout* column, QCheckBox*& wholeWord, QCheckBox*& matchCase) {
    wholeWord = new QCheckBox(QStringLiteral("&Vain kokonaiset sanat"), d);
    matchCase = new QCheckBox(QStringLiteral("&Sama kirjainkoko"), d);
    column->addWidget(wholeWord);
    column->addWidget(matchCase);
}

}  // namespace

TFindDialog::TFindDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Etsi"));
    setModal(false);
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    FindEdit = new TEdit(this);
    form->addRow(QStringLiteral("E&tsittävä:"), FindEdit);
    left->addLayout(form);
    addOptions(this, left, WholeWord, MatchCase);
    row->addLayout(left);
    auto* buttons = new QVBoxLayout;
    FindNextButton = button(this, buttons, QStringLiteral("&Etsi seuraava"));
    FindNextButton->setDefault(true);
    QPushButton* cancel = button(this, buttons, cancelText());
    buttons->addStretch();
    row->addLayout(buttons);
    connect(FindNextButton, &QPushButton::clicked, this, &TFindDialog::Find);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void TFindDialog::execute() { openWindow(this); }

TReplaceDialog::TReplaceDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Korvaa"));
    setModal(false);
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    FindEdit = new TEdit(this);
    ReplaceEdit = new TEdit(this);
    form->addRow(QStringLiteral("E&tsittävä:"), FindEdit);
    form->addRow(QStringLiteral("&Korvaava:"), ReplaceEdit);
    left->addLayout(form);
    addOptions(this, left, WholeWord, MatchCase);
    row->addLayout(left);
    auto* buttons = new QVBoxLayout;
    FindNextButton = button(this, buttons, QStringLiteral("&Etsi seuraava"));
    ReplaceButton = button(this, buttons, QStringLiteral("K&orvaa"));
    ReplaceAllButton = button(this, buttons, QStringLiteral("Korvaa k&aikki"));
    QPushButton* cancel = button(this, buttons, cancelText());
    buttons->addStretch();
    row->addLayout(buttons);
    connect(FindNextButton, &QPushButton::clicked, this, &TReplaceDialog::FindNext);
    connect(ReplaceButton, &QPushButton::clicked, this, &TReplaceDialog::Replace);
    connect(ReplaceAllButton, &QPushButton::clicked, this, &TReplaceDialog::Replace);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void TReplaceDialog::execute() { openWindow(this); }

#include "platform/finddialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QPushButton* button(QWidget* parent, QVBoxLayout* column, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    column->addWidget(b);
    return b;
}

void showModeless(QDialog* d) {
    d->show();
    d->raise();
    d->activateWindow();
}

}  // namespace

TFindDialog::TFindDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Find"));
    setModal(false);
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    FindEdit = new TEdit(this);
    form->addRow(QStringLiteral("Fi&nd what:"), FindEdit);
    left->addLayout(form);
    WholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), this);
    MatchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    left->addWidget(WholeWord);
    left->addWidget(MatchCase);
    row->addLayout(left);
    auto* buttons = new QVBoxLayout;
    FindNextButton = button(this, buttons, QStringLiteral("&Find Next"));
    FindNextButton->setDefault(true);
    QPushButton* cancel = button(this, buttons, QStringLiteral("Cancel"));
    buttons->addStretch();
    row->addLayout(buttons);
    connect(FindNextButton, &QPushButton::clicked, this, &TFindDialog::Find);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void TFindDialog::execute() { showModeless(this); }

TReplaceDialog::TReplaceDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Replace"));
    setModal(false);
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    FindEdit = new TEdit(this);
    ReplaceEdit = new TEdit(this);
    form->addRow(QStringLiteral("Fi&nd what:"), FindEdit);
    form->addRow(QStringLiteral("Re&place with:"), ReplaceEdit);
    left->addLayout(form);
    WholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), this);
    MatchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    left->addWidget(WholeWord);
    left->addWidget(MatchCase);
    row->addLayout(left);
    auto* buttons = new QVBoxLayout;
    FindNextButton = button(this, buttons, QStringLiteral("&Find Next"));
    ReplaceButton = button(this, buttons, QStringLiteral("&Replace"));
    ReplaceAllButton = button(this, buttons, QStringLiteral("Replace &All"));
    QPushButton* cancel = button(this, buttons, QStringLiteral("Cancel"));
    buttons->addStretch();
    row->addLayout(buttons);
    connect(FindNextButton, &QPushButton::clicked, this, &TReplaceDialog::FindNext);
    connect(ReplaceButton, &QPushButton::clicked, this, &TReplaceDialog::Replace);
    connect(ReplaceAllButton, &QPushButton::clicked, this, &TReplaceDialog::Replace);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void TReplaceDialog::execute() { showModeless(this); }

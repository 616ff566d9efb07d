#include "platform/finddialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/promptowner.h"

namespace {

QPushButton* button(QWidget* parent, QVBoxLayout* column, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    // Push buttons in a QDialog are auto-default, so Enter would press whichever has the focus;
    // with this off, Enter is left to a button made default explicitly.
    b->setAutoDefault(false);
    column->addWidget(b);
    return b;
}

// The options the dialogs show; the program reads none of them.
void addOptions(QDialog* d, QVBoxLayout* column, QCheckBox*& wholeWord, QCheckBox*& matchCase) {
    // The references are the caller's public fields, so these assignments are what fills them in.
    wholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), d);
    matchCase = new QCheckBox(QStringLiteral("Match &case"), d);
    column->addWidget(wholeWord);
    column->addWidget(matchCase);
}

// Above a window that stays on top (the start screen), or it would open beneath it.
void showModeless(QDialog* d) {
    const bool onTop = programHasWindowOnTop(d);
    if (d->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) d->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    openWindow(d);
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
    addOptions(this, left, WholeWord, MatchCase);
    row->addLayout(left);
    auto* buttons = new QVBoxLayout;
    FindNextButton = button(this, buttons, QStringLiteral("&Find Next"));
    FindNextButton->setDefault(true);
    QPushButton* cancel = button(this, buttons, QStringLiteral("Cancel"));
    // The stretch takes the spare height and keeps the buttons together at the top.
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
    addOptions(this, left, WholeWord, MatchCase);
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

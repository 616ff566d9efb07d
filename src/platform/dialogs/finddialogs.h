#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "platform/widgets/controls.h"

// The platform's modeless find dialog: Find Next raises Find.
class TFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFindDialog(QWidget* parent = nullptr);
    QString findText() const { return FindEdit->text(); }
    void setFindText(const QString& text) { FindEdit->setText(text); }
    void execute();  // shows it beside its owner, or brings it to the front

    TEdit* FindEdit = nullptr;
    QCheckBox* MatchCase = nullptr;
    QCheckBox* WholeWord = nullptr;
    QPushButton* FindNextButton = nullptr;

signals:
    void Find();
};

// The platform's modeless replace dialog: Replace and Replace All raise Replace; its own Find
// Next raises FindNext, which the program leaves unconnected.
class TReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit TReplaceDialog(QWidget* parent = nullptr);
    QString findText() const { return FindEdit->text(); }
    QString replaceText() const { return ReplaceEdit->text(); }
    void setFindText(const QString& text) { FindEdit->setText(text); }
    void setReplaceText(const QString& text) { ReplaceEdit->setText(text); }
    void execute();

    TEdit* FindEdit = nullptr;
    TEdit* ReplaceEdit = nullptr;
    QCheckBox* MatchCase = nullptr;
    QCheckBox* WholeWord = nullptr;
    QPushButton* FindNextButton = nullptr;
    QPushButton* ReplaceButton = nullptr;
    QPushButton* ReplaceAllButton = nullptr;

signals:
    void Replace();
    void FindNext();
};

#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "platform/editor/memo.h"

// The library tag editor: edits the wide and the narrow form of one library tag.
class TTagiedit2 : public TForm {
    Q_OBJECT
public:
    explicit TTagiedit2(QWidget* parent = nullptr);

    // The fields the library page fills when a row is chosen
    QGroupBox* GroupBox1 = nullptr;  // the tag's name
    QLabel* Label2 = nullptr;        // "Laajempi tagipari"
    TEdit* Edit1 = nullptr;          // the wide form
    QLabel* Label3 = nullptr;        // "Suppeampi tagipari"
    TEdit* Edit2 = nullptr;          // the narrow form
    TEdit* Edit3 = nullptr;          // hidden: the settings line before the row's four lines
    TEdit* Edit4 = nullptr;          // hidden: the caret position in the wide form
    QLabel* Label1 = nullptr;        // the caret display
    TMemo* Memo1 = nullptr;          // every stored text, one a line

    QToolButton* SpeedButton9 = nullptr;  // "Sulje"
    QToolButton* SpeedButton5 = nullptr;  // "Avaa talletetut tagit"
    QToolButton* SpeedButton8 = nullptr;  // "Tallenna nykyiset tagit"

public slots:
    void FormActivate();
    void Edit1KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void Edit2KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void SpeedButton8Click();
    void SpeedButton5Click();
    void SpeedButton9Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildFields();
    void connectHandlers();
    // Text and offset of the form edited in edit into lines first and first + 1 after Edit3's line.
    void store(TEdit* edit, int first);
};

extern TTagiedit2* Tagiedit2;

#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "platform/editor/memo.h"

class QKeyEvent;

// The preset tag editor: edits one preset of the "Perus" page and the caret it leaves.
class TTagiedit : public TForm {
    Q_OBJECT
public:
    explicit TTagiedit(QWidget* parent = nullptr);
    TMemo* Memo1 = nullptr;  // hidden copy of the settings lines

    // The fields the "Perus" page fills when a row is chosen
    QGroupBox* GroupBox1 = nullptr;  // "Perustagi:" and the row
    TEdit* Edit1 = nullptr;          // the preset's text
    TEdit* Edit2 = nullptr;          // hidden: the caret position the offset gives
    QLabel* Label1 = nullptr;        // the caret display
    TMemo* Memo2 = nullptr;          // every stored text, one a line

    QToolButton* SpeedButton9 = nullptr;  // "Sulje"
    QToolButton* SpeedButton5 = nullptr;  // "Avaa talletetut tagit"
    QToolButton* SpeedButton8 = nullptr;  // "Tallenna nykyiset tagit"

public slots:
    void FormActivate();
    void Edit1KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void SpeedButton8Click();
    void SpeedButton5Click();
    void SpeedButton9Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildFields();
    void buildButtons();
    void connectHandlers();
    void storeUnderLastMouseUp();
    void refillPresetGrid();
};

extern TTagiedit* Tagiedit;

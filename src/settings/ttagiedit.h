#pragma once
#include <QGroupBox>
#include <QLabel>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/memo.h"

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

private:
    void buildFields();
};

extern TTagiedit* Tagiedit;

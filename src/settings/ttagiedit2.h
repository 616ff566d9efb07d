#pragma once
#include <QGroupBox>
#include <QLabel>

#include "platform/controls.h"
#include "platform/form.h"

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

private:
    void buildFields();
};

extern TTagiedit2* Tagiedit2;

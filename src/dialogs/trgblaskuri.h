#pragma once
#include <QComboBox>

#include "platform/form.h"
#include "platform/memo.h"

class TRGBlaskuri : public TForm {
    Q_OBJECT
public:
    explicit TRGBlaskuri(QWidget* parent = nullptr);

    // Filled by the settings load from the colour table
    QComboBox* ComboBox1 = nullptr;  // the colour names
    TMemo* Memo1 = nullptr;          // hidden: name and hexadecimal value on alternate lines
};

extern TRGBlaskuri* RGBlaskuri;

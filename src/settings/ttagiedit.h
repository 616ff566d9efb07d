#pragma once
#include "platform/form.h"
#include "platform/memo.h"

class TTagiedit : public TForm {
    Q_OBJECT
public:
    explicit TTagiedit(QWidget* parent = nullptr);
    TMemo* Memo1 = nullptr;  // hidden copy of the settings lines
};

extern TTagiedit* Tagiedit;

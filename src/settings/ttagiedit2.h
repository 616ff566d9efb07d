#pragma once
#include "platform/form.h"

class TTagiedit2 : public TForm {
    Q_OBJECT
public:
    explicit TTagiedit2(QWidget* parent = nullptr);
};

extern TTagiedit2* Tagiedit2;

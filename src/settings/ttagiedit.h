#pragma once
#include "platform/form.h"

class TTagiedit : public TForm {
    Q_OBJECT
public:
    explicit TTagiedit(QWidget* parent = nullptr);
};

extern TTagiedit* Tagiedit;

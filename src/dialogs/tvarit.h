#pragma once
#include "platform/form.h"

class TVarit : public TForm {
    Q_OBJECT
public:
    explicit TVarit(QWidget* parent = nullptr);
};

extern TVarit* Varit;

#pragma once
#include "platform/form.h"

class TPosti : public TForm {
    Q_OBJECT
public:
    explicit TPosti(QWidget* parent = nullptr);
};

extern TPosti* Posti;

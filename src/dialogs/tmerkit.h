#pragma once
#include "platform/form.h"

class TMerkit : public TForm {
    Q_OBJECT
public:
    explicit TMerkit(QWidget* parent = nullptr);
};

extern TMerkit* Merkit;

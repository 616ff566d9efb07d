#pragma once
#include "platform/form.h"

class Tintkuva : public TForm {
    Q_OBJECT
public:
    explicit Tintkuva(QWidget* parent = nullptr);
};

extern Tintkuva* intkuva;

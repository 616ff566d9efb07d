#pragma once
#include "platform/form.h"

class TSivuvelho_sivu2 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu2(QWidget* parent = nullptr);
};

extern TSivuvelho_sivu2* Sivuvelho_sivu2;

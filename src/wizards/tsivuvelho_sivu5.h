#pragma once
#include "platform/form.h"

class TSivuvelho_sivu5 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu5(QWidget* parent = nullptr);
};

extern TSivuvelho_sivu5* Sivuvelho_sivu5;

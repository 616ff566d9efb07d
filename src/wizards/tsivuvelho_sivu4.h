#pragma once
#include "platform/form.h"

class TSivuvelho_sivu4 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu4(QWidget* parent = nullptr);
};

extern TSivuvelho_sivu4* Sivuvelho_sivu4;

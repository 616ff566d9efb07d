#pragma once
#include "platform/form.h"

class TSivuvelho_sivu3 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu3(QWidget* parent = nullptr);
};

extern TSivuvelho_sivu3* Sivuvelho_sivu3;

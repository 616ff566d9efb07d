#pragma once
#include "platform/form.h"
#include "platform/controls.h"

class TSivuvelho_sivu1 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu1(QWidget* parent = nullptr);
    TEdit* Edit1 = nullptr;  // the target folder
};

extern TSivuvelho_sivu1* Sivuvelho_sivu1;

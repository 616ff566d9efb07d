#pragma once
#include "platform/form.h"

class TSivuvelho : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho(QWidget* parent = nullptr);
};

extern TSivuvelho* Sivuvelho;

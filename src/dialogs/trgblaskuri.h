#pragma once
#include "platform/form.h"

class TRGBlaskuri : public TForm {
    Q_OBJECT
public:
    explicit TRGBlaskuri(QWidget* parent = nullptr);
};

extern TRGBlaskuri* RGBlaskuri;

#pragma once
#include "platform/form.h"

class THakutiedot : public TForm {
    Q_OBJECT
public:
    explicit THakutiedot(QWidget* parent = nullptr);
};

extern THakutiedot* Hakutiedot;

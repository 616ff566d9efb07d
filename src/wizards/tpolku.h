#pragma once
#include "platform/form.h"

class TPolku : public TForm {
    Q_OBJECT
public:
    explicit TPolku(QWidget* parent = nullptr);
};

extern TPolku* Polku;

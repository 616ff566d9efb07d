#pragma once
#include "platform/form.h"

class TEsikatselu1 : public TForm {
    Q_OBJECT
public:
    explicit TEsikatselu1(QWidget* parent = nullptr);
};

extern TEsikatselu1* Esikatselu1;

#pragma once
#include "platform/form.h"

class TSplash : public TForm {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);
};

extern TSplash* Splash;

#pragma once
#include "platform/form.h"

class TInfoform : public TForm {
    Q_OBJECT
public:
    explicit TInfoform(QWidget* parent = nullptr);
};

extern TInfoform* Infoform;

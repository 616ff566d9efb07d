#pragma once
#include "platform/form.h"

class TTaulukkovelho : public TForm {
    Q_OBJECT
public:
    explicit TTaulukkovelho(QWidget* parent = nullptr);
};

extern TTaulukkovelho* Taulukkovelho;

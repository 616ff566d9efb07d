#pragma once
#include <QCheckBox>

#include "platform/form.h"
#include "platform/memo.h"

class TEsikatselu1 : public TForm {
    Q_OBJECT
public:
    explicit TEsikatselu1(QWidget* parent = nullptr);

    // Driven by the settings load
    TMemo* EsiRichEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Esikatselu"
};

extern TEsikatselu1* Esikatselu1;

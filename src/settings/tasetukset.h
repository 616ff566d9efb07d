#pragma once
#include "platform/form.h"
#include "platform/memo.h"
#include <QPushButton>

class TAsetukset : public TForm {
    Q_OBJECT
public:
    explicit TAsetukset(QWidget* parent = nullptr);
    TMemo* Memo1 = nullptr;  // the live settings lines
    TMemo* Memo2 = nullptr;  // the built-in defaults
    QPushButton* BitBtn3 = nullptr;  // "Tallenna"

public slots:
    void BitBtn3Click();
};

extern TAsetukset* Asetukset;

#pragma once
#include <QCheckBox>
#include <QPushButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

class TSivuvelho_sivu2 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu2(QWidget* parent = nullptr);

    QCheckBox* CheckBox1 = nullptr;  // the main page, fixed
    TEdit* Edit1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // the links page, fixed
    TEdit* Edit2 = nullptr;
    // The three own pages: chosen, name
    QCheckBox* CheckBox3 = nullptr;
    TEdit* Edit3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    TEdit* Edit4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    TEdit* Edit5 = nullptr;
    QPushButton* Button3 = nullptr;  // "&Edellinen"
    QPushButton* Button2 = nullptr;  // "&Seuraava"
    QPushButton* Button1 = nullptr;  // "&Sulje"

public slots:
    void Button3Click();
    void Button2Click();
    void Button1Click();
};

extern TSivuvelho_sivu2* Sivuvelho_sivu2;

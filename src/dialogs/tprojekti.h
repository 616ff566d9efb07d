#pragma once
#include "platform/form.h"
#include "platform/controls.h"
#include <QToolButton>

class TProjekti : public TForm {
    Q_OBJECT
public:
    explicit TProjekti(QWidget* parent = nullptr);
    TListBox* ListBox4 = nullptr;  // the per-tab path list
    QToolButton* SpeedButton1 = nullptr;  // "Päivitä"

public slots:
    void SpeedButton1Click();
};

extern TProjekti* Projekti;

#pragma once
#include <QPushButton>
#include <array>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "wizards/sitegenerator.h"

class TSivuvelho_sivu5 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu5(QWidget* parent = nullptr);

    // Links 1 to 5: description Edit1, 3, 5, 7, 9; address Edit2, 4, 6, 8, 10
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit8 = nullptr;
    TEdit* Edit9 = nullptr;
    TEdit* Edit10 = nullptr;
    // The generator's line buffers; they keep the last build's lines.
    SiteBuffers Buffers;
    QPushButton* Button3 = nullptr;  // "&Edellinen"
    QPushButton* Button2 = nullptr;  // "&Rakenna sivu": the build
    QPushButton* Button1 = nullptr;  // "&Sulje"

    // What the build reads from the wizard pages.
    SiteChoices readChoices() const;

public slots:
    void Button3Click();
    void Button2Click();
    void Button1Click();
};

extern TSivuvelho_sivu5* Sivuvelho_sivu5;

#pragma once
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "wizards/sitegenerator.h"

class TSivuvelho_sivu1 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu1(QWidget* parent = nullptr);

    // The frame layouts, one always down
    QToolButton* SpeedButton1 = nullptr;  // no frames
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Kehykset näkyvissä"
    TEdit* Edit1 = nullptr;          // the target folder
    QToolButton* SpeedButton9 = nullptr;  // opens the folder chooser
    QPushButton* Button3 = nullptr;  // "&Edellinen"
    QPushButton* Button2 = nullptr;  // "&Seuraava"
    QPushButton* Button1 = nullptr;  // "&Sulje"

    FrameLayout frameLayout() const;

public slots:
    void SpeedButton9Click();
    void Button3Click();
    void Button2Click();
    void Button1Click();

private:
    void openFolderChooser();
};

extern TSivuvelho_sivu1* Sivuvelho_sivu1;

#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "platform/editor/memo.h"
#include "platform/dialogs/prompts.h"

class TSivuvelho_sivu4 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu4(QWidget* parent = nullptr);

    QToolButton* SpeedButton1 = nullptr;  // choose the start picture
    Prompt OpenPictureDialog1;            // the start picture
    QLabel* Image1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;  // hides Image1
    QToolButton* SpeedButton2 = nullptr;  // choose the background picture
    Prompt OpenPictureDialog2;            // the background picture
    QLabel* Image2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;  // hides Image2
    TEdit* Edit1 = nullptr;               // heading
    QComboBox* ComboBox1 = nullptr;       // heading level
    TMemo* Memo2 = nullptr;               // body text
    QPushButton* Button3 = nullptr;       // "&Edellinen"
    QPushButton* Button2 = nullptr;       // "&Seuraava"
    QPushButton* Button1 = nullptr;       // "&Sulje"

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Button3Click();
    void Button2Click();
    void Button1Click();

private:
    QWidget* buildPictures(QWidget* parent);
    QWidget* buildTexts(QWidget* parent);
};

extern TSivuvelho_sivu4* Sivuvelho_sivu4;

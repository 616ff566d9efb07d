#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/form.h"
#include "platform/editor/memo.h"
#include "platform/dialogs/prompts.h"

class TSivuvelho_sivu3 : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho_sivu3(QWidget* parent = nullptr);

    QPushButton* Button6 = nullptr;  // "Fontin ominaisuudet"
    Prompt FontDialog1;
    QLabel* Label11 = nullptr;  // font name
    QLabel* Label12 = nullptr;  // font size in points
    TMemo* Memo2 = nullptr;     // preview: background colour and text colour
    QPushButton* Button5 = nullptr;  // "Taustan väri"
    Prompt ColorDialog1;
    QComboBox* ComboBox1 = nullptr;  // which link colour to set
    Prompt ColorDialog3;
    QLabel* Label1 = nullptr;  // link colour
    QLabel* Label2 = nullptr;  // visited-link colour
    QLabel* Label3 = nullptr;  // active-link colour
    QPushButton* Button3 = nullptr;  // "&Edellinen"
    QPushButton* Button2 = nullptr;  // "&Seuraava"
    QPushButton* Button1 = nullptr;  // "&Sulje"

public slots:
    void Button6Click();
    void Button5Click();
    void ComboBox1Change();
    void Button3Click();
    void Button2Click();
    void Button1Click();

private:
    QWidget* buildPreview(QWidget* parent);
    QWidget* buildChoices(QWidget* parent);
};

extern TSivuvelho_sivu3* Sivuvelho_sivu3;

#pragma once
#include <QPushButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/enhpanel.h"
#include "platform/widgets/form.h"

class QPlainTextEdit;

// The about box, shown modally from the Help menu and the start screen.
class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    TLabel* Image1 = nullptr;  // banner
    TLabel* Label1 = nullptr;  // home-page link
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* Panel1 = nullptr;
    TEnhPanel* EnhPanel1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Sulje"

public slots:
    void BitBtn1Click();
    void Label1Click();
    void Label1MouseMove();
    void Image1MouseMove();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TAboutBox* AboutBox;

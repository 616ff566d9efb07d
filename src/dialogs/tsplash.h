#pragma once
#include <QPushButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/enhpanel.h"
#include "platform/widgets/form.h"
#include "platform/widgets/timer.h"

class QPlainTextEdit;

// The start screen: created out of sight below the screen; the settings load centres or closes it.
class TSplash : public TForm {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    QWidget* Panel3 = nullptr;
    TLabel* Image2 = nullptr;  // banner
    TLabel* Label1 = nullptr;  // home-page link
    QLabel* Image1 = nullptr;
    QWidget* Panel4 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;  // the credits
    QWidget* Panel2 = nullptr;
    TEnhPanel* EnhPanel1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Sulje"
    QPushButton* BitBtn4 = nullptr;  // "&Tiedot"
    TTimer* Timer1 = nullptr;
    int Timer1Tag = 0;  // 0: the next tick only arms the scroller
    int WrapCount = 0;

public slots:
    void Timer1Timer();
    void BitBtn1Click();
    void BitBtn4Click();
    void Label1Click();
    void Label1MouseMove();
    void Image2MouseMove();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void buildContents();
};

extern TSplash* Splash;

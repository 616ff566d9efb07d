#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/enhpanel.h"
#include "platform/widgets/form.h"
#include "platform/editor/memo.h"
#include "platform/widgets/webbrowser.h"

// A file double-clicked in the file manager, looked at before it is opened or inserted:
// a picture in the browser, any other file as text.
class TEsikatselu1 : public TForm {
    Q_OBJECT
public:
    explicit TEsikatselu1(QWidget* parent = nullptr);

    QWidget* Panel3 = nullptr;  // body
    TMemo* EsiRichEdit1 = nullptr;
    TWebBrowser* WebBrowser1 = nullptr;
    QWidget* Panel4 = nullptr;  // switch and path strip
    QCheckBox* CheckBox1 = nullptr;  // "Esikatselu": preview on open
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;  // the previewed file's path
    QWidget* Panel2 = nullptr;  // button bar
    TEnhPanel* EnhPanel1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Sulje"
    QPushButton* BitBtn4 = nullptr;  // "&Uusi sivu"
    QPushButton* BitBtn2 = nullptr;  // "&Avaa"
    QPushButton* BitBtn3 = nullptr;  // "&Liitä"

    // A picture is previewed: the browser's own visible property is set.
    bool PreviewPicture() const { return WebBrowser1->browserVisible(); }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn3Click();
    void CheckBox1Click();

private:
    void buildBody();
    void buildButtonBar();
    void insertIntoDocument(const QString& text);
};

extern TEsikatselu1* Esikatselu1;

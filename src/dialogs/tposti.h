#pragma once
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/enhpanel.h"
#include "platform/widgets/form.h"

class TPosti : public TForm {
    Q_OBJECT
public:
    explicit TPosti(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    TEdit* Edit1 = nullptr;  // address
    TEdit* Edit2 = nullptr;  // subject
    TEdit* Edit4 = nullptr;  // status-bar text
    TEdit* Edit3 = nullptr;  // link text
    TEnhPanel* EnhPanel1 = nullptr;
    QPushButton* BitBtn3 = nullptr;  // "&Tyhjennä"
    QPushButton* BitBtn2 = nullptr;  // "&Lisää"
    QPushButton* BitBtn1 = nullptr;  // "&Sulje"

    // Reads the fields as they are at the call; the document stays unchanged until BitBtn2Click()
    // inserts the result.
    QString MailLink() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};

extern TPosti* Posti;

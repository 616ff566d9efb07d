#pragma once
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/enhpanel.h"
#include "platform/widgets/form.h"

class THakutiedot : public TForm {
    Q_OBJECT
public:
    explicit THakutiedot(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    TEdit* Edit1 = nullptr;  // description
    TEdit* Edit2 = nullptr;  // author
    TEdit* Edit3 = nullptr;  // title
    TEdit* Edit4 = nullptr;  // keywords
    TEnhPanel* EnhPanel1 = nullptr;
    QPushButton* BitBtn3 = nullptr;  // "&Tyhjennä"
    QPushButton* BitBtn2 = nullptr;  // "&Lisää"
    QPushButton* BitBtn1 = nullptr;  // "&Sulje"

    // The five META elements from the fields, after an empty line.
    QString MetaBlock() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

private:
    int findHtml() const;
};

extern THakutiedot* Hakutiedot;

#pragma once
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/form.h"

class QButtonGroup;

class TSivuvelho : public TForm {
    Q_OBJECT
public:
    explicit TSivuvelho(QWidget* parent = nullptr);

    QToolButton* SpeedButton1 = nullptr;  // the site wizard
    QToolButton* SpeedButton2 = nullptr;  // the table wizard
    QToolButton* SpeedButton3 = nullptr;  // the image-map editor
    QPushButton* Edellinen = nullptr;
    QPushButton* Seuraava = nullptr;
    QPushButton* Button1 = nullptr;  // "&Sulje"

public slots:
    void SeuraavaClick();
    void Button1Click();

private:
    void forgetRunValues();
    // Ties the three buttons into one choice; it is a child of the form, which deletes it.
    QButtonGroup* m_choice = nullptr;
};

extern TSivuvelho* Sivuvelho;

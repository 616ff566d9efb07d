#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "platform/dialogs/commondialogs.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/enhpanel.h"
#include "platform/widgets/form.h"
#include "platform/editor/memo.h"
#include "platform/dialogs/prompts.h"
#include "wizards/mapcanvas.h"

// The image-map editor: areas drawn over a picture become a map element in the document.
class Tintkuva : public TForm {
    Q_OBJECT
public:
    explicit Tintkuva(QWidget* parent = nullptr);

    TEdit* Edit1 = nullptr;  // map name
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label11 = nullptr;  // the picture's path
    QToolButton* SpeedButton1 = nullptr;  // choose the picture
    QToolButton* SpeedButton2 = nullptr;  // move tool
    QToolButton* SpeedButton3 = nullptr;  // rectangle tool
    QToolButton* SpeedButton4 = nullptr;  // circle tool
    QToolButton* SpeedButton5 = nullptr;  // polygon tool
    QToolButton* SpeedButton9 = nullptr;  // clear
    QToolButton* SpeedButton8 = nullptr;  // line colour
    QToolButton* SpeedButton6 = nullptr;  // add, plus face
    QToolButton* SpeedButton7 = nullptr;  // add, minus face
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QWidget* ScrollBox1 = nullptr;
    QLabel* Image2 = nullptr;  // the picture
    TMapOverlay* Image1 = nullptr;
    TMapBand* Shape1 = nullptr;
    TStringMemo* Memo1 = nullptr;  // polygon X
    TStringMemo* Memo2 = nullptr;  // polygon Y
    QListWidget* CheckListBox1 = nullptr;
    TEnhPanel* EnhPanel1 = nullptr;
    QPushButton* Button2 = nullptr;  // "&Sulje"
    QPushButton* Button1 = nullptr;  // "&Rakenna kuva"
    Prompt OpenPictureDialog1;
    TColorDialog ColorDialog1;

    int AnchorX = 0;
    int AnchorY = 0;
    QString LinkAnswer;
    QString AltAnswer;
    bool AreaTaken = false;
    bool NewPolygon = false;
    bool MapClean = true;

public slots:
    void SpeedButton1Click();
    void ToolClick();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton6Click();
    void Button1Click();
    void Button2Click();
    void CheckBox1Click();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    // A move reports the set of buttons held down, while press and release report the one button
    // that changed, so the parameter types differ on purpose.
    void Image1MouseMove(Qt::MouseButtons buttons, int x, int y);
    void Image1MouseUp(Qt::MouseButton button, int x, int y);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Sees events only of objects on which this form has been installed as a filter; returning
    // true keeps an event from its target.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* buildTopStrip();
    QWidget* buildTools();
    QWidget* buildPictureArea();
    QWidget* buildBottomStrip();
    void connectHandlers();
    void fitPictureArea();
    // isHidden looks at the band's own state, whereas isVisible would also be false while the form
    // or another ancestor is not shown. Shape1 must already exist.
    bool bandVisible() const { return !Shape1->isHidden(); }
    void showPlusFace(bool plus);
    void askAnswers();
    void addPolygon();
    void completeRectangle();
    void completeCircle();
    QListWidgetItem* appendArea(const QString& text);
    void setReadout(QLabel* l, const QString& prefix, int value);
};

extern Tintkuva* intkuva;

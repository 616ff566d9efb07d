#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include "platform/dialogs/commondialogs.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "platform/widgets/updown.h"
#include "wizards/tablebuilder.h"

// The table wizard: builds a TABLE element and inserts it at the editor's caret.
class TTaulukkovelho : public TForm {
    Q_OBJECT
public:
    explicit TTaulukkovelho(QWidget* parent = nullptr);

    QTableWidget* StringGrid1 = nullptr;  // the preview of the table
    QScrollBar* ScrollBar1 = nullptr;     // columns
    QScrollBar* ScrollBar2 = nullptr;     // rows
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* SpeedButton6 = nullptr;  // font
    QPushButton* SpeedButton4 = nullptr;  // font colour
    QPushButton* SpeedButton7 = nullptr;  // background
    QPushButton* SpeedButton1 = nullptr;  // border
    QPushButton* SpeedButton2 = nullptr;  // light border
    QPushButton* SpeedButton3 = nullptr;  // dark border
    TFontDialog FontDialog1;
    TColorDialog ColorDialog1;  // font colour
    TColorDialog ColorDialog2;  // background
    TColorDialog ColorDialog3;  // border
    TColorDialog ColorDialog4;  // light border
    TColorDialog ColorDialog5;  // dark border
    TUpDown* UpDown1 = nullptr;
    QLabel* Label8 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QLabel* Label10 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;   // "&Sulje"
    QPushButton* Seuraava = nullptr;  // "&Rakenna taulukko"

    // What the controls hold now, as the builder takes it.
    TableSpec spec() const;

public slots:
    void ScrollBar1Change();
    void ScrollBar2Change();
    void UpDown1Click();
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void SpeedButton6Click();
    void SpeedButton4Click();
    void SpeedButton7Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Button1Click();
    void SeuraavaClick();

private:
    QWidget* buildSizeGroup();
    QWidget* buildLookGroup();
    QWidget* buildContentGroup();
    QWidget* buildBottomStrip();
    void connectHandlers();
    void colourPreview();
};

extern TTaulukkovelho* Taulukkovelho;

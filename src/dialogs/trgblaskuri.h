#pragma once
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "platform/widgets/controls.h"
#include "platform/widgets/enhpanel.h"
#include "platform/widgets/form.h"
#include "platform/editor/memo.h"

class TRGBlaskuri : public TForm {
    Q_OBJECT
public:
    explicit TRGBlaskuri(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;  // "Värisekoitin"
    QWidget* Panel6 = nullptr;       // the preview
    QLabel* Label1 = nullptr;        // "R"
    QLabel* Label2 = nullptr;        // "G"
    QLabel* Label3 = nullptr;        // "B"
    QSlider* TrackBar1 = nullptr;    // red
    QSlider* TrackBar2 = nullptr;    // green
    QSlider* TrackBar3 = nullptr;    // blue
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // the colour names, filled by the settings load
    TEnhPanel* EnhPanel1 = nullptr;
    QLabel* Label7 = nullptr;        // "#"
    TEdit* Edit1 = nullptr;          // RRGGBB
    QPushButton* BitBtn1 = nullptr;  // "&Kopioi arvo"
    TStringMemo* Memo1 = nullptr;    // hidden colour table: name, value, name, value ...

    // The menu's opening: white, unless a replacement is pending.
    void ResetToWhite();
    QColor previewColour() const;

public slots:
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void ComboBox1Click(int index);
    void BitBtn1Click();
    void BitBtn1KeyDown(QKeyEvent* e);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildMixer();
    void buildStrip();
    void trackBarChanged(QSlider* bar, QLabel* label);
    void showCurrentColour();
    bool replacePendingValue(const QString& digits);
    bool m_typedNameDone = false;  // set while the combo box ends the editing of its text
};

extern TRGBlaskuri* RGBlaskuri;

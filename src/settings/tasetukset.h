#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "platform/editor/memo.h"
#include "platform/widgets/pagecontrol.h"
#include "platform/dialogs/prompts.h"
#include "settings/settingslines.h"

class TColorComboBox;
class TEnhPanel;
class TColorMemo;
class TRadioGroup;

class TAsetukset : public TForm {
    Q_OBJECT
public:
    explicit TAsetukset(QWidget* parent = nullptr);

    TEnhPanel* EnhPanel1 = nullptr;  // the button strip, navy to silver
    QPushButton* BitBtn1 = nullptr;  // "Sulje"
    TPageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Yleiset"
    QWidget* TabSheet2 = nullptr;  // "Värikoodaus"
    QWidget* TabSheet3 = nullptr;  // "Tuvaro_dat.dat"

    // Page "Yleiset": the switches with the labels that show their state
    QToolButton* SpeedButton1 = nullptr;   // tool bar
    QToolButton* SpeedButton12 = nullptr;  // tag bar
    QToolButton* SpeedButton2 = nullptr;   // file manager
    QToolButton* SpeedButton3 = nullptr;   // tag panel
    QToolButton* SpeedButton5 = nullptr;   // status bar
    QToolButton* SpeedButton11 = nullptr;  // preview on open
    QToolButton* SpeedButton4 = nullptr;   // project window
    QToolButton* SpeedButton8 = nullptr;   // start screen
    QToolButton* SpeedButton6 = nullptr;   // font
    QToolButton* SpeedButton7 = nullptr;   // editor colour
    QToolButton* SpeedButton9 = nullptr;   // browser 1 path
    QToolButton* SpeedButton10 = nullptr;  // browser 2 path
    QLabel* Label1 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    TEdit* Edit1 = nullptr;  // browser 1 path
    TEdit* Edit2 = nullptr;  // browser 2 path
    TEdit* Edit3 = nullptr;  // browser 1 name
    TEdit* Edit4 = nullptr;  // browser 2 name
    TEdit* Edit5 = nullptr;  // hidden: line 466 as the last load read it
    Prompt OpenDialog1;

    // ---- Colour coding: page "Värikoodaus" (tasetukset_colours.cpp)
    TRadioGroup* RadioGroup1 = nullptr;  // the six parts, item i = colour rule i
    QGroupBox* GroupBox1 = nullptr;      // "Väri"
    TColorComboBox* ComboBox1 = nullptr;
    TColorMemo* ColorMemo1 = nullptr;  // the sample memo
    void SelectRuleColour();
public slots:
    void RadioGroup1Click();
    void ComboBox1Change();
    void ComboBox1Click();
public:
    // ---- end of colour coding

    // Page "Tuvaro_dat.dat"
    TMemo* Memo1 = nullptr;  // the live settings lines
    TMemo* Memo2 = nullptr;  // hidden: the built-in defaults
    QPushButton* BitBtn5 = nullptr;  // "Palauta"
    QPushButton* BitBtn2 = nullptr;  // "Avaa"
    QPushButton* BitBtn3 = nullptr;  // "Tallenna"

    // The settings file; tests may point it elsewhere.
    QString SettingsPath;

    SettingsLines settingsLines() const;
    void setSettingsLines(const SettingsLines& lines);

public slots:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void SpeedButton1Click();
    // The view switches of the file manager, the tag panel and the project window
    // (tasetukset_switches.cpp)
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton12Click();
    void SpeedButton5Click();
    void SpeedButton11Click();
    void SpeedButton8Click();
    // Font, editor colour and the browsers (tasetukset_general.cpp)
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void Edit3Change();
    void Edit4Change();

private:
    void buildGeneralPage();
    void buildColourPage();
    void buildFilePage();
    void connectHandlers();
    void chooseBrowserPath(TEdit* edit, int line);
    // A live settings line changed at once; past the end nothing changes.
    void setLiveLine(int i, const QString& text);

    // The settings load, step by step (tasetukset_load.cpp)
    void prepareQuickHelp();
    void tickFirstLineAndSpacer();
    void fillColourNames();
    void readSettingsFile();
    void applyLines(const SettingsLines& s);
    void applyLayout(const SettingsLines& s);
    void applyToolBar(const QString& bar);
    void applyFileManager(const SettingsLines& s);
    void applyProjectWindow(const SettingsLines& s);
    void applyWindows(const SettingsLines& s);
    void applyEditor(const SettingsLines& s);
    void applyBrowsersAndFiles(const SettingsLines& s);
    void applyColourRules(const SettingsLines& s);
    void finishLoad();

    // Collecting the windows' state into the lines (tasetukset_save.cpp)
    void collectLines(SettingsLines& s) const;
    void collectLayout(SettingsLines& s) const;
    void collectEditorAndFiles(SettingsLines& s) const;
    void collectColourRules(SettingsLines& s) const;

    // Set once a load has put lines from the file into Memo1: a list never loaded is never written.
    bool m_loaded = false;

public:
    bool settingsLoaded() const { return m_loaded; }
};

extern TAsetukset* Asetukset;

#pragma once
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QListView>
#include <QTreeView>
#include <array>
#include <functional>

#include "editor/tpagerec.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/controls.h"
#include "platform/dialogs/finddialogs.h"
#include "platform/editor/memo.h"
#include "platform/widgets/pagecontrol.h"
#include "platform/dialogs/prompts.h"
#include "platform/desktop/shellcontrols.h"
#include "platform/widgets/splitter.h"
#include "platform/widgets/stringgrid.h"
#include "platform/widgets/tabset.h"
#include "platform/widgets/webbrowser.h"

class TColorMemo;
class QPrinter;
class ShortcutDispatcher;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Page table
    std::array<TPageRec, kMaxPages> Pages;
    std::array<int, kMaxPages> PageCaretPos{};
    std::array<int, kMaxPages> PageTopLine{};

    // Menus
    QMenuBar* MainMenu = nullptr;
    QMenu* Tiedosto1 = nullptr;  // "&Tiedosto"
    QAction* FileNewItem = nullptr;
    QAction* UusiHTMLDokumentti1 = nullptr;
    QAction* FileOpenItem = nullptr;
    QAction* Suljedokumentti1 = nullptr;
    QAction* FileSaveItem = nullptr;
    QAction* FileSaveAsItem = nullptr;
    QAction* FilePrintItem = nullptr;
    QAction* FilePrintSetupItem = nullptr;
    QAction* FileExitItem = nullptr;
    QMenu* Muokkaa1 = nullptr;  // "&Muokkaa"
    QMenu* Etsi1 = nullptr;  // "&Etsi"
    QMenu* Lisaa1 = nullptr;  // "&Lisää"
    QMenu* Tyokalut1 = nullptr;  // "T&yökalut"
    QAction* Esikatseleselaimessa1 = nullptr;
    QMenu* Ohje1 = nullptr;  // "&Ohje"

    QMenu* PopupMenu2 = nullptr;  // the tab bar's pop-up
    QAction* Uusityhjsivu1 = nullptr;
    QAction* UusiHTMLdokumentti2 = nullptr;
    QAction* Avaa2 = nullptr;
    QAction* Sulje1 = nullptr;
    QAction* Seuraava1 = nullptr;
    QAction* Edellinen1 = nullptr;
    QAction* Ensimminen1 = nullptr;
    QAction* Viimeinen1 = nullptr;

    QMenu* PopupMenu9 = nullptr;  // drop-down of the new buttons
    QAction* Uusityhjdokumentti1 = nullptr;
    QAction* UusiHTMLdokumentti3 = nullptr;

    QMenu* PopupMenu5 = nullptr;  // the window's own pop-up: the F-keys

    // Docked regions
    QWidget* Panel2 = nullptr;  // large tool bar
    QToolBar* ToolBar1 = nullptr;
    QWidget* Panel8 = nullptr;  // small tool bar
    QToolBar* ToolBar2 = nullptr;
    QWidget* Panel15 = nullptr;  // tag and format bar
    QWidget* Panel1 = nullptr;   // file manager
    TSplitter* Splitter1 = nullptr;
    TPageControl* PageControl1 = nullptr;  // tag panel
    TSplitter* Splitter3 = nullptr;
    QWidget* Panel7 = nullptr;  // document area
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;

    // Large tool bar
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* ToolButton17 = nullptr;
    QToolButton* ToolButton19 = nullptr;
    // Small tool bar
    QToolButton* ToolButton20 = nullptr;
    QToolButton* ToolButton21 = nullptr;
    QToolButton* ToolButton22 = nullptr;
    QToolButton* ToolButton23 = nullptr;
    QToolButton* ToolButton36 = nullptr;
    QToolButton* ToolButton38 = nullptr;
    QPushButton* Button1 = nullptr;  // hidden hand-over of the site generator

    // The four collapse buttons of the file manager
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;

    // Document area
    TPageControl* Pagecontrol2 = nullptr;
    QWidget* TabSheet5 = nullptr;  // "Editointi (F10)"
    QWidget* TabSheet6 = nullptr;  // "Esikatselu (F11)"
    QWidget* TabSheet7 = nullptr;  // "Pikaohje (F12)"
    TColorMemo* ColorMemo1 = nullptr;
    TStringMemo* RichEdit1 = nullptr;  // the hidden plain-text twin
    TTabSet* TabSet1 = nullptr;

    // Preview page
    QWidget* Panel9 = nullptr;
    QLabel* Label122 = nullptr;
    TEdit* Edit1 = nullptr;  // address box
    TWebBrowser* WebBrowser1 = nullptr;

    // ---- Keys, status bar and edit commands
    QAction* EditUndoItem = nullptr;
    QAction* EditCutItem = nullptr;
    QAction* EditCopyItem = nullptr;
    QAction* EditPasteItem = nullptr;
    QAction* Poista1 = nullptr;
    QAction* Valitsekaikki1 = nullptr;
    QMenu* PopupMenu3 = nullptr;  // the editor's pop-up
    QAction* Kumoa1 = nullptr;
    QAction* Leikkaa1 = nullptr;
    QAction* Kopioi1 = nullptr;
    QAction* iit1 = nullptr;
    QAction* Poista2 = nullptr;
    QAction* Valitsekaikki2 = nullptr;
    QToolButton* ToolButton7 = nullptr;  // undo, cut, copy, paste on the large bar
    QToolButton* ToolButton8 = nullptr;
    QToolButton* ToolButton9 = nullptr;
    QToolButton* ToolButton10 = nullptr;
    QToolButton* ToolButton26 = nullptr;  // the same on the small bar
    QToolButton* ToolButton27 = nullptr;
    QToolButton* ToolButton28 = nullptr;
    QToolButton* ToolButton29 = nullptr;
    // The F-key items of PopupMenu5; the view switches and the preview connect their handlers.
    QAction* Onlineohje2 = nullptr;
    QAction* Tykalupalkinasetukset1 = nullptr;
    QAction* Projektiikkuna1 = nullptr;
    QAction* Tiedostonhallinta1 = nullptr;
    QAction* Tagipaneli1 = nullptr;
    QAction* Tilapaneli1 = nullptr;
    QAction* Fontinasetukset1 = nullptr;
    QAction* Vri1 = nullptr;
    QAction* Projektinpivitys1 = nullptr;
    QAction* N14 = nullptr;
    QAction* N21 = nullptr;
    QAction* N31 = nullptr;
    ShortcutDispatcher* Shortcuts = nullptr;

    void UpdateEditMenu();
    // "Kursorin sijainti: " + visual line + "/" + column of the selection start, both from 1.
    QString caretPositionText() const;

public slots:
    void ColorMemo1KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void ColorMemo1KeyUp(int Key, Qt::KeyboardModifiers Shift);
    void ColorMemo1MouseDown();
    void ColorMemo1MouseMove();
    void ColorMemo1Exit();
    void ColorMemo1Change();
    void ColorMemo1VScroll();
    void EditMenuClick();
    void EditUndoItemClick();
    void EditCutClick();
    void EditCopyClick();
    void EditPasteClick();
    void Poista1Click();
    void Valitsekaikki1Click();
    void PopupMenu3Popup();

private:
    void buildEditMenu();
    void buildEditPopup();
    void buildEditButtons();
    void buildFKeyItems();
    void connectEditCommands();
    void altArrowOrEnter(int key);
    void insertPanelItem(int key);
    void recordCaret(int key);
    void setCutCopyEnabled(bool enabled);
    void markUserEdit();

public:

    // ---- Format bar and preset tags
    QToolBar* ToolBar3 = nullptr;      // the format bar's first row
    QToolBar* ToolBar3Row2 = nullptr;  // its second row: the line, spacer, entity and colour drop-downs follow here
    QWidget* Panel16 = nullptr;
    TComboBox* ComboBox1 = nullptr;  // font face
    QWidget* Panel17 = nullptr;
    TComboBox* ComboBox2 = nullptr;  // font size
    QToolButton* ToolButton41 = nullptr;
    QToolButton* ToolButton40 = nullptr;
    QToolButton* ToolButton39 = nullptr;
    QToolButton* ToolButton53 = nullptr;
    QToolButton* ToolButton45 = nullptr;
    QToolButton* ToolButton46 = nullptr;
    QToolButton* ToolButton47 = nullptr;
    QToolButton* ToolButton51 = nullptr;
    QToolButton* ToolButton52 = nullptr;
    QToolButton* ToolButton55 = nullptr;
    QToolButton* ToolButton56 = nullptr;
    // Puts the tags about ColorMemo1's selection (tmainform_format.cpp).
    void WrapSelection(const QString& openTag, const QString& closeTag);
    void InsertPresetTag(int n);  // preset n = 1..12 of "Perus" (tmainform_presets.cpp)
    void InsertPresetTag1();
    void InsertPresetTag2();
    void InsertPresetTag3();
    void InsertPresetTag4();
    void InsertPresetTag5();
    void InsertPresetTag6();
    void InsertPresetTag7();
    void InsertPresetTag8();
    void InsertPresetTag9();
    void InsertPresetTag10();
    void InsertPresetTag11();
    void InsertPresetTag12();
    QString presetText(int n) const;  // live settings line 2n - 2
    // Moves the caret back by an offset read from the settings, kept within the text.
    void moveCaretBack(qint64 offset);

    // ---- Tag panel
    QWidget* TabSheet1 = nullptr;  // "Perus"
    QWidget* TabSheet2 = nullptr;  // "Pohjat"
    QWidget* TabSheet3 = nullptr;  // "Lomake"
    QWidget* TabSheet4 = nullptr;  // "Plus"
    QWidget* TabSheet8 = nullptr;  // "Kirjasto"
    TStringGrid* StringGrid1 = nullptr;
    TStringGrid* StringGrid2 = nullptr;
    TStringGrid* StringGrid3 = nullptr;
    TStringGrid* StringGrid4 = nullptr;
    TStringGrid* StringGrid5 = nullptr;
    TEdit* Edit4 = nullptr;  // hidden: the names chosen last on "Pohjat", "Lomake", "Plus", "Kirjasto"
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    QToolButton* SpeedButton8 = nullptr;   // close buttons of the five pages
    QToolButton* SpeedButton12 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QToolButton* SpeedButton11 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QToolButton* SpeedButton14 = nullptr;  // preset tag editor
    QToolButton* SpeedButton15 = nullptr;  // library tag editor
    QToolButton* SpeedButton9 = nullptr;   // all narrow
    QToolButton* SpeedButton5 = nullptr;   // all wide, on the same spot
    QMenu* PopupMenu13 = nullptr;  // StringGrid1
    QAction* Perus3 = nullptr;
    QAction* Pohjat3 = nullptr;
    QAction* Lomake3 = nullptr;
    QAction* Plus3 = nullptr;
    QAction* Kirjasto3 = nullptr;
    QAction* Editoitageja1 = nullptr;
    QAction* Suljetagipaneli3 = nullptr;
    QMenu* PopupMenu12 = nullptr;  // PageControl1, StringGrid2 to StringGrid4
    QAction* Perus2 = nullptr;
    QAction* Pohjat2 = nullptr;
    QAction* Lomake2 = nullptr;
    QAction* Plus2 = nullptr;
    QAction* Kirjasto2 = nullptr;
    QAction* Suljetagipaneli2 = nullptr;
    QMenu* PopupMenu11 = nullptr;  // StringGrid5
    QAction* Perus1 = nullptr;
    QAction* Pohjat1 = nullptr;
    QAction* Lomake1 = nullptr;
    QAction* Plus1 = nullptr;
    QAction* Kirjasto1 = nullptr;
    QAction* Editoi1 = nullptr;
    QAction* Suppeammattagit1 = nullptr;
    QAction* Suljetagipaneli1 = nullptr;
    // Where the last mouse button came up over StringGrid1, in its client coordinates.
    int PresetGridMouseX = 0;
    int PresetGridMouseY = 0;
    void FitTagGrids();
    void FillTagGrids();

    // ---- Templates and tag library
    // Item n = 1..12 of tag panel page 1 "Pohjat", 2 "Lomake" or 3 "Plus" (tmainform_templates.cpp)
    void InsertTemplate(int page, int n);
    void insertFrameSet(const QStringList& texts);
    // The library page "Kirjasto" (tmainform_library.cpp)
    void buildLibrary();
    void fillLibraryEditor(int row, const QString& name);
    void insertLibraryTag(int row);
    void setAllLibraryFlags(const QString& flag);
    QString libraryFlagsLine(const QString& old) const;  // for "Tallenna"
    void restoreLibraryFlags();                          // for "Palauta"

    // ---- Preview page and external browsers
    // The maker's web site: the Help menu's pages lie under the first, the preview's site buttons'
    // under the second.
    static inline const QString SiteAddress1 = QStringLiteral("http://www.tuvaro.example/");
    static inline const QString SiteAddress2 = QStringLiteral("http://koti.tuvaro.example/");
    QWidget* Panel11 = nullptr;  // top bar: button row and address row
    QWidget* Panel12 = nullptr;  // button row
    QWidget* Panel13 = nullptr;  // address row
    QLabel* Panel19 = nullptr;   // "Osoite:"
    QWidget* Panel22 = nullptr;  // holds the address box
    QFrame* Bevel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;   // "Edellinen"
    QToolButton* SpeedButton2 = nullptr;   // "Seuraava"
    QToolButton* SpeedButton17 = nullptr;  // "Päivitä"
    QToolButton* SpeedButton3 = nullptr;   // "Kotisivu"
    QToolButton* SpeedButton4 = nullptr;   // "Online ohje"
    QMenu* PopupMenu4 = nullptr;  // the browser choice
    QAction* InternetExplorer1 = nullptr;
    QAction* NetscapeNavigator1 = nullptr;
    QMenu* Internet1 = nullptr;  // Help menu: the web pages
    QAction* Onlineohje1 = nullptr;
    QAction* Linkit1 = nullptr;
    QAction* Kotisivu1 = nullptr;
    // 1 or 2, held as the picture index of Esikatseleselaimessa1 (4 or 19).
    int ChosenBrowser() const;
    void HideSidePanels();
    void fitAddressBox();
    void fitPreviewButtons();
public slots:
    void UpdatePreviewPage();
    void Pagecontrol2Change();
    void WebBrowser1Visible(bool visible);
    void WebBrowser1CommandStateChange(int command, bool enable);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton17Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Edit1Enter();
    void Esikatseleselaimessa1Click();
    void InternetExplorer1Click();
    void NetscapeNavigator1Click();
    void Kotisivu1Click();
    void Onlineohje1Click();
    void Linkit1Click();
    void N14Click();
    void N21Click();
    void N31Click();
    void Onlineohje2Click();
private:
    void buildPreviewBar();
    void buildBrowserMenus();
    void connectPreviewHandlers();
    QString currentPathLine() const;
    void previewCurrentPath();
    void showSitePage(const QString& base, const QString& path);
    void setToolBarsEnabled(bool enabled);
public:

    // ---- Window layout
    QWidget* Panel3 = nullptr;  // folder part of the file manager
    QWidget* Panel5 = nullptr;  // path strip
    SystemComboBox* Combo = nullptr;
    TSplitter* Splitter2 = nullptr;
    QWidget* Panel4 = nullptr;  // filter, buttons and file list
    QWidget* Panel6 = nullptr;  // filter strip
    QComboBox* FilterComboBox1 = nullptr;
public slots:
    void FormResize();
    void Panel7Resize();
    void Splitter1Moved();
    void Splitter2Moved();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
private:
    void dockMainRegions();
    void buildFileManagerParts();
    void connectLayoutHandlers();
    int splitter1Left() const;
    int panel7Top() const;
    void fitPathBoxes();
public:

    // ---- File manager
    SystemTreeView* Tree = nullptr;
    QWidget* Panel34 = nullptr;          // button strip
    QToolButton* SpeedButton16 = nullptr;  // Explorer mode on
    QToolButton* SpeedButton21 = nullptr;  // Explorer mode off
    QToolBar* ToolBar5 = nullptr;
    QToolButton* ToolButton72 = nullptr;  // folder above
    QToolBar* ToolBar4 = nullptr;         // Explorer mode only
    QToolButton* ToolButton68 = nullptr;  // new folder
    QToolButton* ToolButton69 = nullptr;  // next view style
    QToolButton* ToolButton70 = nullptr;  // refresh
    QMenu* PopupMenu14 = nullptr;         // view styles
    QAction* Suuretkuvakkeet1 = nullptr;
    QAction* Pienetkuvakkeet1 = nullptr;
    QAction* Luettelo1 = nullptr;
    QAction* Tiedot1 = nullptr;
    SystemListView* List = nullptr;
    QMenu* PopupMenu1 = nullptr;  // the file list's open commands
    QAction* Avaa1 = nullptr;
    QAction* Avaauudellasivulla1 = nullptr;
    QAction* Avaasivulla1 = nullptr;
    QAction* Avaaselaimessa1 = nullptr;
    // Read and set by the settings load and "Tallenna".
    QString TreeSelectedFolder() const;
    void SetTreeSelectedFolder(const QString& path);
    void SetListMask(const QString& mask);
    // The selected file's full path, "" when none is selected.
    QString ListSelectedFile() const;
public slots:
    void FilterComboBox1Change();
    void ListDblClick();
    void Avaa1Click();
    void Avaauudellasivulla1Click();
    void Avaasivulla1Click();
    void Avaaselaimessa1Click();
    void SpeedButton16Click();
    void SpeedButton21Click();
    void ToolButton72Click();
    void ToolButton68Click();
    void ToolButton69Click();
    void Suuretkuvakkeet1Click();
    void Pienetkuvakkeet1Click();
    void Luettelo1Click();
    void Tiedot1Click();
    void ToolButton70Click();
private:
    void buildFileManager();  // tmainform_filemanager.cpp
    void buildFileManagerBar();
    void buildFileManagerMenus();
    void connectFileManagerHandlers();
    void setExplorerMode(bool on);
    void checkViewStyle(QAction* item, SystemListView::ViewStyle style);
    void rememberChosenFile(const QString& path);
    void previewChosenFile(const QString& path, const QString& ext);
    void finishListDblClick();
    void showEditingPage();
public:

    // ---- Search, printing and the about box
    QAction* HelpAboutItem = nullptr;
    QAction* Etsi2 = nullptr;
    QAction* Etsikorvaa1 = nullptr;
    QToolButton* ToolButton5 = nullptr;
    QToolButton* ToolButton24 = nullptr;
    QToolButton* ToolButton60 = nullptr;
    QToolButton* ToolButton61 = nullptr;
    QToolButton* ToolButton64 = nullptr;
    QToolButton* ToolButton65 = nullptr;
    TFindDialog* FindDialog2 = nullptr;
    TReplaceDialog* ReplaceDialog1 = nullptr;
    std::unique_ptr<QPrinter> Printer;  // the printer and settings chosen last
    QFont FontDialog2Font;              // the quick-help font dialog keeps the last choice
    qint32 FontDialog2Color = qint32(0x80000008);  // with its colour, the window-text colour at start
    quint32 ColorDialog3Color = 0xC0C0C0;  // $00BBGGRR, preset by the settings load
    TMemo* RichEdit2 = nullptr;         // the quick-help text
    QPushButton* SpeedButton6 = nullptr;
    QPushButton* SpeedButton7 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    void printLines(const QStringList& lines);
public slots:
    void Etsi2Click();
    void Etsikorvaa1Click();
    void FindDialog2Find();
    void ReplaceDialog1Replace();
    void FilePrintItemClick();
    void FilePrintSetupItemClick();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void BitBtn5Click();
    void HelpAboutItemClick();
public:

    // ---- Wizards
    QAction* Lispohja1 = nullptr;  // "&Sivuvelho" of "T&yökalut"
    QToolButton* ToolButton12 = nullptr;  // large tool bar
    QToolButton* ToolButton31 = nullptr;  // small tool bar
public slots:
    void Lispohja1Click();
private:
    void buildWizardEntries();  // tmainform_wizards.cpp
public:

    // ---- Insertion dialogs and project window
    QAction* Lishakutiedot1 = nullptr;  // "&Hakutiedot" of "&Lisää"
    QAction* Shkposti1 = nullptr;       // "&Sähköposti" of "&Lisää"
    QAction* RGBsekoitin1 = nullptr;    // "&RGB-laskuri" of "T&yökalut"
    QToolButton* ToolButton13 = nullptr;  // project window, large and small tool bar
    QToolButton* ToolButton32 = nullptr;
    QToolButton* ToolButton14 = nullptr;  // RGB calculator
    QToolButton* ToolButton33 = nullptr;
    QToolButton* ToolButton15 = nullptr;  // meta tags
    QToolButton* ToolButton34 = nullptr;
    QToolButton* ToolButton49 = nullptr;  // tag bar: entity, its drop-down opens the palette
    QMenu* PopupMenu8 = nullptr;
    QLabel* Panel18 = nullptr;            // the character last inserted
    QToolButton* ToolButton66 = nullptr;  // tag bar: colour name
    QMenu* PopupMenu10 = nullptr;
    QWidget* Panel23 = nullptr;
    QLabel* Label147 = nullptr;           // the current colour name
    // The one way a dialog or wizard edits the current page: the text replaces the editor's
    // selection (or the CR LF range from start), the caret stands after it, and a change marks the
    // page modified.
    void InsertDialogText(const QString& text);
    void InsertDialogText(int start, int length, const QString& text);
public slots:
    void Projektipuu1Click();
    void RGBsekoitin1Click();
    void Lishakutiedot1Click();
    void Shkposti1Click();
    void PopupMenu8Popup();
    void ToolButton49Click();
    void PopupMenu10Popup();
    void ToolButton66Click();
private:
    void buildDialogEntries();  // tmainform_dialogs.cpp
    void buildTagBarPalettes();
    void placePalette(QWidget* palette, QWidget* button);
public:

    // ---- Lines, spacers and the insert menu
    QToolButton* ToolButton57 = nullptr;  // line, its sizes in PopupMenu6
    QToolButton* ToolButton59 = nullptr;  // spacer, its sizes in PopupMenu7
    QMenu* PvmKlo1 = nullptr;             // "&Päivämäärä/aika" of "&Lisää"
    QAction* klo1 = nullptr;
    QAction* pvm1 = nullptr;
    QAction* pvmklo2 = nullptr;
    QAction* Tuvarologo1 = nullptr;
public slots:
    void Viiva11Click();
    void Viiva21Click();
    void Viiva31Click();
    void Viiva41Click();
    void Viiva51Click();
    void Tyhjalue11Click();
    void Tyhjalue21Click();
    void Tyhjalue31Click();
    void Tyhjalue41Click();
    void Tyhjalue51Click();
    void ToolButton57Click();
    void ToolButton59Click();
    void PvmKlo1Click();
    void klo1Click();
    void pvm1Click();
    void pvmklo2Click();
    void Tuvarologo1Click();
private:
    void buildInsertMenu();  // tmainform_insert.cpp
    void buildLineAndSpacerButtons();
    void connectInsertMenu();
    void chooseSize(QMenu* menu, QAction* item);
    void chooseLine(QAction* item);
    void chooseSpacer(QAction* item);
    void insertAfterSelection(const QString& element);
    void replaceSelection(const QString& text);
public:

    // ---- View switches and the settings dialog (tmainform_viewswitches.cpp)
    QAction* Asetukset1 = nullptr;  // "&Asetukset" of "T&yökalut"
public slots:
    void Asetukset1Click();
    void Tykalupalkinasetukset1Click();
    void Projektiikkuna1Click();
    void Tiedostonhallinta1Click();
    void Tagipaneli1Click();
    void Tilapaneli1Click();
    void Fontinasetukset1Click();
    void Vri1Click();
    void Projektinpivitys1Click();
private:
    void buildViewSwitches();
public:

    // ---- Settings hand-off
    // Components the settings load drives and "Tallenna" reads (tmainform_settings.cpp).
    Prompt FontDialog1;       // the editor's font; its colour in .colour
    Prompt ColorDialog2;      // the editor's background colour
    QFont FontDialog3Font;    // takes the quick-help text's font name at every load
    QMenu* PopupMenu6 = nullptr;  // line sizes
    QAction* Viiva11 = nullptr;
    QAction* Viiva21 = nullptr;
    QAction* Viiva31 = nullptr;
    QAction* Viiva41 = nullptr;
    QAction* Viiva51 = nullptr;
    QMenu* PopupMenu7 = nullptr;  // spacer sizes
    QAction* Tyhjalue11 = nullptr;
    QAction* Tyhjalue21 = nullptr;
    QAction* Tyhjalue31 = nullptr;
    QAction* Tyhjalue41 = nullptr;
    QAction* Tyhjalue51 = nullptr;
    QAction* Projektipuu1 = nullptr;  // "&Projekti-ikkuna", ticked by the program only
    // The small tool bar ToolBar2 with its panel Panel8, which is sized to it.
    bool smallToolBarShown() const;
    void setSmallToolBarShown(bool on);

    QList<FileFilter> DocumentFilters;
    Prompt OpenDialog;
    Prompt SaveDialog;

    // Page table routines
    void SetPageName(const QString& path);
    void LoadPage(const QString& path);
    // A file holding a NUL byte is no text: it is refused with the read error before a command
    // changes anything, as saving it back would corrupt it.
    bool refusedAsNoText(const QString& path);
    // The editor and its twin hold what page i's encoding can write.
    void useEncodingOf(int i);
    void SavePage(int i);
    bool AllPagesSaved() const;
    int currentTab() const;

    // Menu states (the edit commands fill in the rest of the rules)
    void UpdateFileMenu();
    // Shows a path or address in the embedded browser and its address box.
    void showInPreview(const QString& address);

public slots:
    // ---- Format bar slots
    void ToolButton41Click();
    void ToolButton40Click();
    void ToolButton39Click();
    void ToolButton53Click();
    void ToolButton45Click();
    void ToolButton46Click();
    void ToolButton47Click();
    void ToolButton51Click();
    void ToolButton52Click();
    void ToolButton55Click();
    void ToolButton56Click();
    void ComboBox1Click();
    void ComboBox2Click();
    // ---- Tag library slots
    void StringGrid5SelectCell(int col, int row, bool& canSelect);
    void StringGrid5Click();
    void StringGrid5DblClick();
    void SpeedButton5Click();
    void SpeedButton9Click();
    void Suppeammattagit1Click();
    // ---- Tag panel slots
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1MouseUp(Qt::MouseButton button, int x, int y);
    void StringGrid1DblClick();
    void StringGrid2SelectCell(int col, int row, bool& canSelect);
    void StringGrid2DblClick();
    void StringGrid3SelectCell(int col, int row, bool& canSelect);
    void StringGrid3DblClick();
    void StringGrid4SelectCell(int col, int row, bool& canSelect);
    void StringGrid4DblClick();
    void PageControl1Change();
    void PageControl1Resize();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void Editoitageja1Click();
    void Editoi1Click();
    void Suljetagipaneli1Click();
    void Suljetagipaneli2Click();
    void Suljetagipaneli3Click();
    void Perus1Click();
    void Pohjat1Click();
    void Lomake1Click();
    void Plus1Click();
    void Kirjasto1Click();
    void Perus2Click();
    void Pohjat2Click();
    void Lomake2Click();
    void Plus2Click();
    void Kirjasto2Click();
    void Perus3Click();
    void Pohjat3Click();
    void Lomake3Click();
    void Plus3Click();
    void Kirjasto3Click();

    void FormCreate();
    void FormDestroy();
    void FileNewClick();
    void Uusityhjsivu1Click();
    void UusiHTMLDokumentti1Click();
    void UusiHTMLdokumentti2Click();
    void ToolButton1Click();
    void Uusityhjdokumentti1Click();
    void UusiHTMLdokumentti3Click();
    void FileOpenClick();
    void Avaa2Click();
    void Suljedokumentti1Click();
    void FileSaveClick();
    void FileSaveAsClick();
    void FileExitClick();
    void TabSet1Change(int newTab);
    void TabSet1Click();
    void Seuraava1Click();
    void Edellinen1Click();
    void Ensimminen1Click();
    void Viimeinen1Click();
    void PopupMenu2Popup();
    void Button1Click();
    void FileMenuClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    bool FormCloseQuery();
    void buildMenus();
    void buildToolBars();
    void buildRegions();
    void buildDocumentArea();
    void connectHandlers();
    // Each concern builds its components and connects its handlers in its own file.
    void buildEditCommands();  // tmainform_edit.cpp
    void buildKeyHandling();   // tmainform_keys.cpp
    void buildFormatBar();     // tmainform_format.cpp
    void buildFormatCombos();
    void buildFormatButtons();
    void connectFormatBar();
    void buildTagPanelButtons();
    void buildTagPanelMenus();
    void connectTagPanel();
    void fillKeyedGrid(TStringGrid* g, const QString& header, const std::function<QString(int)>& text);
    void insertChosenTemplate(int page, const QString& chosen);
    void focusEditorIfShown();
    void showTagPage(int index);
    void buildTagPanel();      // tmainform_tagpanel.cpp
    void buildTemplates();     // tmainform_templates.cpp
    void buildPreviewPage();   // tmainform_preview.cpp
    void buildLayout();        // tmainform_layout.cpp
    void buildSearch();        // tmainform_search.cpp
    void buildPrinting();      // tmainform_print.cpp
    void buildSettingsHandOff();  // tmainform_settings.cpp
    void enableBrowserPreview();
    void setPathLine(int i, const QString& path);
    void clearPage(int i);
    void showPage(int n);
    void closeLastTab(int i);
    bool askSaveChanges(int i);
};

extern TMainForm* MainForm;

// The platform's click of a component by the program: a disabled one does nothing.
template <typename W, typename F>
inline void clickIfEnabled(W* w, F&& f) {
    if (w && w->isEnabled()) f();
}

// A tool button on a bar with its hint ("short|status text") and picture index.
QToolButton* addToolButton(QToolBar* bar, const QString& name, const QString& hint, int image);
QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key = {});

// The tab caption of a file path: its file name, A to Z lower-cased, first 20 characters, and the
// first character upper-cased when it is one of a to z.
QString pageCaption(const QString& path);
// A to Z turned into a to z; no other character changes.
QString lowerAZ(const QString& s);

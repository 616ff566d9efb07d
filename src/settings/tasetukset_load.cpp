#include "settings/tasetukset.h"

#include "dialogs/tesikatselu1.h"
#include "dialogs/tprojekti.h"
#include "dialogs/trgblaskuri.h"
#include "dialogs/tsplash.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/desktop/windowbounds.h"
#include "settings/ttagiedit.h"
#include "wizards/tintkuva.h"

using convert::stringToColor;
using convert::strToInt;

namespace {

// The tag panel and the status bar test for "0" or "1" before they call this. The tag bar does
// not: there anything but "0", an empty line too, counts as on.
void setSwitch(QWidget* w, bool on, QLabel* label, const QString& onText, const QString& offText) {
    w->setVisible(on);
    label->setText(on ? onText : offText);
}

// Bounds apply only under "Min"; "Max" leaves them as they are.
void applyWindowState(QWidget* w, const SettingsLines& s, int stateLine, int first) {
    const QString state = s.line(stateLine);
    if (state == QLatin1String("Max")) {
        windowbounds::setMaximized(w);
    } else if (state == QLatin1String("Min")) {
        windowbounds::setNormal(w);
        windowbounds::setWidth(w, strToInt(s.line(first)));
        windowbounds::setHeight(w, strToInt(s.line(first + 1)));
        windowbounds::setTop(w, strToInt(s.line(first + 2)));
        windowbounds::setLeft(w, strToInt(s.line(first + 3)));
        windowbounds::fitOnScreen(w);
    }
}

void setFontFamily(QWidget* w, const QString& family) {
    QFont f = w->font();
    f.setFamily(family);
    w->setFont(f);
}

void setFontSize(QWidget* w, int points) {
    QFont f = w->font();
    if (points > 0) f.setPointSize(points);
    w->setFont(f);
}

// A panel as large as the screen would leave the editor or the file list nothing: they keep
// this much of the screen beside it, and beside the panel on the editor's other side.
constexpr int kRoomBeside = 200;

int panelLimit(int screenExtent, const QWidget* other = nullptr) {
    const int taken = other && !other->isHidden() ? other->width() : 0;
    return qMax(0, screenExtent - kRoomBeside - taken);
}

// The file manager's column in the main window as large as its screen lets it be: the load runs
// before the window has its final size, so its size now says nothing of what the user will see.
int tallestFileColumn(TMainForm* m) {
    const QWidget* column = m->Panel7;  // as high as the file manager, shown or collapsed
    const QMargins frame = windowbounds::frameMargins(m);
    const int client = windowbounds::availableArea(m).height() - frame.top() - frame.bottom();
    const int rest = m->height() - column->height();  // menus, tool bars, tabs and status bar
    return client - rest;
}

// A font whose line is taller than a tenth of the screen leaves no page to edit.
int fontSizeLimit(const QWidget* w) {
    return qMax(1, windowbounds::availableArea(w).height() * 72 / (10 * w->logicalDpiY()));
}

void showCentred(QWidget* w) {
    w->show();
    windowbounds::centreOnScreen(w);
}

}  // namespace

// "Avaa": read the file and apply every setting to the windows. A bad number ends it at that line.
void TAsetukset::BitBtn2Click() {
    prepareQuickHelp();
    tickFirstLineAndSpacer();
    fillColourNames();
    readSettingsFile();
    // Copied before anything is applied, so the tag editors have the new lines even when a bad
    // number stops the load further down.
    Tagiedit->Memo1->setLines(Memo1->lines());
    const SettingsLines s = settingsLines();
    // What "Tallenna" merges the library flags into, also after a load that stops early.
    Edit5->setText(s.line(466));
    // An exception from here skips the rest: the dialog is not hidden and the grids are not
    // refilled.
    applyLines(s);
    hide();
    MainForm->FitTagGrids();
    applyColourRules(s);
    PageControl1->setActivePageIndex(0);
    MainForm->FillTagGrids();
    finishLoad();
}

void TAsetukset::prepareQuickHelp() {
    MainForm->ColorDialog3Color = convert::colorToRGB(convert::controlColour(MainForm->RichEdit2));
    MainForm->FontDialog3Font.setFamily(MainForm->RichEdit2->font().family());
}

void TAsetukset::tickFirstLineAndSpacer() {
    for (QMenu* m : {MainForm->PopupMenu6, MainForm->PopupMenu7}) {
        const QList<QAction*> items = m->actions();
        for (int i = 0; i < items.size(); ++i) items[i]->setChecked(i == 0);
    }
}

// Names on the even lines of the colour table, so entry i finds its value on line 2i+1.
void TAsetukset::fillColourNames() {
    const QStringList table = RGBlaskuri->Memo1->lines();
    QStringList names;
    for (int i = 0; i < table.size(); i += 2) names << table[i];
    // Cleared first, or every further load would add the names once more.
    RGBlaskuri->ComboBox1->clear();
    RGBlaskuri->ComboBox1->addItems(names);
}

// A file that cannot be read is replaced by the defaults and read again; an error then ends the load.
void TAsetukset::readSettingsFile() {
    SettingsLines lines;
    try {
        lines = settingsfile::read(SettingsPath);
    } catch (const EError&) {
        settingsfile::write(SettingsPath, SettingsLines(Memo2->lines()));
        lines = settingsfile::read(SettingsPath);
    }
    // Reached only with lines that came from the file. If the second read fails too, the live
    // lines and m_loaded stay as they were, and m_loaded is what the saves test before they write.
    setSettingsLines(lines);
    m_loaded = true;
}

void TAsetukset::applyLines(const SettingsLines& s) {
    applyLayout(s);
    applyWindows(s);
    applyEditor(s);
    applyBrowsersAndFiles(s);
}

// Tool bar, file manager, tag panel, project window, status bar and start screen: lines 24 to 35.
void TAsetukset::applyLayout(const SettingsLines& s) {
    applyToolBar(s.line(24));
    applyFileManager(s);
    const QString tags = s.line(28);
    if (tags == QLatin1String("0") || tags == QLatin1String("1"))
        setSwitch(MainForm->PageControl1, tags == QLatin1String("1"), Label3, QStringLiteral("Tagipaneli päällä"),
                  QStringLiteral("Tagipaneli pois"));
    applyProjectWindow(s);
    const QString status = s.line(34);
    if (status == QLatin1String("0") || status == QLatin1String("1"))
        setSwitch(MainForm->StatusBar1, status == QLatin1String("1"), Label5, QStringLiteral("Tilapaneli päällä"),
                  QStringLiteral("Tilapaneli pois"));
    const QString splash = s.line(35);
    if (splash == QLatin1String("1")) {
        showCentred(Splash);
        Label6->setText(QStringLiteral("Alkuruutu päällä"));
    } else if (splash == QLatin1String("0")) {
        Splash->close();
        Label6->setText(QStringLiteral("Alkuruutu pois"));
    }
}

// Each tool-bar state is reached from the one before it in the switch's cycle.
void TAsetukset::applyToolBar(const QString& bar) {
    TMainForm* m = MainForm;
    // The bars are set to the state before the wanted one, then the switch is clicked once. For
    // "2" the small bar is shown and the large one hidden, and the click turns that into large
    // only. For "0" it starts from large only and ends with none.
    if (bar == QLatin1String("0")) {
        m->setSmallToolBarShown(false);
        m->Panel2->show();
    } else if (bar == QLatin1String("1")) {
        m->setSmallToolBarShown(false);
        m->Panel2->hide();
    } else if (bar == QLatin1String("2")) {
        m->setSmallToolBarShown(true);
        m->Panel2->hide();
    } else {
        return;
    }
    clickIfEnabled(SpeedButton1, [this] { SpeedButton1Click(); });
    if (bar == QLatin1String("0")) Label1->setText(QStringLiteral("Ei työkalupalkkia"));
}

void TAsetukset::applyFileManager(const SettingsLines& s) {
    TMainForm* m = MainForm;
    const QString files = s.line(25);
    if (files == QLatin1String("0")) {
        clickIfEnabled(m->BitBtn1, [m] { m->BitBtn1Click(); });
        Label2->setText(QStringLiteral("Tiedostonhallinta pois"));
    } else if (files == QLatin1String("1")) {
        clickIfEnabled(m->BitBtn2, [m] { m->BitBtn2Click(); });
        Label2->setText(QStringLiteral("Tiedostonhallinta päällä"));
    }
    const QRect screen = windowbounds::availableArea(m);
    m->Panel1->resize(qMin(strToInt(s.line(26)), panelLimit(screen.width(), m->PageControl1)), m->Panel1->height());
    // The folder tree shares the file manager's column with the file list.
    m->Panel3->resize(m->Panel3->width(), qMin(strToInt(s.line(27)), panelLimit(tallestFileColumn(m))));
    m->Splitter2Moved();
    m->Splitter1Moved();
}

void TAsetukset::applyProjectWindow(const SettingsLines& s) {
    TMainForm* m = MainForm;
    if (s.line(29) == QLatin1String("1")) {
        Projekti->show();
        clickIfEnabled(Projekti->SpeedButton1, [] { Projekti->SpeedButton1Click(); });
        m->Projektipuu1->setChecked(true);
        Label4->setText(QStringLiteral("Projekti-ikkuna päällä"));
    } else {
        Projekti->hide();
        m->Projektipuu1->setChecked(false);
        Label4->setText(QStringLiteral("Projekti-ikkuna pois"));
    }
    windowbounds::setTop(Projekti, strToInt(s.line(30)));
    windowbounds::setLeft(Projekti, strToInt(s.line(31)));
    windowbounds::setWidth(Projekti, strToInt(s.line(32)));
    windowbounds::setHeight(Projekti, strToInt(s.line(33)));
    windowbounds::fitOnScreen(Projekti);
}

// Editor font and the bounds of the main window and the file preview window: lines 36 to 47.
void TAsetukset::applyWindows(const SettingsLines& s) {
    TMainForm* m = MainForm;
    const QString family = s.line(36);
    m->FontDialog1.font.setFamily(family);
    setFontFamily(m->ColorMemo1, family);
    setFontFamily(Esikatselu1->EsiRichEdit1, family);
    const int size = qMin(strToInt(s.line(37)), fontSizeLimit(m->ColorMemo1));
    if (size > 0) m->FontDialog1.font.setPointSize(size);
    setFontSize(m->ColorMemo1, size);
    setFontSize(Esikatselu1->EsiRichEdit1, size);
    applyWindowState(m, s, 42, 38);
    applyWindowState(Esikatselu1, s, 47, 43);
}

// Editor colours, lines 48 and 49.
void TAsetukset::applyEditor(const SettingsLines& s) {
    TMainForm* m = MainForm;
    const qint32 back = stringToColor(s.line(48));
    convert::setControlColour(m->ColorMemo1, back);
    convert::setControlColour(Esikatselu1->EsiRichEdit1, back);
    m->ColorDialog2.colour = convert::colorToRGB(back);
    const qint32 text = stringToColor(s.line(49));
    convert::setControlFontColour(m->ColorMemo1, text);
    convert::setControlFontColour(Esikatselu1->EsiRichEdit1, text);
    m->FontDialog1.colour = convert::colorToRGB(text);
}

// Browsers, file manager folder and filter, preview switch, tag bar, image-map editor, tag panel width.
void TAsetukset::applyBrowsersAndFiles(const SettingsLines& s) {
    TMainForm* m = MainForm;
    Edit1->setText(s.line(50));
    Edit2->setText(s.line(51));
    Edit3->setText(s.line(52));
    Edit4->setText(s.line(53));
    m->InternetExplorer1->setText(Edit3->text());
    m->NetscapeNavigator1->setText(Edit4->text());
    if (s.line(54) == QLatin1String("1")) clickIfEnabled(m->InternetExplorer1, [m] { m->InternetExplorer1Click(); });
    else if (s.line(54) == QLatin1String("2")) clickIfEnabled(m->NetscapeNavigator1, [m] { m->NetscapeNavigator1Click(); });
    // An index past the list, hand-edited, selects nothing new.
    const int filter = strToInt(s.line(56));
    if (filter >= -1 && filter < m->FilterComboBox1->count()) m->FilterComboBox1->setCurrentIndex(filter);
    m->SetTreeSelectedFolder(s.line(55));
    m->SetListMask(m->FilterComboBox1->currentData().toString());
    const QString preview = s.line(57);
    if (preview == QLatin1String("0") || preview == QLatin1String("1")) {
        const bool on = preview == QLatin1String("1");
        Esikatselu1->CheckBox1->setChecked(on);
        Label13->setText(on ? QStringLiteral("Esikatselu avattaessa päällä") : QStringLiteral("Esikatselu avattaessa pois"));
    }
    setSwitch(m->Panel15, s.line(58) != QLatin1String("0"), Label14, QStringLiteral("Tagipalkki päällä"),
              QStringLiteral("Tagipalkki pois"));
    applyWindowState(intkuva, s, 63, 59);
    const QString width = s.line(65);
    const int limit = panelLimit(windowbounds::availableArea(m).width(), m->Panel1);
    m->PageControl1->resize(width == QLatin1String(" ") ? 200 : qMin(strToInt(width), limit), m->PageControl1->height());
}

void TAsetukset::finishLoad() {
    Projekti->setOnTop(true);
    // Focus in the editor makes the main window the active one again, over the start screen.
    MainForm->activateWindow();
    MainForm->ColorMemo1->setFocus();
}

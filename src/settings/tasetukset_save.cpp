#include "settings/tasetukset.h"

#include "dialogs/tesikatselu1.h"
#include "dialogs/tprojekti.h"
#include "dialogs/tsplash.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/widgets/imageindex.h"
#include "platform/desktop/windowbounds.h"
#include "wizards/tintkuva.h"

namespace {

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
// isHidden tells whether the widget itself was hidden. isVisible would also be false for a panel
// whose window is not on screen, and the panel would be saved as off.
QString shown(const QWidget* w) { return flag(!w->isHidden()); }

void collectWindow(SettingsLines& s, const QWidget* w, int first, int stateLine) {
    const QRect r = windowbounds::bounds(w);
    s.setLine(first, QString::number(r.width()));
    s.setLine(first + 1, QString::number(r.height()));
    s.setLine(first + 2, QString::number(r.top()));
    s.setLine(first + 3, QString::number(r.left()));
    s.setLine(stateLine, windowbounds::isMaximized(w) ? QStringLiteral("Max") : QStringLiteral("Min"));
}

}  // namespace

// "Tallenna": collect the windows' state into the lines, write the file, load it again.
// Its errors are reported here, so that the close query that clicks it at exit still closes.
void TAsetukset::BitBtn3Click() {
    runGuarded([this] {
        PageControl1->setActivePageIndex(0);
        // A list that never came from the file (the first load failed) would overwrite it with nothing.
        if (m_loaded) {
            SettingsLines s = settingsLines();
            collectLines(s);
            setSettingsLines(s);
            // An exception here skips the reload, but the live lines already hold what was
            // collected.
            settingsfile::write(SettingsPath, s);
        }
        // Runs even when nothing was written, which gives a load that failed earlier another try.
        BitBtn2Click();
    });
}

// "Palauta": the defaults to the file, then load them.
void TAsetukset::BitBtn5Click() {
    // Written without the m_loaded test, since the defaults are meant to replace whatever the file
    // holds.
    settingsfile::write(SettingsPath, SettingsLines(Memo2->lines()));
    BitBtn2Click();
    Splash->close();
    MainForm->restoreLibraryFlags();
}

// The collect table in its order: window state into the lines, the fixed comments last.
void TAsetukset::collectLines(SettingsLines& s) const {
    collectLayout(s);
    collectEditorAndFiles(s);
    s.setLine(466, MainForm->libraryFlagsLine(Edit5->text()));
    collectColourRules(s);
    const QStringList comments = settingsfile::commentLines();
    for (int i = 0; i < 3; ++i) s.setLine(474 + i, comments.value(i));
}

void TAsetukset::collectLayout(SettingsLines& s) const {
    const TMainForm* m = MainForm;
    const bool small = MainForm->smallToolBarShown(), large = !m->Panel2->isHidden();
    if (small != large) s.setLine(24, small ? QStringLiteral("1") : QStringLiteral("2"));
    else if (!small) s.setLine(24, QStringLiteral("0"));
    s.setLine(25, shown(m->Panel1));
    s.setLine(26, QString::number(m->Panel1->width()));
    s.setLine(27, QString::number(m->Panel3->height()));
    s.setLine(28, shown(m->PageControl1));
    s.setLine(29, shown(Projekti));
    const QRect p = windowbounds::bounds(Projekti);
    s.setLine(30, QString::number(p.top()));
    s.setLine(31, QString::number(p.left()));
    s.setLine(32, QString::number(p.width()));
    s.setLine(33, QString::number(p.height()));
    s.setLine(34, shown(m->StatusBar1));
    if (Label6->text() == QLatin1String("Alkuruutu pois")) s.setLine(35, QStringLiteral("0"));
    else if (Label6->text() == QLatin1String("Alkuruutu päällä")) s.setLine(35, QStringLiteral("1"));
}

void TAsetukset::collectEditorAndFiles(SettingsLines& s) const {
    const TMainForm* m = MainForm;
    s.setLine(36, m->FontDialog1.font.family());
    s.setLine(37, QString::number(m->FontDialog1.font.pointSize()));
    collectWindow(s, m, 38, 42);
    collectWindow(s, Esikatselu1, 43, 47);
    s.setLine(48, convert::colorToString(convert::controlColour(m->ColorMemo1)));
    s.setLine(49, convert::colorToString(convert::controlFontColour(m->ColorMemo1)));
    s.setLine(50, Edit1->text());
    s.setLine(51, Edit2->text());
    s.setLine(52, Edit3->text());
    s.setLine(53, Edit4->text());
    if (imageIndex(m->Esikatseleselaimessa1) == 4) s.setLine(54, QStringLiteral("1"));
    else if (imageIndex(m->Esikatseleselaimessa1) == 19) s.setLine(54, QStringLiteral("2"));
    s.setLine(55, m->TreeSelectedFolder());
    s.setLine(56, QString::number(m->FilterComboBox1->currentIndex()));
    s.setLine(57, flag(Esikatselu1->CheckBox1->isChecked()));
    s.setLine(58, shown(m->Panel15));
    collectWindow(s, intkuva, 59, 63);
    s.setLine(65, QString::number(m->PageControl1->width()));
}

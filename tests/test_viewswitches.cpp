#include <QTest>

#include "appfixture.h"
#include "dialogs/tesikatselu1.h"
#include "dialogs/tprojekti.h"
#include "dialogs/tsplash.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/convert.h"
#include "settings/tasetukset.h"

namespace {

// Sends the key to the editor, so the shortcuts are tested with the input going where the user
// types.
void press(Qt::Key key) { QTest::keyClick(MainForm->ColorMemo1, key); }

// The lowest byte is red and the third is blue, so 0x0000FF is full red and 0x800000 is
// half-strength blue.
constexpr qint32 clRed = 0x0000FF;
constexpr qint32 clNavy = 0x800000;

}  // namespace

class ViewSwitches : public AppFixture {
protected:
    // Reads the dialog's current lines afresh, so a check sees the state after the latest click.
    QString line(int i) const { return Asetukset->settingsLines().line(i); }
    void save() { Asetukset->BitBtn3->click(); }
    // Queues one dialog with its answer. act runs on the prompt and can change its font or colour
    // first, which lets a test edit a value and still cancel.
    void expectDialog(PromptKind kind, Answer answer, std::function<void(Prompt&)> act = {}) {
        ScriptedPrompts::Expected e;
        e.kind = kind;
        e.answer = answer;
        e.act = std::move(act);
        prompts->expect(e);
    }
};

// The cycle is small bar, large bar, no bar and back to small. Each step checks both bars, since
// either could be left behind.
TEST_F(ViewSwitches, F2CyclesTheToolBarAndDoesNothingWithBothShown) {
    ASSERT_TRUE(MainForm->smallToolBarShown());
    const struct {
        bool small, large;
        const char* label;
    } steps[] = {{false, true, "Suuri työkalupalkki"}, {false, false, "ei työkalupalkkia"}, {true, false, "Pieni työkalupalkki"}};
    for (const auto& s : steps) {
        press(Qt::Key_F2);
        EXPECT_EQ(MainForm->smallToolBarShown(), s.small) << s.label;
        EXPECT_EQ(!MainForm->Panel2->isHidden(), s.large) << s.label;
        EXPECT_EQ(Asetukset->Label1->text(), QString::fromUtf8(s.label));
    }
    // The key never produces this state itself, so the large bar is shown directly. From here F2
    // must change neither the bars nor the label.
    MainForm->Panel2->show();
    press(Qt::Key_F2);
    EXPECT_TRUE(MainForm->smallToolBarShown());
    EXPECT_FALSE(MainForm->Panel2->isHidden());
    EXPECT_EQ(Asetukset->Label1->text(), QStringLiteral("Pieni työkalupalkki"));
}

// Each pane's key turns it off and on again with the dialog closed, the label following.
TEST_F(ViewSwitches, FKeysSwitchThePanesAndTheirLabels) {
    // The widget pointers are read from the live forms, so the table has to be built inside the
    // test, after the fixture has set them up.
    const struct {
        Qt::Key key;
        QWidget* pane;
        QLabel* label;
        const char* on;
        const char* off;
    } cases[] = {
        {Qt::Key_F3, MainForm->Panel15, Asetukset->Label14, "Tagipalkki päällä", "Tagipalkki pois"},
        {Qt::Key_F4, MainForm->Panel1, Asetukset->Label2, "Tiedostonhallinta päällä", "Tiedostonhallinta pois"},
        {Qt::Key_F5, MainForm->PageControl1, Asetukset->Label3, "Tagipaneli päällä", "Tagipaneli pois"},
        {Qt::Key_F6, MainForm->StatusBar1, Asetukset->Label5, "Tilapaneli päällä", "Tilapaneli pois"},
    };
    ASSERT_FALSE(Asetukset->isVisible());
    for (const auto& c : cases) {
        // Each pane must start visible, or the first press would switch it on and the off and on
        // checks would be reversed.
        ASSERT_FALSE(c.pane->isHidden()) << c.on;
        press(c.key);
        EXPECT_TRUE(c.pane->isHidden()) << c.on;
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.off));
        press(c.key);
        EXPECT_FALSE(c.pane->isHidden()) << c.on;
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.on));
    }
    // Lets pending layout events run first, since the splitter's position is compared with the
    // panel's right edge after the panes have come back.
    QCoreApplication::processEvents();
    EXPECT_EQ(MainForm->Splitter3->x(), MainForm->Panel7->x() + MainForm->Panel7->width());
    // The keys go through the dialog's buttons, so a disabled one stops them.
    Asetukset->SpeedButton12->setEnabled(false);
    press(Qt::Key_F3);
    EXPECT_FALSE(MainForm->Panel15->isHidden());
}

// BitBtn2 is the counterpart of the panel: it is visible exactly while the panel is hidden, so F4
// has to change both together.
TEST_F(ViewSwitches, FileManagerSwitchUsesTheCollapseButtons) {
    press(Qt::Key_F4);
    EXPECT_TRUE(MainForm->Panel1->isHidden());
    EXPECT_FALSE(MainForm->BitBtn2->isHidden());
    press(Qt::Key_F4);
    EXPECT_FALSE(MainForm->Panel1->isHidden());
    EXPECT_TRUE(MainForm->BitBtn2->isHidden());
}

TEST_F(ViewSwitches, FontDialogCancelChangesNothingAndOkReachesEditorSampleAndPreview) {
    TColorMemo* editor = MainForm->ColorMemo1;
    const QFont before = editor->font();
    const qint32 colourBefore = convert::controlFontColour(editor);
    expectDialog(PromptKind::Font, Answer::Cancel, [](Prompt& p) { p.font = QFont("Courier", 20); });
    press(Qt::Key_F7);
    EXPECT_EQ(editor->font(), before);
    EXPECT_EQ(convert::controlFontColour(editor), colourBefore);
    EXPECT_NE(MainForm->FontDialog1.font.pointSize(), 20);

    QFont chosen(QStringLiteral("Courier"), 14);
    chosen.setBold(true);
    expectDialog(PromptKind::Font, Answer::Ok, [&](Prompt& p) {
        EXPECT_EQ(p.font.pointSize(), 10);  // opens with the loaded font
        p.font = chosen;
        p.colour = clRed;
    });
    press(Qt::Key_F7);
    for (QWidget* w : {static_cast<QWidget*>(editor), static_cast<QWidget*>(Esikatselu1->EsiRichEdit1)}) {
        EXPECT_EQ(w->font().family(), chosen.family()) << w->objectName().toStdString();
        EXPECT_EQ(w->font().pointSize(), 14);
        EXPECT_TRUE(w->font().bold());
        EXPECT_EQ(convert::controlFontColour(w), clRed);
    }
    EXPECT_EQ(convert::controlFontColour(Asetukset->ColorMemo1), clRed);
    EXPECT_NE(Asetukset->ColorMemo1->font().pointSize(), 14);  // the sample keeps its own font

    save();
    EXPECT_EQ(line(36), chosen.family());
    EXPECT_EQ(line(37), "14");
    EXPECT_EQ(line(49), "clRed");
    EXPECT_EQ(convert::controlFontColour(editor), clRed);
}

TEST_F(ViewSwitches, ColourDialogSetsTheThreeBackgroundsOnOkOnly) {
    TColorMemo* editor = MainForm->ColorMemo1;
    const qint32 before = convert::controlColour(editor);
    expectDialog(PromptKind::Colour, Answer::Cancel, [](Prompt& p) { p.colour = clNavy; });
    press(Qt::Key_F8);
    EXPECT_EQ(convert::controlColour(editor), before);
    EXPECT_NE(MainForm->ColorDialog2.colour, quint32(clNavy));

    expectDialog(PromptKind::Colour, Answer::Ok, [](Prompt& p) { p.colour = clNavy; });
    press(Qt::Key_F8);
    for (QWidget* w : {static_cast<QWidget*>(editor), static_cast<QWidget*>(Asetukset->ColorMemo1),
                       static_cast<QWidget*>(Esikatselu1->EsiRichEdit1)})
        EXPECT_EQ(convert::controlColour(w), clNavy) << w->objectName().toStdString();
    save();
    EXPECT_EQ(line(48), "clNavy");
    EXPECT_EQ(convert::controlColour(Asetukset->ColorMemo1), clNavy);
}

TEST_F(ViewSwitches, ChosenBrowserPathGoesToItsLineAtOnceTypedOneWaits) {
    const int lines = Asetukset->settingsLines().count();
    prompts->expect({PromptKind::OpenFile, {}, {}, 0, MsgIcon::None, false, Answer::Ok, [](Prompt& p) {
                         // A failed ASSERT here leaves only this lambda, so fileName would stay
                         // unset and the checks after the click would fail too.
                         ASSERT_EQ(p.filters.size(), 1);
                         EXPECT_EQ(p.filters[0].pattern, "*");  // programs carry no extension here
                         p.fileName = "/opt/selain/bin/selain";
                     }});
    Asetukset->SpeedButton10->click();
    EXPECT_EQ(Asetukset->Edit2->text(), "/opt/selain/bin/selain");
    EXPECT_EQ(line(51), "/opt/selain/bin/selain");
    EXPECT_EQ(line(50), Asetukset->Edit1->text());
    // An equal count shows that the line was replaced, not inserted, so the numbers of later lines
    // still hold.
    EXPECT_EQ(Asetukset->settingsLines().count(), lines);

    prompts->openFile("");
    Asetukset->SpeedButton9->click();
    EXPECT_EQ(line(50), "/usr/bin/xdg-open");

    Asetukset->Edit1->clear();
    typeKeys(Asetukset->Edit1, "/usr/bin/muu");
    EXPECT_EQ(line(50), "/usr/bin/xdg-open");
    save();
    EXPECT_EQ(line(50), "/usr/bin/muu");
}

TEST_F(ViewSwitches, BrowserNameEditsRenameTheirMenuItemAtEveryKeystroke) {
    const QString second = MainForm->NetscapeNavigator1->text();
    Asetukset->Edit3->clear();
    QStringList captions;
    // Connected after the field is cleared, so the list holds only what the keystrokes cause.
    // Three keys must give exactly three changes: O, Op, Opi.
    QObject::connect(MainForm->InternetExplorer1, &QAction::changed, Asetukset,
                     [&] { captions << MainForm->InternetExplorer1->text(); });
    typeKeys(Asetukset->Edit3, "Opi");
    EXPECT_EQ(captions, QStringList({"O", "Op", "Opi"}));
    EXPECT_EQ(MainForm->NetscapeNavigator1->text(), second);
    // Edit4 is not cleared first, so the typed letter is appended to the existing name.
    typeKeys(Asetukset->Edit4, "X");
    EXPECT_EQ(MainForm->NetscapeNavigator1->text(), second + "X");
}

TEST_F(ViewSwitches, StartScreenSwitchChangesLineAndLabelOnly) {
    // Closed first, so the later visibility check shows that switching the setting on does not
    // bring the window up.
    Splash->close();
    ASSERT_EQ(line(35), "1");
    Asetukset->SpeedButton8->click();
    EXPECT_EQ(line(35), "0");
    EXPECT_EQ(Asetukset->Label6->text(), "Alkuruutu pois");
    Asetukset->SpeedButton8->click();
    EXPECT_EQ(line(35), "1");
    EXPECT_EQ(Asetukset->Label6->text(), "Alkuruutu päällä");
    EXPECT_FALSE(Splash->isVisible());

    // The lines are edited in a local object and must be handed back to take effect. With a value
    // that is neither 0 nor 1 the click changes neither the line nor the label.
    SettingsLines s = Asetukset->settingsLines();
    s.setLine(35, "x");
    Asetukset->setSettingsLines(s);
    Asetukset->SpeedButton8->click();
    EXPECT_EQ(line(35), "x");
    EXPECT_EQ(Asetukset->Label6->text(), "Alkuruutu päällä");
}

// The caption alone picks the action: the off text and the initial päällä/pois text switch on, the
// on text switches off, and an unknown text leaves caption and check box as they are.
TEST_F(ViewSwitches, PreviewSwitchIsDecidedByItsLabel) {
    const QString on = QStringLiteral("Esikatselu avattaessa päällä"), off = QStringLiteral("Esikatselu avattaessa pois");
    const struct {
        QString caption;
        bool checkedBefore;
        QString captionAfter;
        bool checkedAfter;
    } cases[] = {
        {QStringLiteral("Esikatselu avattaessa päällä/pois"), false, on, true},
        {off, false, on, true},
        {on, true, off, false},
        {QStringLiteral("jotain muuta"), true, QStringLiteral("jotain muuta"), true},
    };
    for (const auto& c : cases) {
        Esikatselu1->CheckBox1->setChecked(c.checkedBefore);  // its own handler writes the label
        // Has to follow the check box, whose handler would otherwise replace the caption under
        // test.
        Asetukset->Label13->setText(c.caption);
        Asetukset->SpeedButton11->click();
        EXPECT_EQ(Asetukset->Label13->text(), c.captionAfter) << c.caption.toStdString();
        EXPECT_EQ(Esikatselu1->CheckBox1->isChecked(), c.checkedAfter) << c.caption.toStdString();
    }
}

TEST_F(ViewSwitches, SettingsMenuItemShowsTheDialogModallyAndCloseReturnsToTheFirstPage) {
    ScriptedPrompts::Expected e;
    e.kind = PromptKind::Modal;
    // Runs while trigger() is waiting on the modal dialog and plays the user: it shows the window,
    // moves to the third page and closes it with BitBtn1. The checks after trigger() therefore see
    // the closed state.
    e.act = [](Prompt& p) {
        EXPECT_EQ(p.window, Asetukset);
        Asetukset->show();
        Asetukset->PageControl1->setActivePageIndex(2);
        Asetukset->BitBtn1->click();
    };
    prompts->expect(e);
    MainForm->Asetukset1->trigger();
    EXPECT_FALSE(Asetukset->isVisible());
    EXPECT_EQ(Asetukset->PageControl1->activePageIndex(), 0);
    EXPECT_EQ(MainForm->Asetukset1->text(), "&Asetukset");
    EXPECT_TRUE(MainForm->Tyokalut1->actions().contains(MainForm->Asetukset1));
}

// The second document names another picture. With the button disabled F9 must not rescan, so the
// list still shows a.gif from the first press.
TEST_F(ViewSwitches, F9RefreshesTheProjectWindowThroughItsButton) {
    MainForm->ColorMemo1->setText(QStringLiteral("<img src=\"a.gif\">"));
    press(Qt::Key_F9);
    ASSERT_EQ(Projekti->ListBox1->count(), 1);
    EXPECT_EQ(Projekti->ListBox1->item(0)->text(), "kuva 1: a.gif");
    MainForm->ColorMemo1->setText(QStringLiteral("<img src=\"b.gif\">"));
    Projekti->SpeedButton1->setEnabled(false);
    press(Qt::Key_F9);
    EXPECT_EQ(Projekti->ListBox1->item(0)->text(), "kuva 1: a.gif");
}

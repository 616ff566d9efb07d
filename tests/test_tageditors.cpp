#include <QDialog>
#include <QFile>
#include <QTest>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "settings/settingslines.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"
#include "settings/ttagiedit2.h"

namespace {

TMainForm* M() { return MainForm; }
// The live lines are held in memory and may differ from the file; fileLine reads the disk again on
// each call, so a test can tell the two apart.
QString live(int i) { return Asetukset->settingsLines().line(i); }
QString fileLine(int i) { return settingsfile::read(Asetukset->SettingsPath).line(i); }

// Goes through the main window's handle instead of calling a handler, so the grid both selects the
// row and records where the mouse was released. Enter later uses that recorded position to decide
// which preset to write.
void clickPresetRow(int row) {
    TStringGrid* g = M()->StringGrid1;
    const QPoint p = g->viewport()->mapTo(M(), g->cellRect(1, row).center());
    QTest::mouseClick(M()->windowHandle(), Qt::LeftButton, {}, p);
}

// Types the text, puts the caret and presses Enter, as the user stores a form.
void store(TEdit* edit, const QString& text, int caret) {
    edit->setText(text);
    // setText moves the caret to the end, so the caret has to be placed afterwards.
    edit->setCursorPosition(caret);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Shows the window over the main window and makes it the active one.
void activate(QWidget* w) {
    // The main window is made active first, so that showing the editor is a real change of
    // activation. A failed ASSERT leaves just this helper; the test that called it carries on.
    M()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(M()));
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// A settings path whose parent is a regular file: neither reading nor writing can succeed.
QString unusablePath(const QString& dir) {
    QFile f(dir + "/plain");
    f.open(QIODevice::WriteOnly);
    return dir + "/plain/Tuvaro_data.dat";
}

}  // namespace

class TagEditors : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The panel has to be visible and laid out before clickPresetRow turns a cell into a
        // window position.
        M()->PageControl1->show();
        processEvents();
    }
    void expectError(const QString& text) { prompts->message(text, appTitle(), mbOk, Answer::Ok); }
    // The platform's file error, whatever its wording, names the path.
    void expectFileError() {
        ScriptedPrompts::Expected e;
        e.caption = appTitle();
        e.act = [](Prompt& p) {
            EXPECT_TRUE(p.text.startsWith("Cannot ")) << p.text.toStdString();
            EXPECT_TRUE(p.text.contains(Asetukset->SettingsPath)) << p.text.toStdString();
        };
        prompts->expect(e);
    }
};

TEST_F(TagEditors, EnterStoresThePresetAndTheCaretsOffsetFromTheEnd) {
    struct Case {
        int caret;
        // The text has 7 characters, so the caret at 3 is stored as 7 - 3 = 4.
        const char* offset;
    } cases[] = {{3, "4"}, {7, "0"}, {0, "7"}};
    clickPresetRow(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caret);
        store(Tagiedit->Edit1, "<B></B>", c.caret);
        EXPECT_EQ(live(2), "<B></B>");
        EXPECT_EQ(live(3), c.offset);
        EXPECT_EQ(M()->StringGrid1->cells(1, 2), "<B></B>");
        EXPECT_EQ(Tagiedit->Memo1->lines(), Asetukset->Memo1->lines());
        EXPECT_EQ(Tagiedit->Label1->text(), QString("Kursorin paikka:%1").arg(c.caret));
    }
    EXPECT_EQ(Tagiedit->Memo2->lines(), QStringList({"<B></B>", "<B></B>", "<B></B>"}));
    // The presets read the live lines: Alt+S inserts the new text at once.
    M()->ColorMemo1->clear();
    M()->InsertPresetTag2();
    EXPECT_EQ(M()->ColorMemo1->text(), "<B></B>");
    EXPECT_EQ(M()->ColorMemo1->selStart(), 0);
}

TEST_F(TagEditors, EnterWritesTheRowUnderTheLastMouseReleaseNotTheKeyboardsRow) {
    clickPresetRow(2);
    QTest::keyClick(M()->StringGrid1, Qt::Key_Down);
    EXPECT_EQ(Tagiedit->GroupBox1->title(), "Perustagi:3");
    store(Tagiedit->Edit1, "<EM></EM>", 4);
    EXPECT_EQ(live(2), "<EM></EM>");
    EXPECT_EQ(live(3), "5");
    EXPECT_EQ(live(4), "<I></I>");
    EXPECT_EQ(M()->StringGrid1->cells(1, 3), "<I></I>");
    // A release over the header row counts as row 1.
    clickPresetRow(0);
    store(Tagiedit->Edit1, "<Q></Q>", 3);
    EXPECT_EQ(live(0), "<Q></Q>");
    EXPECT_EQ(live(1), "4");
}

// A stored text or chosen path with a line break would split its line and move every later one.
TEST_F(TagEditors, TextWithALineBreakLeavesTheLiveLinesAsTheyWere) {
    const QStringList before = Asetukset->Memo1->lines();
    clickPresetRow(2);
    store(Tagiedit->Edit1, "<B>\n</B>", 3);
    Tagiedit2->Edit3->setText("66");
    store(Tagiedit2->Edit1, "<P>\r</P>", 3);
    store(Tagiedit2->Edit2, "<P>\r\n</P>", 3);
    prompts->openFile("/opt/two\nlines");
    Asetukset->SpeedButton9Click();
    EXPECT_TRUE(Asetukset->Memo1->lines() == before);
    EXPECT_TRUE(Tagiedit->Memo1->lines() == before);
}

TEST_F(TagEditors, WithoutAMouseReleaseEnterStoresNothingButRefreshesAndLogs) {
    ASSERT_EQ(M()->PresetGridMouseY, 0);
    const QStringList before = Asetukset->Memo1->lines();
    QStringList copy = Tagiedit->Memo1->lines();
    // A wrong first line in the copy shows that Enter refreshes it even when it stores nothing.
    copy[0] = "stale";
    Tagiedit->Memo1->setLines(copy);
    store(Tagiedit->Edit1, "<X>", 1);
    QTest::keyClick(Tagiedit->Edit1, Qt::Key_Return);
    QTest::keyClick(Tagiedit->Edit1, Qt::Key_A);  // other keys store nothing
    EXPECT_EQ(Asetukset->Memo1->lines(), before);
    EXPECT_EQ(Tagiedit->Memo1->lines(), before);
    EXPECT_EQ(Tagiedit->Memo2->lines(), QStringList({"<X>", "<X>"}));
    EXPECT_EQ(Tagiedit->Label1->text(), "Kursorin paikka:1");
}

TEST_F(TagEditors, BecomingActivePlacesTheCaretFromTheHiddenPosition) {
    clickPresetRow(3);  // "<I></I>", offset 4: caret 3
    // Choosing a row shows the bare caret number; the caption is added on activation.
    EXPECT_EQ(Tagiedit->Label1->text(), QString::number(Tagiedit->Edit1->cursorPosition()));
    activate(Tagiedit);
    EXPECT_EQ(Tagiedit->Edit1->cursorPosition(), 3);
    EXPECT_FALSE(Tagiedit->Edit1->hasSelectedText());
    EXPECT_EQ(Tagiedit->Label1->text(), "Kursorin paikka:3");
    // Back from a message box it raised, the caret stays where the user put it: an error reported
    // on activation must not come back each time its box closes.
    Tagiedit->Edit1->setCursorPosition(6);
    QDialog box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    Tagiedit->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Tagiedit));
    EXPECT_EQ(Tagiedit->Edit1->cursorPosition(), 6);
    box.hide();
    Tagiedit->hide();

    Tagiedit2->Edit1->setText("<A></A>");
    Tagiedit2->Edit4->setText("x");
    Tagiedit2->Edit1->setCursorPosition(5);
    expectError("'x' is not a valid integer value.");
    activate(Tagiedit2);
    EXPECT_EQ(Tagiedit2->Edit1->cursorPosition(), 5);
    // Hiding ends this showing, so the next activation places the caret again, moving it from 5,
    // where the error left it, to the 2 in Edit4.
    Tagiedit2->hide();
    Tagiedit2->Edit4->setText("2");
    activate(Tagiedit2);
    EXPECT_EQ(Tagiedit2->Edit1->cursorPosition(), 2);
    EXPECT_EQ(Tagiedit2->Label1->text(), "Kursorin paikka:2");
    Tagiedit2->hide();
}

TEST_F(TagEditors, SaveWritesTheLinesAsTheyStandAndCloses) {
    clickPresetRow(1);
    store(Tagiedit->Edit1, "<STRONG></STRONG>", 8);
    SettingsLines s = Asetukset->settingsLines();
    s.setLine(38, "hand");  // not collected from the window, unlike the settings dialog's save
    // The line was changed in a local object, so it takes effect only when the whole set is handed
    // back.
    Asetukset->setSettingsLines(s);
    Tagiedit->show();
    Tagiedit->SpeedButton8->click();
    EXPECT_TRUE(Tagiedit->isHidden());
    EXPECT_EQ(fileLine(0), "<STRONG></STRONG>");
    EXPECT_EQ(fileLine(1), "9");
    EXPECT_EQ(fileLine(38), "hand");
    EXPECT_EQ(Tagiedit->Memo1->lines(), Asetukset->Memo1->lines());
    // A break count equal to the line count means that the last line ends with CRLF too.
    EXPECT_EQ(readBytes(Asetukset->SettingsPath).count("\r\n"), SettingsLines::kLineCount);
}

TEST_F(TagEditors, ASaveThatFailsKeepsTheEditorOpenWithTheCopyRefreshed) {
    SettingsLines s = Asetukset->settingsLines();
    s.setLine(0, "<NEW>");
    Asetukset->setSettingsLines(s);
    Asetukset->SettingsPath = unusablePath(m_dir->path());
    for (TForm* w : {static_cast<TForm*>(Tagiedit), static_cast<TForm*>(Tagiedit2)}) {
        QStringList copy = Tagiedit->Memo1->lines();
        copy[0] = "stale";
        // Both editors refresh the same copy in Tagiedit's Memo1. It is made stale in each round,
        // so the refresh is proved for each save button.
        Tagiedit->Memo1->setLines(copy);
        w->show();
        expectFileError();
        w->findChild<QToolButton*>("SpeedButton8")->click();
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(Tagiedit->Memo1->lines().value(0), "<NEW>");
        w->hide();
    }
}

TEST_F(TagEditors, OpenReloadsTheCopyAndTheGridButThePresetsKeepTheLiveText) {
    clickPresetRow(1);
    store(Tagiedit->Edit1, "<NEW></NEW>", 5);
    Tagiedit->show();
    Tagiedit->SpeedButton5->click();
    EXPECT_TRUE(Tagiedit->isHidden());
    EXPECT_EQ(Tagiedit->Memo1->lines(), settingsfile::read(Asetukset->SettingsPath).lines());
    EXPECT_EQ(M()->StringGrid1->cells(1, 1), "<B></B>");
    EXPECT_EQ(M()->StringGrid1->cells(0, 12), "Alt+N");
    EXPECT_EQ(M()->StringGrid1->cells(1, 12), "<FONT FACE=\"\">");
    EXPECT_EQ(M()->StringGrid1->cells(0, 0), "Pikanäppäin");
    M()->ColorMemo1->clear();
    // The grid now shows the file's text, yet the preset inserts the live text, because opening
    // did not touch the live lines.
    M()->InsertPresetTag1();
    EXPECT_EQ(M()->ColorMemo1->text(), "<NEW></NEW>");
    // The next settings load makes the two equal again.
    Asetukset->BitBtn2Click();
    processEvents();
    EXPECT_EQ(live(0), "<B></B>");
}

TEST_F(TagEditors, AnOpenThatFailsLeavesTheCopyThePresetEditorOpenAndTheLibraryEditorClosed) {
    const QStringList copy = Tagiedit->Memo1->lines();
    Asetukset->SettingsPath = unusablePath(m_dir->path());
    Tagiedit->show();
    expectFileError();
    Tagiedit->SpeedButton5->click();
    EXPECT_TRUE(Tagiedit->isVisible());
    Tagiedit->hide();
    Tagiedit2->show();
    expectFileError();
    Tagiedit2->SpeedButton5->click();
    EXPECT_TRUE(Tagiedit2->isHidden());
    EXPECT_EQ(Tagiedit->Memo1->lines(), copy);
}

TEST_F(TagEditors, LibraryEnterStoresTheFormOfItsEditIntoTheRowsLines) {
    M()->PageControl1->setActivePageIndex(4);
    bool can = true;
    M()->StringGrid5SelectCell(1, 2, can);  // "<A>"
    ASSERT_EQ(Tagiedit2->Edit3->text(), "69");
    store(Tagiedit2->Edit1, "<A HREF=\"\"></A>", 9);
    store(Tagiedit2->Edit2, "<A></A>", 3);
    EXPECT_EQ(live(70), "<A HREF=\"\"></A>");
    EXPECT_EQ(live(71), "6");
    EXPECT_EQ(live(72), "<A></A>");
    EXPECT_EQ(live(73), "4");
    EXPECT_EQ(Tagiedit->Memo1->lines(), Asetukset->Memo1->lines());
    EXPECT_EQ(Tagiedit2->Memo1->lines(), QStringList({"<A HREF=\"\"></A>", "<A></A>"}));
    EXPECT_EQ(Tagiedit2->Label1->text(), "Kursorin paikka:3");
    EXPECT_EQ(M()->StringGrid5->cells(1, 2), "<A>");
    EXPECT_EQ(M()->StringGrid5->cells(0, 2), "+");
    // The library inserts from the refreshed copy at once.
    M()->ColorMemo1->clear();
    M()->insertLibraryTag(2);
    EXPECT_EQ(M()->ColorMemo1->text(), "<A HREF=\"\"></A>");
    EXPECT_EQ(M()->ColorMemo1->selStart(), 9);

    Tagiedit2->Edit3->setText("Edit3");
    const QStringList before = Asetukset->Memo1->lines();
    expectError("'Edit3' is not a valid integer value.");
    store(Tagiedit2->Edit1, "<B>", 0);
    // The row number is converted before anything is stored or logged, so a bad one leaves both
    // the live lines and the two-line log alone.
    EXPECT_EQ(Asetukset->Memo1->lines(), before);
    EXPECT_EQ(Tagiedit2->Memo1->lineCount(), 2);
}

TEST_F(TagEditors, TheTagPanelOpensEachEditorModally) {
    // The menu action is disabled until a row is chosen, and triggering a disabled action does
    // nothing.
    clickPresetRow(1);
    ScriptedPrompts::Expected e;
    e.kind = PromptKind::Modal;
    e.act = [](Prompt& p) { EXPECT_EQ(p.window, Tagiedit); };
    prompts->expect(e);
    M()->Editoitageja1->trigger();
    EXPECT_EQ(prompts->pending(), 0);
    EXPECT_EQ(Tagiedit->windowTitle(), "Tagieditori");
    EXPECT_EQ(Tagiedit2->windowTitle(), "Tagieditori");
    EXPECT_EQ(Tagiedit->SpeedButton8->toolTip(), "Tallenna nykyiset tagit");
    EXPECT_EQ(Tagiedit2->SpeedButton5->toolTip(), "Avaa talletetut tagit");
    EXPECT_EQ(Tagiedit2->SpeedButton9->toolTip(), "Sulje");
}

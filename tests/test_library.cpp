#include <QTest>

#include "appfixture.h"
#include "editor/taglibrary.h"
#include "editor/tmainform.h"
#include "libraryrows.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/stringgrid.h"
#include "settings/settingslines.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"
#include "settings/ttagiedit2.h"

namespace {
const QString kNarrowQuestion = QStringLiteral("    Suppeampi tagipari kaikkiin?");
const QString kWideQuestion = QStringLiteral("    Laajempi tagipari kaikkiin?");
}  // namespace

class Library : public AppFixture {
protected:
    TStringGrid* grid() { return MainForm->StringGrid5; }
    TColorMemo* memo() { return MainForm->ColorMemo1; }
    QString flag(int r) { return grid()->cells(0, r); }
    // An empty cell adds no character, so a result shorter than 100 means that some flags are
    // missing.
    QString flags() {
        QString s;
        for (int r = 1; r <= 100; ++r) s += flag(r);
        return s;
    }
    // Page 4 must be showing and the row scrolled into view before windowPos() is asked for a
    // cell, since that position depends on the scroll state.
    void showLibrary(int row) {
        MainForm->PageControl1->setActivePageIndex(4);
        grid()->setTopRow(row);
        processEvents();
    }
    QPoint windowPos(int col, int row) {
        return grid()->viewport()->mapTo(MainForm, grid()->cellRect(col, row).center());
    }
    void click(int col, int row) {
        showLibrary(row);
        // The event goes to the window and not to the grid, so Qt finds the widget under the
        // pointer as it does for a real mouse. That is why the position is in window coordinates.
        QTest::mouseClick(MainForm->windowHandle(), Qt::LeftButton, {}, windowPos(col, row));
    }
    void doubleClick(int col, int row) {
        showLibrary(row);
        QTest::mouseDClick(MainForm->windowHandle(), Qt::LeftButton, {}, windowPos(col, row));
    }
    // Chooses row r with flag f and double-clicks, into an emptied editor.
    void insertRow(int r, const QString& f) {
        // The row is chosen first and its flag written afterwards. Calling the handler directly
        // bypasses the mouse path, so no click toggles the flag on the way to the insertion.
        grid()->setRow(r);
        grid()->setCells(0, r, f);
        memo()->clear();
        MainForm->StringGrid5DblClick();
    }
    void setCopyLine(int i, const QString& text) {
        // Only the copy in memory changes, not the settings file. The index must exist already,
        // because operator[] on a list does not extend it.
        QStringList lines = Tagiedit->Memo1->lines();
        lines[i] = text;
        Tagiedit->Memo1->setLines(lines);
    }
    void loadWithFlags(const QString& line466) {
        QStringList lines = settingsfile::defaults();
        lines[466] = line466;
        settingsfile::write(Asetukset->SettingsPath, SettingsLines(lines));
        Asetukset->BitBtn2Click();
        processEvents();
    }
    QString fileLine(int i) {
        // The file is split at LF, so each line still ends in its CR; chopped(1) removes it.
        const QList<QByteArray> lines = readBytes(Asetukset->SettingsPath).split('\n');
        return QString::fromLatin1(lines.value(i).chopped(1));
    }
};

TEST_F(Library, EveryRowInsertsBothFormsWithTheirCaretAndFillsTheTagEditor) {
    EXPECT_FALSE(MainForm->SpeedButton15->isEnabled());
    int r = 1;
    for (const LibraryRow& row : kLibraryRows) {
        SCOPED_TRACE(row.name);
        const QString wide = QString::fromUtf8(row.wide), narrow = QString::fromUtf8(row.narrow);
        EXPECT_EQ(grid()->cells(1, r), QString::fromUtf8(row.name));
        EXPECT_EQ(flag(r), QStringLiteral("+"));
        // Reset for each row, so the check below shows that this insertion set the flag and not an
        // earlier one.
        MainForm->Pages[0].Modified = false;
        insertRow(r, QStringLiteral("+"));
        EXPECT_EQ(memo()->text(), wide);
        // Offsets count back from the end of the inserted text: a 12-character form with offset 4
        // puts the caret at 8.
        EXPECT_EQ(memo()->selStart(), wide.size() - row.wideOffset);
        EXPECT_TRUE(MainForm->Pages[0].Modified);
        insertRow(r, QStringLiteral("-"));
        EXPECT_EQ(memo()->text(), narrow);
        EXPECT_EQ(memo()->selStart(), narrow.size() - row.narrowOffset);
        EXPECT_EQ(MainForm->Edit7->text(), QString::fromUtf8(row.name));
        EXPECT_EQ(Tagiedit2->GroupBox1->title(), QString::fromUtf8(row.name));
        EXPECT_EQ(Tagiedit2->Edit1->text(), wide);
        EXPECT_EQ(Tagiedit2->Edit2->text(), narrow);
        // Rows are four settings lines apart, starting at 65: row 1 gives 65, row 2 gives 69.
        EXPECT_EQ(Tagiedit2->Edit3->text(), QString::number(65 + 4 * (r - 1)));
        EXPECT_EQ(Tagiedit2->Edit4->text(), QString::number(wide.size() - row.wideOffset));
        ++r;
    }
    EXPECT_TRUE(MainForm->SpeedButton15->isEnabled());
    EXPECT_TRUE(MainForm->Editoi1->isEnabled());
}

TEST_F(Library, AClickOnAFlagCellTogglesItAndNothingElseDoes) {
    click(0, 5);
    EXPECT_EQ(flag(5), QStringLiteral("-"));
    EXPECT_EQ(MainForm->Edit7->text(), QStringLiteral("<B>"));
    click(0, 5);
    EXPECT_EQ(flag(5), QStringLiteral("+"));
    click(1, 5);
    EXPECT_EQ(flag(5), QStringLiteral("+"));
    // Only "+" and "-" are toggled by a click; another character stays as it is.
    grid()->setCells(0, 6, QStringLiteral("x"));
    click(0, 6);
    EXPECT_EQ(flag(6), QStringLiteral("x"));
    grid()->setFocus();
    // Ten steps down from row 6 reach row 16. The keyboard moves the choice but leaves the flags
    // alone.
    for (int i = 0; i < 10; ++i) QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(grid()->row(), 16);
    EXPECT_EQ(MainForm->Edit7->text(), QStringLiteral("<CENTER>"));
    EXPECT_EQ(flags(), QString(5, '+') + "x" + QString(94, '+'));
}

TEST_F(Library, DoubleClickOnAFlagInsertsTheFormTheFirstClickChose) {
    // The first click of the pair turns "+" into "-", and the insertion then uses the new flag.
    // The second click must not toggle it back.
    doubleClick(0, 2);
    EXPECT_EQ(flag(2), QStringLiteral("-"));
    EXPECT_EQ(memo()->text(), QStringLiteral("<A href></A>"));
    EXPECT_EQ(memo()->selStart(), 8);
    EXPECT_EQ(MainForm->focusWidget(), memo());
    memo()->clear();
    doubleClick(1, 0);  // the header repeats the last choice
    EXPECT_EQ(memo()->text(), QStringLiteral("<A href></A>"));
}

TEST_F(Library, AFlagOtherThanPlusInsertsTheNarrowForm) {
    insertRow(13, QStringLiteral("x"));
    EXPECT_EQ(memo()->text(), QStringLiteral("<BR>"));
    insertRow(13, QString());
    EXPECT_EQ(memo()->text(), QStringLiteral("<BR>"));
    insertRow(13, QStringLiteral("+"));
    EXPECT_EQ(memo()->text(), QStringLiteral("<BR clear>"));
}

TEST_F(Library, TheCopyOfTheSettingsLinesIsWhatGetsInserted) {
    setCopyLine(70, QStringLiteral("<A id=\"\"></A>"));
    setCopyLine(71, QStringLiteral("6"));
    memo()->setText(QStringLiteral("xSELy"));
    memo()->setSelStart(1);
    memo()->setSelLength(3);
    grid()->setRow(2);
    MainForm->StringGrid5DblClick();
    EXPECT_EQ(memo()->text(), QStringLiteral("x<A id=\"\"></A>y"));
    EXPECT_EQ(memo()->selStart(), 8);
    EXPECT_EQ(memo()->selLength(), 0);
}

TEST_F(Library, TheCaretOffsetIsKeptWithinTheText) {
    const struct {
        const char* offset;
        int caret;
    } cases[] = {{"6", 8}, {"-5", 15}, {"2147483647", 0}, {"-2147483648", 15}};
    setCopyLine(70, QStringLiteral("<A id=\"\"></A>"));
    grid()->setRow(2);
    for (const auto& c : cases) {
        setCopyLine(71, QString::fromLatin1(c.offset));
        memo()->setText(QStringLiteral("xSELy"));
        memo()->setSelStart(1);
        memo()->setSelLength(3);
        MainForm->StringGrid5DblClick();
        EXPECT_EQ(memo()->text(), QStringLiteral("x<A id=\"\"></A>y")) << c.offset;
        EXPECT_EQ(memo()->selStart(), c.caret) << c.offset;
    }
}

TEST_F(Library, ABadOffsetLeavesTheTextAndTheCaretAtItsEndAndTheGridOnItsRow) {
    grid()->setRow(3);
    setCopyLine(71, QStringLiteral("x1"));
    prompts->message("'x1' is not a valid integer value.", "Tuvaro light v2.0", mbOk, Answer::Ok);
    click(1, 2);
    EXPECT_EQ(grid()->row(), 3);
    EXPECT_EQ(MainForm->Edit7->text(), QStringLiteral("<A>"));
    EXPECT_EQ(Tagiedit2->GroupBox1->title(), QStringLiteral("<A>"));
    EXPECT_EQ(Tagiedit2->Edit1->text(), QStringLiteral("<A href=\"\" name=\"\" target=\"\"></A>"));
    prompts->message("'x1' is not a valid integer value.", "Tuvaro light v2.0", mbOk, Answer::Ok);
    grid()->setFocus();
    // The header repeats the last choice, row 2. Its 33 characters are inserted before the offset
    // is converted, so the error leaves the caret at the end and the focus outside the editor.
    doubleClick(1, 0);
    EXPECT_EQ(memo()->text(), QStringLiteral("<A href=\"\" name=\"\" target=\"\"></A>"));
    EXPECT_EQ(memo()->selStart(), 33);
    EXPECT_NE(MainForm->focusWidget(), memo());
    EXPECT_EQ(prompts->pending(), 0);
}

TEST_F(Library, DoubleClickBeforeAnyChoiceInsertsNothing) {
    MainForm->StringGrid5DblClick();
    EXPECT_EQ(memo()->text(), QString());
    EXPECT_FALSE(MainForm->Pages[0].Modified);
}

TEST_F(Library, AllNarrowAskedAndAcceptedIsSavedAs100Minuses) {
    // SpeedButton9 sets all rows to narrow and SpeedButton5 all to wide, with one of them shown at
    // a time. The menu item offers the same change, and Cancel leaves flags, buttons and menu text
    // as they were.
    prompts->message(kNarrowQuestion, "!", mbOk | mbCancel, Answer::Cancel);
    MainForm->SpeedButton9Click();
    EXPECT_EQ(flags(), QString(100, '+'));
    EXPECT_FALSE(MainForm->SpeedButton9->isHidden());
    EXPECT_EQ(MainForm->Suppeammattagit1->text(), QStringLiteral("&Suppeammat tagit"));

    prompts->message(kNarrowQuestion, "!", mbOk | mbCancel, Answer::Ok);
    MainForm->Suppeammattagit1Click();
    EXPECT_EQ(flags(), QString(100, '-'));
    EXPECT_TRUE(MainForm->SpeedButton9->isHidden());
    EXPECT_FALSE(MainForm->SpeedButton5->isHidden());
    EXPECT_EQ(MainForm->Suppeammattagit1->text(), QStringLiteral("&Laajemmat tagit"));
    Asetukset->BitBtn3Click();
    EXPECT_EQ(fileLine(466), QString(100, '-'));

    prompts->message(kWideQuestion, "!", mbOk | mbCancel, Answer::Ok);
    MainForm->Suppeammattagit1Click();
    EXPECT_EQ(flags(), QString(100, '+'));
    EXPECT_FALSE(MainForm->SpeedButton9->isHidden());
    EXPECT_TRUE(MainForm->SpeedButton5->isHidden());
    EXPECT_EQ(MainForm->Suppeammattagit1->text(), QStringLiteral("&Suppeammat tagit"));
}

TEST_F(Library, TheMenuClicksTheHiddenButtonAfterPalautta) {
    prompts->message(kNarrowQuestion, "!", mbOk | mbCancel, Answer::Ok);
    MainForm->SpeedButton9Click();
    Asetukset->BitBtn5Click();
    processEvents();
    EXPECT_EQ(flags(), QString(100, '+'));
    EXPECT_TRUE(MainForm->SpeedButton5->isHidden());
    // Restoring the defaults resets the flags and the buttons but not the menu text. The menu item
    // still asks the wide question its text names, although SpeedButton5 is hidden.
    EXPECT_EQ(MainForm->Suppeammattagit1->text(), QStringLiteral("&Laajemmat tagit"));
    prompts->message(kWideQuestion, "!", mbOk | mbCancel, Answer::Ok);
    MainForm->Suppeammattagit1Click();
    EXPECT_EQ(prompts->pending(), 0);
}

TEST_F(Library, OddAndMissingFlagsAreKeptAndTheTailAfterTheHundredthSurvives) {
    // The string has 104 characters. The grid takes the first 100, and saving must put "TAIL" back
    // behind them.
    const QString odd = QStringLiteral("x") + QString(99, '+') + QStringLiteral("TAIL");
    loadWithFlags(odd);
    EXPECT_EQ(flag(1), QStringLiteral("x"));
    click(0, 1);
    EXPECT_EQ(flag(1), QStringLiteral("x"));
    Asetukset->BitBtn3Click();
    EXPECT_EQ(fileLine(466), odd);

    loadWithFlags(QString(50, '+'));
    EXPECT_EQ(flag(50), QStringLiteral("+"));
    EXPECT_EQ(flag(51), QString());
    // Row 59 lies beyond the 50 loaded flags. Its empty flag is written back unchanged and selects
    // the narrow form.
    insertRow(59, flag(59));
    EXPECT_EQ(memo()->text(), QStringLiteral("<MARQUEE></MARQUEE>"));
    Asetukset->BitBtn3Click();
    EXPECT_EQ(fileLine(466), QString(50, '+'));
    // Setting every row to wide fills the empty cells too, so the saved string grows from 50 to
    // 100 characters.
    prompts->message(kWideQuestion, "!", mbOk | mbCancel, Answer::Ok);
    MainForm->SpeedButton5Click();
    Asetukset->BitBtn3Click();
    EXPECT_EQ(fileLine(466), QString(100, '+'));
}

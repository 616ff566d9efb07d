#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "settings/tasetukset.h"

namespace {

TMainForm* M() { return MainForm; }
TColorMemo* editor() { return MainForm->ColorMemo1; }

// The text goes in first, then the start, then the length, because the length is measured from the
// start. A negative length selects backwards: start 6 with length -4 covers characters 2 to 5.
void setEditor(const QString& text, int selStart, int selLength) {
    editor()->setText(text);
    editor()->setSelStart(selStart);
    editor()->setSelLength(selLength);
}

void setLiveLine(int i, const QString& text) {
    // The settings lines are taken out, changed in one place and handed back whole, so the other
    // lines keep their values.
    SettingsLines s = Asetukset->settingsLines();
    s.setLine(i, text);
    Asetukset->setSettingsLines(s);
}

// Chooses item `index` of a combo box's list as a user does: drop it down and click the item.
void chooseFromList(QComboBox* c, int index) {
    // The list has to be open before its geometry is read, because the click goes to the centre of
    // the row's rectangle in the view's viewport.
    c->showPopup();
    QAbstractItemView* view = c->view();
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

struct Expected {
    QString text;
    int selStart;
    int selLength;
};

// Texts are compared as std::string so that a failure prints them readably, and `what` names the
// table row that failed.
void expectEditor(const Expected& e, const std::string& what) {
    EXPECT_EQ(editor()->text().toStdString(), e.text.toStdString()) << what;
    EXPECT_EQ(editor()->selStart(), e.selStart) << what;
    EXPECT_EQ(editor()->selLength(), e.selLength) << what;
}

}  // namespace

class FormatBar : public AppFixture {};

TEST_F(FormatBar, WrapsTheSelectionOrInsertsTheEmptyPairWithTheCaretBetween) {
    // Each row calls its handler through a member pointer. The expected start is the old left edge
    // plus the length of the opening tag: for bold without a selection 2 + 3 = 5, and for the
    // paragraph over a line break 3 + 16 = 19. The selected length of 5 there covers "ab", CR, LF
    // and "c". A selection made from right to left comes back with a positive length.
    struct Case {
        const char* what;
        void (TMainForm::*click)();
        QString text;
        int selStart, selLength;
        Expected after;
    } cases[] = {
        {"bold, no selection", &TMainForm::ToolButton41Click, "abcd", 2, 0, {"ab<B></B>cd", 5, 0}},
        {"bold, a word", &TMainForm::ToolButton41Click, "a word b", 2, 4, {"a <B>word</B> b", 5, 4}},
        {"right to left", &TMainForm::ToolButton39Click, "a word b", 6, -4, {"a <U>word</U> b", 5, 4}},
        {"over a line break", &TMainForm::ToolButton45Click, "x\r\nab\r\ncd", 3, 5,
         {"x\r\n<P ALIGN=\"left\">ab\r\nc</P>d", 19, 5}},
        {"small at the end", &TMainForm::ToolButton52Click, "abc", 3, 0, {"abc<SMALL></SMALL>", 10, 0}},
        {"big", &TMainForm::ToolButton51Click, "", 0, 0, {"<BIG></BIG>", 5, 0}},
        {"sup", &TMainForm::ToolButton55Click, "", 0, 0, {"<SUP></SUP>", 5, 0}},
        {"sub", &TMainForm::ToolButton56Click, "q", 0, 1, {"<SUB>q</SUB>", 5, 1}},
        {"strike", &TMainForm::ToolButton53Click, "", 0, 0, {"<S></S>", 3, 0}},
        {"centre", &TMainForm::ToolButton46Click, "", 0, 0, {"<P ALIGN=\"center\"></P>", 18, 0}},
        {"right", &TMainForm::ToolButton47Click, "", 0, 0, {"<P ALIGN=\"right\"></P>", 17, 0}},
        {"italic", &TMainForm::ToolButton40Click, "", 0, 0, {"<I></I>", 3, 0}},
    };
    for (const Case& c : cases) {
        setEditor(c.text, c.selStart, c.selLength);
        // Setting up the text may touch the flag, so it is cleared here and the later check can
        // only pass because of the click.
        M()->Pages[0].Modified = false;
        (M()->*c.click)();
        expectEditor(c.after, c.what);
        EXPECT_TRUE(M()->Pages[0].Modified) << c.what;
    }
}

TEST_F(FormatBar, WrappingTwiceNestsThePairsAndKeepsTheTextSelected) {
    // The word starts at 3, after "x", CR and LF. The two opening tags are three characters long,
    // so the start moves to 6 and then to 9 while the length stays 4.
    setEditor("x\r\nword", 3, 4);
    M()->ToolButton40Click();
    expectEditor({"x\r\n<I>word</I>", 6, 4}, "italic");
    M()->ToolButton41Click();  // the inner text stays selected, so the second pair goes inside
    expectEditor({"x\r\n<I><B>word</B></I>", 9, 4}, "bold");
    EXPECT_EQ(editor()->selText(), "word");
}

TEST_F(FormatBar, ChoosingAFontItemInsertsAndGivesTheFocusBack) {
    M()->FileNewClick();  // a page of its own, so the flag starts clear
    ASSERT_FALSE(M()->Pages[1].Modified);
    M()->ComboBox1->setFocus();
    ASSERT_EQ(M()->focusWidget(), M()->ComboBox1);
    // The opening tag with "Arial" is 19 characters long, which puts the caret between the two
    // tags.
    chooseFromList(M()->ComboBox1, 0);
    expectEditor({"<FONT FACE=\"Arial\"></FONT>", 19, 0}, "face");
    EXPECT_EQ(M()->ComboBox1->currentText(), "Arial");
    EXPECT_EQ(M()->focusWidget(), editor());
    EXPECT_TRUE(M()->Pages[1].Modified);
    setEditor("", 0, 0);
    // Row 0 is "2", which the size box already shows at the start, so choosing the current item
    // must insert as well.
    chooseFromList(M()->ComboBox2, 0);
    expectEditor({"<FONT SIZE=\"2\"></FONT>", 15, 0}, "size");
}

TEST_F(FormatBar, TypingOrEnterInAComboInsertsNothingAndAddsNoItem) {
    TComboBox* c = M()->ComboBox1;
    EXPECT_EQ(c->currentText(), "MS Sans Serif");
    EXPECT_EQ(M()->ComboBox2->currentText(), "2");
    c->setFocus();
    // Selecting the old text first makes the typed name replace it instead of being added to it.
    c->lineEdit()->selectAll();
    QTest::keyClicks(c, "Verdana");
    QTest::keyClick(c, Qt::Key_Return);
    c->lineEdit()->selectAll();
    QTest::keyClicks(c, "Papyrus");
    QTest::keyClick(c, Qt::Key_Return);
    M()->ColorMemo1->setFocus();  // leaving the box chooses nothing either
    EXPECT_EQ(editor()->text(), "");
    // An editable combo box can add typed text to its list on Enter. The unchanged count shows
    // that this one does not, although the typed name stays in the box.
    EXPECT_EQ(c->count(), 14);
    EXPECT_EQ(c->currentText(), "Papyrus");
}

TEST_F(FormatBar, AnArrowKeyInTheClosedBoxChoosesTheNextItem) {
    TComboBox* c = M()->ComboBox2;
    c->setFocus();
    // The box starts at "2", so one step down gives "3" and inserts without the list being opened.
    QTest::keyClick(c, Qt::Key_Down);
    expectEditor({"<FONT SIZE=\"3\"></FONT>", 15, 0}, "size 3");
    EXPECT_EQ(M()->focusWidget(), editor());
}

TEST_F(FormatBar, HintsAsTheyStand) {
    // A null status means that the status tip must equal the tool tip. The two rows with a text of
    // their own are those where the wording differs.
    struct Hint {
        QWidget* w;
        const char* tip;
        const char* status;
    } hints[] = {
        {M()->ToolButton41, "Valitun tekstin lihavointi", nullptr},
        {M()->ToolButton40, "Valitun tekstin kursivointi", "Valitun alueen kursivointi"},
        {M()->ToolButton39, "Valitun tekstin alleviivaus", nullptr},
        {M()->ToolButton53, "Valitun tekstin yliviivaus", nullptr},
        {M()->ToolButton45, "Valitun teksitin keskitys vasemmalle", "Valitun tekstin keskitys vasemmalle"},
        {M()->ToolButton46, "Valitun tekstin keskitys", nullptr},
        {M()->ToolButton47, "Valitun tekstin keskitys oikealle", nullptr},
        {M()->ToolButton51, "Suurenna valittu teksti", nullptr},
        {M()->ToolButton52, "Pienennä valittu teksti", nullptr},
        {M()->ToolButton55, "Lisää yläindeksi", nullptr},
        {M()->ToolButton56, "Lisää alaindeksi", nullptr},
        {M()->ComboBox1, "Valitun alueen fontin tyyppi", nullptr},
        {M()->ComboBox2, "Valitun alueen fontin koko", nullptr},
    };
    for (const Hint& h : hints) {
        EXPECT_EQ(h.w->toolTip(), QString::fromUtf8(h.tip)) << h.w->objectName().toStdString();
        EXPECT_EQ(h.w->statusTip(), QString::fromUtf8(h.status ? h.status : h.tip)) << h.w->objectName().toStdString();
        // The Tab bit must be missing from the focus policy, so that Tab never stops on these
        // controls.
        EXPECT_EQ(h.w->focusPolicy() & Qt::TabFocus, 0) << h.w->objectName().toStdString();
    }
    EXPECT_TRUE(M()->ToolBar3->isVisibleTo(M()));
    EXPECT_TRUE(M()->ToolBar3Row2->isVisibleTo(M()));
    EXPECT_GT(M()->ToolBar3Row2->geometry().top(), M()->ToolBar3->geometry().top());
}

class PresetTags : public AppFixture {};

// The offset is counted back from the end of the inserted text. Alt+A replaces "b" and ends at 8,
// and the caret lands at 4, between the tags. Alt+N then adds 14 characters, ending at 18, and the
// caret goes back 2 to stand between the quotes. Alt+F ends at 20 and stays there.
TEST_F(PresetTags, AltLettersInsertTheDefaultPresetsOnPerus) {
    ASSERT_EQ(M()->PageControl1->activePageIndex(), 0);
    M()->FileNewClick();
    setEditor("ab", 1, 1);  // a selection is replaced, not kept
    QTest::keyClick(editor(), Qt::Key_A, Qt::AltModifier);
    expectEditor({"a<B></B>", 4, 0}, "Alt+A");
    QTest::keyClick(editor(), Qt::Key_N, Qt::AltModifier);
    expectEditor({"a<B><FONT FACE=\"\"></B>", 16, 0}, "Alt+N");
    QTest::keyClick(editor(), Qt::Key_F, Qt::AltModifier);
    expectEditor({"a<B><FONT FACE=\"<HR>\"></B>", 20, 0}, "Alt+F, offset 0");
    EXPECT_TRUE(M()->Pages[1].Modified);
}

TEST_F(PresetTags, AChangedLineAppliesAtOnce) {
    setLiveLine(4, "<EM></EM>");
    setLiveLine(5, "5");
    setLiveLine(6, "<EM></EM>");  // the same text with its own offset
    setLiveLine(7, "9");
    QTest::keyClick(editor(), Qt::Key_D, Qt::AltModifier);
    expectEditor({"<EM></EM>", 4, 0}, "Alt+D");
    QTest::keyClick(editor(), Qt::Key_F, Qt::AltModifier);
    expectEditor({"<EM><EM></EM></EM>", 4, 0}, "Alt+F");
}

// The inserted tag ends at 10 and the offset is subtracted from that, so "4" gives 6 and "-2"
// gives 12. "7" would give 3, between CR and LF, and the caret settles at 4 instead. Results are
// held between 0 and the text length, 13. The two extreme values check that the subtraction does
// not wrap around, and leading spaces and a plus sign are accepted.
TEST_F(PresetTags, TheOffsetMovesTheCaretAndStopsAtTheEndsOfTheText) {
    struct Case {
        const char* offset;
        int caret;
    } cases[] = {
        {"0", 10},  {"4", 6},    {"6", 4},  {"7", 4},  {"8", 2},   {"-2", 12}, {"  3", 7},
        {"+1", 9},  {"100", 0},  {"-100", 13}, {"-2147483648", 13}, {"2147483647", 0},
    };
    setLiveLine(0, "<HR>");
    for (const Case& c : cases) {
        setLiveLine(1, c.offset);
        setEditor("ab\r\ncdxyz", 6, 0);  // the caret after "cd"
        M()->Pages[0].Modified = false;
        M()->InsertPresetTag1();
        EXPECT_TRUE(M()->Pages[0].Modified) << c.offset;
        EXPECT_EQ(editor()->text(), "ab\r\ncd<HR>xyz") << c.offset;
        EXPECT_EQ(editor()->selStart(), c.caret) << c.offset;
        EXPECT_EQ(editor()->selLength(), 0) << c.offset;
    }
}

TEST_F(PresetTags, ABadOffsetLeavesTheTextInAndReportsThePlatformMessage) {
    // The cases are a letter, an empty line, a trailing space and a number too large for an int.
    for (const char* bad : {"x4", "", "4 ", "99999999999"}) {
        setLiveLine(3, bad);
        setEditor("ab", 1, 0);
        M()->Pages[0].Modified = false;
        // The expected message is queued before the key press, because the handler shows it while
        // the key is being processed.
        prompts->message(QString("'%1' is not a valid integer value.").arg(bad), appTitle(), mbOk, Answer::Ok);
        QTest::keyClick(editor(), Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(editor()->text(), "a<U></U>b") << bad;
        // The tag text is already in when the offset is converted, so the caret stays at its end,
        // 1 + 7 = 8, and the page still counts as modified.
        EXPECT_EQ(editor()->selStart(), 8) << bad;
        EXPECT_TRUE(M()->Pages[0].Modified) << bad;
    }
    EXPECT_EQ(prompts->pending(), 0);
}

TEST_F(PresetTags, AnEmptyTextRemovesTheSelectionAndStillMovesTheCaret) {
    setLiveLine(22, "");
    setLiveLine(23, "1");
    setEditor("abcd", 1, 2);
    M()->InsertPresetTag12();
    expectEditor({"ad", 0, 0}, "empty preset");
}

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "wizards/ttaulukkovelho.h"

namespace {
TTaulukkovelho* T() { return Taulukkovelho; }
QString fixture(const char* name) { return QString::fromLatin1(AppFixture::readBytes(QString(TUVARO_FIXTURES) + "/" + name)); }
}  // namespace

class TableWizard : public AppFixture {};

TEST_F(TableWizard, DefaultTableGoesInAtTheCaretWithTheCaretInTheLastRowEnd) {
    MainForm->ColorMemo1->setText("before\r\nafter");
    MainForm->ColorMemo1->setSelStart(8);
    T()->show();
    T()->SeuraavaClick();
    const QString table = fixture("table_default.htm");
    const QString text = MainForm->ColorMemo1->text();
    EXPECT_EQ(text, "before\r\n" + table + "after");
    const int caret = MainForm->ColorMemo1->selStart();
    // The tail after the caret is one space, the row end tag (5), two line breaks (4), the table
    // end tag (8) and a last break (2): 20 in all.
    EXPECT_EQ(caret, 8 + table.size() - 20);
    EXPECT_EQ(text.mid(caret - 2, 8), "   </TR>");
    EXPECT_TRUE(MainForm->Pages[0].Modified);
    EXPECT_FALSE(T()->isVisible());
}

TEST_F(TableWizard, SizeAlignmentBorderAndNumbering) {
    T()->ScrollBar1->setValue(20);
    T()->ScrollBar2->setValue(30);
    EXPECT_EQ(T()->Label3->text(), "20");
    T()->ToolButton3Click();
    for (int i = 0; i < 3; ++i) T()->UpDown1->stepBy(-1);  // stops at 0
    EXPECT_EQ(T()->Label8->text(), "0");
    T()->SeuraavaClick();
    const QString text = MainForm->ColorMemo1->text();
    // 20 columns by 30 rows give 600 cells; numbering restarts in each row, so 20 occurs 30 times
    // and 21 never.
    EXPECT_EQ(text.count("<TD>"), 600);
    EXPECT_EQ(text.count("Solu:20</TD>"), 30);
    EXPECT_EQ(text.count("Solu:21"), 0);
    EXPECT_EQ(text.count("<TR ALIGN=\"right\">"), 30);
    EXPECT_TRUE(text.startsWith("<TABLE BORDER=\"0\" "));

    MainForm->ColorMemo1->clear();
    T()->ScrollBar1->setValue(1);
    T()->ScrollBar2->setValue(1);
    T()->CheckBox1->setChecked(false);
    T()->Edit2->setText("");
    T()->SeuraavaClick();
    EXPECT_TRUE(MainForm->ColorMemo1->text().contains("FONT SIZE=\"2\"></TD>\r\n\r\n   </TR>\r\n\r\n</TABLE>\r\n"));
}

TEST_F(TableWizard, FontSizeIsPointsOverFourRoundedHalfUp) {
    // 10 / 4 = 2.5 goes up to 3, while 9 / 4 = 2.25 goes down to 2.
    const int cases[][2] = {{8, 2}, {10, 3}, {12, 3}, {14, 4}, {6, 2}, {9, 2}, {2, 1}, {1, 0}};
    for (const auto& c : cases) EXPECT_EQ(htmlFontSize(c[0]), c[1]) << c[0];
}

TEST_F(TableWizard, CancelledColourKeepsThePreviousOne) {
    ScriptedPrompts::Expected pick;
    pick.kind = PromptKind::Colour;
    pick.act = [](Prompt& p) { p.colour = 0x0000FF; };  // red
    prompts->expect(pick);
    ScriptedPrompts::Expected cancel;
    cancel.kind = PromptKind::Colour;
    cancel.answer = Answer::Cancel;
    cancel.act = [](Prompt& p) { EXPECT_EQ(p.colour, 0x0000FFu); p.colour = 0x00FF00; };
    prompts->expect(cancel);
    T()->SpeedButton7Click();
    T()->SpeedButton7Click();
    T()->SeuraavaClick();
    EXPECT_TRUE(MainForm->ColorMemo1->text().contains("BGCOLOR=\"#FF0000\""));
}

// Assigning the whole text back would put the view at the top and leave nothing to undo.
TEST_F(TableWizard, TheTableKeepsTheViewAndOneUndoTakesItBack) {
    MainForm->resize(800, 1000);  // the table fits in the view below the caret
    QStringList lines;
    for (int i = 0; i < 300; ++i) lines << QStringLiteral("rivi %1").arg(i);
    MainForm->ColorMemo1->setLines(lines);
    processEvents();
    MainForm->ColorMemo1->scrollToVisualLine(100);
    MainForm->ColorMemo1->setSelStart(MainForm->ColorMemo1->lineStart(101));
    const int top = MainForm->ColorMemo1->firstVisibleLine();
    ASSERT_EQ(top, 100);
    const QString before = MainForm->ColorMemo1->text();
    Taulukkovelho->SeuraavaClick();
    processEvents();
    EXPECT_EQ(MainForm->ColorMemo1->firstVisibleLine(), top);
    EXPECT_NE(MainForm->ColorMemo1->text(), before);
    MainForm->EditUndoItemClick();
    EXPECT_EQ(MainForm->ColorMemo1->text(), before);
}

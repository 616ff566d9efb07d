/*
 * Checks the syntax colouring on two levels. The ColorMemoTest cases put text into a shown
 * TColorMemo, repaint it and read back through colourAt what each character was painted in;
 * letterOf turns that into one letter per rule, so a line can be compared with a string such as
 * TTT. The ColourClaims cases call claimColours on plain text without a widget. colourAt tells of
 * the last paint, so a change has to be painted before its effect can be checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

#include "editor/colourcoding.h"
#include "platform/colormemo.h"

namespace {

// One letter per rule, by the rules' design colours: Comment, Entity, Tag, taBle, Quote, Hex.
QChar letterOf(const QColor& c) {
    // An invalid colour means that no rule coloured the character; the question mark below stands
    // for a colour outside the table.
    if (!c.isValid()) return QLatin1Char('.');
    static const std::pair<QRgb, char> letters[] = {{qRgb(255, 255, 0), 'C'}, {qRgb(0, 128, 0), 'E'},
                                                    {qRgb(0, 0, 128), 'T'},   {qRgb(128, 0, 0), 'B'},
                                                    {qRgb(0, 0, 255), 'Q'},   {qRgb(255, 0, 0), 'H'}};
    for (const auto& [rgb, letter] : letters)
        if (c.rgb() == rgb) return QLatin1Char(letter);
    return QLatin1Char('?');
}

class ColorMemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallColourRules(&memo);
        memo.resize(600, 300);
        memo.show();
        // The expectations read what painting recorded, and a window not yet exposed may not
        // paint.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    }
    // repaint draws before it returns, whereas update would only queue the drawing.
    void paint() { memo.viewport()->repaint(); }
    // The letters of the characters from pos, as painted.
    std::string letters(int pos, int count) {
        QString s;
        for (int i = pos; i < pos + count; ++i) s += letterOf(memo.colourAt(i));
        return s.toStdString();
    }
    // Takes a line of the text, counted from 0, not a wrapped row of the view as scrollTo does.
    std::string lineLetters(int line) {
        return letters(memo.lineStart(line), int(memo.lines().value(line).size()));
    }
    void scrollTo(int visualLine) {
        memo.verticalScrollBar()->setValue(visualLine);
        paint();
    }
    TColorMemo memo;
};

struct Case {
    const char* text;
    const char* colours;
};

TEST_F(ColorMemoTest, ColoursEachCharacterByTheSixRules) {
    // Each colour string has one letter per character of its text. In the first, 12 T cover <FONT
    // COLOR=, 9 H cover the hex value with its quotes, and the last T is the closing bracket.
    // Other cases show that the table rule wants capitals, that a quote left open stays
    // uncoloured, and that <!--> already closes a comment, its dashes serving both ends.
    const Case cases[] = {
        {"<FONT COLOR=\"#0000FF\">", "TTTTTTTTTTTTHHHHHHHHHT"},
        {"<!--<B>-->", "CCCCCCCCCC"},
        {"<!--\"x\"\"#1\"-->", "CCCCCCCHHHHCCC"},
        {"<table>x</table>", "TTTTTTT.TTTTTTTT"},
        {"<TABLE>x</TABLE>", "BBBBBBB.TTTTTTTT"},
        {"<TABLE BORDER=1><TD>x</TD></TABLE>", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
        {"&AUML; a&nbsp;b", "EEEEEE..EEEEEE."},
        {"<A &amp;>", "TTTTTTTTT"},
        {"x=\"a\" y=\"b", "..QQQ....."},
        {"\"a <B> b", "...TTT.."},
        {"<!-->x-->", "CCCCC...."},
        {"sisält&auml;&auml;", "......EEEEEEEEEEEE"},
    };
    for (const Case& c : cases) {
        // Decoded first, because positions count characters: ä is two bytes in UTF-8 but takes one
        // dot.
        const QString text = QString::fromUtf8(c.text);
        memo.setText(text);
        paint();
        EXPECT_EQ(letters(0, int(text.size())), std::string(c.colours)) << c.text;
    }
}

TEST_F(ColorMemoTest, SelectedTextAndTabsKeepTheirOwnDrawing) {
    memo.setText(QStringLiteral("<B\tX>"));
    // Selects the X at position 3. It and the tab at position 2 give dots, while the tag around
    // them keeps its colour.
    memo.setSelStart(3);
    memo.setSelLength(1);
    paint();
    EXPECT_EQ(letters(0, 5), "TT..T");
}

TEST_F(ColorMemoTest, ChangedRuleColourShowsAtTheNextRepaint) {
    memo.setText(QStringLiteral("<B>"));
    paint();
    // The low byte is red, so 0x0000FF is pure red. Until the next paint colourAt still gives the
    // old navy.
    memo.ColorRules[cpTags].DefKeyColor = 0x0000FF;
    EXPECT_EQ(memo.colourAt(0), QColor(0, 0, 128));
    paint();
    EXPECT_EQ(memo.colourAt(0), QColor(255, 0, 0));
}

TEST_F(ColorMemoTest, TypingRecoloursAsTheKeysChange) {
    memo.setText(QStringLiteral("<B>x"));
    memo.setSelStart(4);
    memo.setFocus();
    QTest::keyClicks(&memo, QStringLiteral("<I"));
    paint();
    EXPECT_EQ(letters(0, 6), "TTT...");
    QTest::keyClick(&memo, Qt::Key_Greater, Qt::NoModifier);
    paint();
    EXPECT_EQ(letters(0, 7), "TTT.TTT");
    // Removes >, I, < and x in turn. Position 3 then lies past the text and gives a dot.
    for (int i = 0; i < 4; ++i) QTest::keyClick(&memo, Qt::Key_Backspace);
    paint();
    EXPECT_EQ(memo.text(), QStringLiteral("<B>"));
    EXPECT_EQ(letters(0, 4), "TTT.");
}

TEST_F(ColorMemoTest, CommentBegunAboveTheViewStaysUncolouredUntilScrolledTo) {
    QStringList lines{QStringLiteral("<!--")};
    for (int i = 0; i < 3; ++i) lines << QStringLiteral("text");
    lines << QStringLiteral("--> <B>");
    // Enough lines to overfill the view, so that it can be scrolled at all.
    for (int i = 0; i < 60; ++i) lines << QStringLiteral("more");
    memo.setLines(lines);
    scrollTo(1);
    // With the opening <!-- scrolled off the top, the --> has no partner in view and stays plain;
    // the complete <B> on the same line is coloured.
    EXPECT_EQ(lineLetters(4), "....TTT");
    scrollTo(0);
    EXPECT_EQ(lineLetters(4), "CCC.TTT");
    EXPECT_EQ(lineLetters(1), "CCCC");
}

TEST_F(ColorMemoTest, PartlyVisibleBottomLineIsNotColoured) {
    QStringList lines;
    for (int i = 0; i < 20; ++i) lines << QStringLiteral("<P>");
    memo.setLines(lines);
    paint();
    QTextCursor c(memo.document()->findBlockByNumber(5));
    const QRect line5 = memo.cursorRect(c);
    const int frame = memo.height() - memo.viewport()->height();
    memo.resize(memo.width(), frame + line5.top() + line5.height() / 2);
    paint();
    EXPECT_EQ(lineLetters(4), "TTT");
    EXPECT_EQ(lineLetters(5), "...");
    // The comment ends on the cut line, so it is not coloured at all.
    lines[1] = QStringLiteral("<!--");
    lines[5] = QStringLiteral("-->");
    memo.setLines(lines);
    paint();
    EXPECT_EQ(lineLetters(2), "TTT");
}

TEST_F(ColorMemoTest, WrappedLinesCountAsLinesOfTheView) {
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Grown to three times the width of the view, so that it wraps into at least three rows, with
    // one tag in the first row and another in the last.
    QString longLine = QStringLiteral("<I>");
    while (memo.fontMetrics().horizontalAdvance(longLine) < 3 * memo.viewport()->width()) longLine += QStringLiteral(" word");
    longLine += QStringLiteral(" <U>");
    QStringList lines{longLine};
    for (int i = 0; i < 40; ++i) lines << QStringLiteral("<B>");
    memo.setLines(lines);
    paint();
    ASSERT_GE(memo.document()->firstBlock().layout()->lineCount(), 3);
    EXPECT_EQ(letters(0, 3), "TTT");
    // Hides only the first row of the wrapped line. Its <I> loses the colour although the same
    // line is still partly in view, and the <U> at its end keeps it.
    scrollTo(1);
    EXPECT_EQ(letters(0, 3), "...");
    EXPECT_EQ(letters(int(longLine.size()) - 3, 3), "TTT");
}

// The one check on real pixels: a coloured key is painted in its colour, plain text is not.
TEST_F(ColorMemoTest, PaintsKeysInTheirColourOnScreen) {
    QFont f = memo.font();
    // Large letters give strokes with enough solid pixels to pass the test for red below.
    f.setPointSize(20);
    memo.setFont(f);
    memo.ColorRules[cpTags].DefKeyColor = 0x0000FF;  // red
    memo.setLines({QStringLiteral("<MMMMMMMM>"), QStringLiteral("MMMMMMMMMM")});
    const QImage image = memo.viewport()->grab().toImage();
    auto countRed = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The limits leave room for smoothed edges, which mix the red with the background.
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++n;
            }
        return n;
    };
    QTextCursor c(memo.document()->firstBlock());
    const QRect first = memo.cursorRect(c);
    const QRect row1(0, first.top(), image.width(), first.height());
    // Both lines use the same font, so the second row is the first moved down by its height.
    const QRect row2 = row1.translated(0, first.height());
    EXPECT_GT(countRed(row1), 20);
    EXPECT_EQ(countRed(row2), 0);
}

}  // namespace

TEST(ColourClaims, KeywordRulesHonourWordAndCaseSwitches) {
    // By default a keyword matches as a whole word in any case.
    TColorRule r;
    r.Kind = dtKeyShow;
    r.Keywords = {QStringLiteral("nbsp")};
    auto marks = [&](const QString& text) {
        QString s;
        // claimColours gives one number per character: the index of the rule that owns it, or a
        // negative one for none.
        for (int owner : claimColours(text, {r})) s += owner < 0 ? QLatin1Char('.') : QLatin1Char('x');
        return s;
    };
    EXPECT_EQ(marks(QStringLiteral("a NBSP b")), QStringLiteral("..xxxx.."));
    // A letter or an @ in front prevents the match, but a digit behind does not: only the nbsp of
    // nbsp1 is marked.
    EXPECT_EQ(marks(QStringLiteral("anbsp @nbsp nbsp1")), QStringLiteral("............xxxx."));
    r.KeyCase = true;
    EXPECT_EQ(marks(QStringLiteral("NBSP nbsp")), QStringLiteral(".....xxxx"));
    r.KeyCase = false;
    r.PartWord = true;
    EXPECT_EQ(marks(QStringLiteral("anbspb")), QStringLiteral(".xxxx."));
}

TEST(ColourClaims, HigherPriorityWinsAndLaterRuleWinsTies) {
    TColorRule low;
    low.KeyBegEndLst = {QStringLiteral("(;)")};
    low.ZOrder = 1;
    // Copies of low start with its ZOrder of 1. Only high is raised to 2, so tie really ties with
    // low.
    TColorRule high = low;
    high.KeyBegEndLst = {QStringLiteral("[;]")};
    high.ZOrder = 2;
    TColorRule tie = low;
    tie.KeyBegEndLst = {QStringLiteral("{;}")};
    // The owners are indexes into this list: high 0, low 1, tie 2. The round brackets span the
    // whole text, but [x] goes to 0 by priority and {y} to 2 as the later of two equals, which
    // leaves low just the outer brackets.
    const std::vector<int> owners = claimColours(QStringLiteral("([x]{y})"), {high, low, tie});
    EXPECT_EQ(owners, (std::vector<int>{1, 0, 0, 0, 2, 2, 2, 1}));
}

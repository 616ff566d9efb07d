#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

#include "editor/colourcoding.h"
#include "platform/editor/colormemo.h"
#include "platform/editor/colouredblocks.h"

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
    QString longLine = QStringLiteral("<I>");
    while (memo.fontMetrics().horizontalAdvance(longLine) < 3 * memo.viewport()->width()) longLine += QStringLiteral(" word");
    longLine += QStringLiteral(" <U>");
    QStringList lines{longLine};
    for (int i = 0; i < 40; ++i) lines << QStringLiteral("<B>");
    memo.setLines(lines);
    paint();
    ASSERT_GE(memo.document()->firstBlock().layout()->lineCount(), 3);
    EXPECT_EQ(letters(memo.lineStart(3), 3), "TTT");  // the top coloured anew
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

// Pieces of HTML to build random texts from, with keys that begin on one line and end on another.
const char* const kPieces[] = {"<B>", "</TABLE>", "<TABLE>", "<!--", "-->", "\"", "\"#FF0000\"", "&auml;", "&NBSP;",
                               "&amp", "x", "sana ", "\t", "ä", "<", ">", "\n", "\n<P>\n", "#"};

QString randomPiece(QRandomGenerator& rng) { return QString::fromUtf8(kPieces[rng.bounded(int(std::size(kPieces)))]); }

// A memo that keeps its colours and glyphs from paint to paint against one that gets the same
// text whole before each paint, after random edits, selections, scrolls and rule changes.
// Unwrapped: a coloured line can wrap a pixel differently from an uncoloured one.
// The blocks a whole new text brings carry no colours; clearing them all would give each a layout.
TEST_F(ColorMemoTest, ColouredRangeFollowsEditsButNeverTakesInNewText) {
    QString lines;
    for (int i = 0; i < 200; ++i) lines += QStringLiteral("<B>rivi</B>\r\n");
    memo.setText(lines);
    scrollTo(50);
    const ColouredBlocks* coloured = ColouredBlocks::of(memo.memoDocument());
    const IndexRange shown = coloured->blocks();
    ASSERT_GT(shown.from, 0);
    QTextCursor c(memo.document());
    c.insertText(QStringLiteral("a\nb\nc\n"));  // above the view's blocks: they move down
    EXPECT_EQ(coloured->blocks().from, shown.from + 3);
    EXPECT_EQ(coloured->blocks().to, shown.to + 3);
    memo.setText(lines + lines + lines);
    EXPECT_LE(coloured->blocks().to, 0);
}

// Each document keeps the blocks it was coloured in while another is shown, and they follow its
// edits, so that its colours left outside the view are cleared when it is shown again.
TEST_F(ColorMemoTest, ColouredRangeStaysWithItsDocumentWhileAnotherIsShown) {
    QString lines;
    for (int i = 0; i < 200; ++i) lines += QStringLiteral("<B>rivi</B>\r\n");
    memo.setText(lines);
    scrollTo(50);
    MemoDocument* own = memo.memoDocument();
    const IndexRange shown = ColouredBlocks::of(own)->blocks();
    ASSERT_GT(shown.from, 0);
    std::unique_ptr<MemoDocument> page(memo.newDocument());
    memo.showDocument(page.get());
    memo.setText(QStringLiteral("<B>sivu</B>"));
    paint();
    EXPECT_EQ(ColouredBlocks::of(page.get())->blocks().to, 0);
    QTextCursor(own).insertText(QStringLiteral("a\nb\nc\n"));
    EXPECT_EQ(ColouredBlocks::of(own)->blocks().from, shown.from + 3);
    const QTextBlock left = own->findBlockByNumber(shown.from + 3);
    ASSERT_FALSE(left.layout()->formats().isEmpty());  // kept while the page is shown
    memo.showDocument(nullptr);
    paint();
    EXPECT_TRUE(left.layout()->formats().isEmpty());
    EXPECT_EQ(letters(memo.lineStart(3), 3), "TTT");  // the top coloured anew
}

TEST_F(ColorMemoTest, KeptColoursEqualColoursOfTheWholeTextAfterRandomEdits) {
    TColorMemo fresh;
    InstallColourRules(&fresh);
    for (TColorMemo* m : {&memo, &fresh}) m->setLineWrapMode(QPlainTextEdit::NoWrap);
    fresh.resize(memo.size());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    QRandomGenerator rng{20261229};
    QString start;
    for (int i = 0; i < 600; ++i) start += randomPiece(rng);
    memo.setText(start);
    for (int step = 0; step < 300; ++step) {
        const int size = memo.document()->characterCount() - 1;
        QTextCursor c(memo.document());
        c.setPosition(rng.bounded(size + 1));
        switch (rng.bounded(6)) {
        case 0:
        case 1:
            c.insertText(randomPiece(rng));
            break;
        case 2:
            c.setPosition(qMin(size, c.position() + rng.bounded(40)), QTextCursor::KeepAnchor);
            c.removeSelectedText();
            break;
        case 3:
            c.setPosition(qMin(size, c.position() + rng.bounded(20)), QTextCursor::KeepAnchor);
            memo.setTextCursor(c);
            break;
        case 4:
            memo.verticalScrollBar()->setValue(rng.bounded(memo.verticalScrollBar()->maximum() + 1));
            break;
        default:
            memo.ColorRules[rng.bounded(int(memo.ColorRules.size()))].DefKeyColor = qint32(rng.bounded(0x1000000));
        }
        paint();
        fresh.ColorRules = memo.ColorRules;
        fresh.setText(memo.text());
        fresh.setSelStart(memo.selStart());
        fresh.setSelLength(memo.selLength());
        fresh.scrollToVisualLine(memo.firstVisibleLine());
        fresh.viewport()->repaint();
        ASSERT_EQ(fresh.firstVisibleLine(), memo.firstVisibleLine()) << step;
        for (int pos = 0; pos < memo.textLength(); ++pos)
            ASSERT_EQ(memo.colourAt(pos), fresh.colourAt(pos)) << "step " << step << ", position " << pos;
        // Colours and kept glyphs stay on the blocks in view only, and glyphs on the caret's block.
        const int firstShown = memo.cursorForPosition(QPoint(0, 0)).blockNumber();
        const int lastShown = memo.cursorForPosition(QPoint(0, memo.viewport()->height() - 1)).blockNumber();
        for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next()) {
            const bool caret = b == memo.textCursor().block();
            ASSERT_EQ(caret, caret && b.layout()->cacheEnabled()) << "step " << step << ", caret's block";
            const bool kept = !b.layout()->formats().isEmpty() || (b.layout()->cacheEnabled() && !caret);
            ASSERT_FALSE(kept && (b.blockNumber() < firstShown || b.blockNumber() > lastShown))
                << "step " << step << ", block " << b.blockNumber();
        }
        // Kept glyphs draw what glyphs shaped anew draw.
        if (step % 25 == 0) {
            const QImage kept = memo.viewport()->grab().toImage();
            for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next()) b.layout()->setCacheEnabled(false);
            memo.document()->markContentsDirty(0, memo.document()->characterCount());
            ASSERT_EQ(kept, memo.viewport()->grab().toImage()) << step;
        }
    }
}

// Keys, deletions and replaced selections inside one long wrapped line of keys: what the view
// shows is coloured as a memo that gets the same text whole colours it.
TEST_F(ColorMemoTest, EditsInALongColouredLineColourAsTheWholeText) {
    TColorMemo fresh;
    InstallColourRules(&fresh);
    fresh.resize(memo.size());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    QString line;
    for (int i = 0; line.size() < 4000; ++i) line += QStringLiteral("<TD CLASS=\"c%1\">&auml;ij\u00e4</TD>").arg(i);
    memo.setText(line);
    paint();
    QRandomGenerator rng{2424};
    for (int step = 0; step < 40; ++step) {
        QTextCursor c(memo.document());
        c.setPosition(int(rng.bounded(600)));
        if (step % 3 == 1) c.setPosition(c.position() + int(rng.bounded(12)), QTextCursor::KeepAnchor);
        if (step % 3 == 2) c.deleteChar();
        else c.insertText(QString(QLatin1Char("<a\">&;"[rng.bounded(6)])));
        paint();
        fresh.setText(memo.text());
        fresh.viewport()->repaint();
        ASSERT_EQ(memo.document()->lineCount(), fresh.document()->lineCount()) << step;
        for (int pos = 0; pos < 800; ++pos)
            ASSERT_EQ(memo.colourAt(pos), fresh.colourAt(pos)) << "step " << step << ", position " << pos;
    }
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

namespace {

// Each keyword claimed wherever it matches, by comparing every word at every position.
std::vector<int> claimEveryWord(const QString& text, const TColorRule& r) {
    std::vector<int> owners(size_t(text.size()), -1);
    auto wordChar = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'@'; };
    for (qsizetype i = 0; i < text.size(); ++i)
        for (const QString& w : r.Keywords) {
            if (w.isEmpty() || i + w.size() > text.size()) continue;
            if (QStringView(text).mid(i, w.size()).compare(w, r.KeyCase ? Qt::CaseSensitive : Qt::CaseInsensitive)) continue;
            const bool alone = (i == 0 || !wordChar(text[i - 1])) && (i + w.size() == text.size() || !wordChar(text[i + w.size()]));
            if (!r.PartWord && !alone) continue;
            for (qsizetype j = i; j < i + w.size(); ++j) owners[size_t(j)] = 0;
        }
    return owners;
}

}  // namespace

// The word lookup by first characters finds what comparing every word finds, with words of one
// character, case folding beyond ASCII (the Kelvin sign folds to k) and surrogate pairs.
TEST(ColourClaims, KeywordLookupFindsWhatComparingEveryWordFinds) {
    const QString alphabet = QStringLiteral("&aAkK\u212AyßsſäÄ;x@ 1\U0001F600\U00010428\U00010400");
    const QStringList words{QStringLiteral("&amp;"), QStringLiteral("&AUML"), QStringLiteral("k"), QStringLiteral("ka"),
                            QStringLiteral("ss"),    QStringLiteral("s;"),    QStringLiteral("\U0001F600x"),
                            QStringLiteral("\U00010428a"), QStringLiteral("@k"),   QStringLiteral("Äk"),
                            QStringLiteral("ß;")};
    QRandomGenerator rng{7};
    TColourClaimer claimer;
    for (int round = 0; round < 400; ++round) {
        TColorRule r;
        r.Kind = dtKeyShow;
        for (const QString& w : words)
            if (rng.bounded(2)) r.Keywords << w;
        r.KeyCase = rng.bounded(2);
        r.PartWord = rng.bounded(2);
        QString text;
        for (int i = 0; i < 60; ++i) {
            const int at = rng.bounded(int(alphabet.size()));
            text += alphabet[at];
            if (alphabet[at].isHighSurrogate()) text += alphabet[at + 1];
        }
        const std::vector<int> expected = claimEveryWord(text, r);
        ASSERT_EQ(claimColours(text, {r}), expected) << text.toStdString();
        ASSERT_EQ(claimer.claim(text, {r}), expected) << "kept lookup, " << text.toStdString();
    }
}

// A claimer that keeps the last text's keys against one that searches each text whole, over
// random edits of one text, whole new texts and changed rules.
TEST(ColourClaims, KeptKeysEqualKeysOfTheWholeTextAfterRandomEdits) {
    TColorMemo memo;
    InstallColourRules(&memo);
    TColorRules rules = memo.ColorRules;
    TColorRule words;
    words.Kind = dtKeyShow;
    words.Keywords = {QStringLiteral("sana"), QStringLiteral("x"), QStringLiteral("B>")};
    rules << words;
    QRandomGenerator rng{5};
    TColourClaimer claimer;
    QString text;
    for (int step = 0; step < 2000; ++step) {
        const int at = rng.bounded(int(text.size()) + 1);
        switch (rng.bounded(8)) {
        case 0:
            text.remove(at, rng.bounded(12));
            break;
        case 1:
            text.clear();
            for (int i = 0; i < 40; ++i) text += randomPiece(rng);
            break;
        case 2:
            rules.last().KeyCase = !rules.last().KeyCase;
            rules.last().PartWord = rng.bounded(2);
            break;
        default:
            text.insert(at, randomPiece(rng));
        }
        ASSERT_EQ(claimer.claim(text, rules), claimColours(text, rules)) << "step " << step << ": " << text.toStdString();
    }
}

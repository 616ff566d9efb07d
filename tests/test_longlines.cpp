#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <malloc.h>
#include <string>
#include <vector>

#include "platform/editor/colormemo.h"
#include "platform/editor/memodocumentlayout.h"
#include "platform/editor/runbreaker.h"

namespace {

using Lines = std::vector<std::string>;

// What decides a line of a layout, as a string that names the line in a failure.
Lines linesOf(const QTextLayout& layout) {
    Lines out;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine l = layout.lineAt(i);
        out.push_back(QStringLiteral("%1+%2 h%3 w%4 y%5")
                          .arg(l.textStart())
                          .arg(l.textLength())
                          .arg(l.height())
                          .arg(l.naturalTextWidth())
                          .arg(l.position().y())
                          .toStdString());
    }
    return out;
}

// Qt's own layout, as QPlainTextDocumentLayout makes it.
Lines qtLines(const QString& text, const QFont& font, const QTextOption& option, qreal width) {
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
    }
    layout.endLayout();
    return linesOf(layout);
}

Lines ourLines(const QString& text, const QFont& font, const QTextOption& option, qreal width) {
    QTextLayout layout(text, font);
    layOutWrappedLines(layout, text, option, width, NarrowWidths::measure(font));
    return linesOf(layout);
}

QString repeated(const QString& piece, int times) { return piece.repeated(times); }

QString alnumRun(QRandomGenerator& rng, int n) {
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString s;
    for (int i = 0; i < n; ++i) s += alphabet[int(rng.bounded(alphabet.size()))];
    return s;
}

QTextOption wordOrAnywhere(QTextOption::Flags flags = {}) {
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    o.setFlags(flags);
    return o;
}

const QFont& font(int i) {
    static const QFont fonts[] = {QFont(QStringLiteral("DejaVu Sans Mono"), 10), QFont(QStringLiteral("DejaVu Sans"), 11),
                                  QFont(QStringLiteral("DejaVu Serif"), 9, QFont::Normal, true)};
    return fonts[i];
}

}  // namespace

// Each line starts, ends, stands and is as high and as wide as Qt's own word-or-anywhere breaking
// makes it, on texts whose runs have no break opportunity and on texts whose runs have.
TEST(RunBreaks, LinesAreQtsOwnOnRunsWithAndWithoutBreaks) {
    QRandomGenerator rng(2401);
    const QString run = alnumRun(rng, 3000);
    struct Case {
        const char* what;
        QString text;
    };
    const Case cases[] = {
        {"letters and digits only", run},
        {"a run between words", QStringLiteral("alku sana ") + run + QStringLiteral(" ja loppu")},
        {"less-than signs only", repeated(QStringLiteral("<"), 2500)},
        {"base64 with + and /", repeated(QStringLiteral("QUJD+ZGVm/R0hJ"), 200)},
        {"minified page", repeated(QStringLiteral("<td class=\"x\"><a href=\"s.htm\">Solu</a></td>"), 80)},
        {"no-break spaces and a euro sign in the run", run.left(700) + QString::fromUtf8("\u00a0\u00a0€") + run.mid(700)},
        {"soft hyphens in the run", run.left(900) + QChar(0xAD) + run.mid(900, 900) + QChar(0xAD) + run.mid(1800)},
        {"tabs between runs", run.left(1200) + QLatin1Char('\t') + run.mid(1200) + QLatin1String("\t\t") + run},
        {"dots and commas inside the run", repeated(QStringLiteral("abc.def,ghi"), 300)},
        {"trailing spaces after the run", run + QString(40, QLatin1Char(' ')) + QStringLiteral("x")},
        // A character the font lacks comes from a taller font: Qt's second layout of a line keeps
        // the height its first one found, far beyond the line.
        {"a character from another font ends the run", run + QString::fromUtf8("€日本語") + run.left(500)},
        {"another font after a no-break space", run + QString::fromUtf8("\u00a0日本") + run.left(500)},
        {"another font after the break", run + QString::fromUtf8(" 日本") + run.left(500)},
        {"an emoji inside the run", run.left(1500) + QString::fromUtf8("😀") + run.mid(1500)},
        {"a combining accent inside the run", run.left(1000) + QChar(0x301) + run.mid(1000)},
        {"hangul between runs", run.left(800) + QString::fromUtf8("한국어 문장") + run.mid(800)},
        {"short text", QStringLiteral("lyhyt rivi")},
    };
    const qreal widths[] = {1, 37, 260, 903};
    for (const Case& c : cases)
        for (int f = 0; f < 3; ++f)
            for (qreal w : widths) {
                SCOPED_TRACE(testing::Message() << c.what << ", font " << f << ", width " << w);
                ASSERT_EQ(ourLines(c.text, font(f), wordOrAnywhere(), w), qtLines(c.text, font(f), wordOrAnywhere(), w));
            }
}

// Random mixtures of runs, punctuation, spaces, tabs and characters from other fonts, also with the
// options that show separators or count trailing spaces.
TEST(RunBreaks, LinesAreQtsOwnOnRandomMixtures) {
    static const QStringList pieces = {QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("-"), QStringLiteral("/"),
                                       QStringLiteral("+"), QStringLiteral("="), QStringLiteral("."), QStringLiteral(";"),
                                       QStringLiteral("\""), QStringLiteral("("), QStringLiteral("&"), QStringLiteral("#"),
                                       QStringLiteral("?"), QStringLiteral(" "), QStringLiteral("\t"),
                                       QString::fromUtf8("ä"), QString::fromUtf8("€"), QString::fromUtf8("—"),
                                       QString(QChar(0xAD)), QString(QChar(0xA0)), QString::fromUtf8("日本"),
                                       QString::fromUtf8("😀"), QString(QChar(0x301)), QStringLiteral("iiii"),
                                       QStringLiteral("WWWW")};
    const QTextOption options[] = {wordOrAnywhere(), wordOrAnywhere(QTextOption::IncludeTrailingSpaces),
                                   wordOrAnywhere(QTextOption::ShowTabsAndSpaces)};
    QRandomGenerator rng(77);
    for (int trial = 0; trial < 400; ++trial) {
        QString text;
        const int length = 200 + int(rng.bounded(3000));
        const int longest = 1 + int(rng.bounded(6)) * 250;
        while (text.size() < length)
            text += rng.bounded(3) ? alnumRun(rng, 1 + int(rng.bounded(longest))) : pieces[int(rng.bounded(pieces.size()))];
        const int f = trial % 3;
        const QTextOption& o = options[(trial / 3) % 3];
        const qreal w = 20 + rng.bounded(900);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", width " << w);
        ASSERT_EQ(ourLines(text, font(f), o, w), qtLines(text, font(f), o, w));
    }
}

namespace {

// A text of the kinds a page holds: tag lines, paragraphs, and long lines with and without blanks.
QString pageText() {
    QRandomGenerator rng(5);
    QString t = QStringLiteral("<HTML>\n<BODY>\n");
    t += QStringLiteral("Kappale, jossa on tavallisia sanoja ja v\u00e4lej\u00e4. ").repeated(40) + QLatin1Char('\n');
    t += alnumRun(rng, 6000) + QLatin1Char('\n');
    t += QStringLiteral("<td class=\"x\"><a href=\"sivu.htm\">Solu</a></td>").repeated(120) + QLatin1Char('\n');
    t += QString(3000, QLatin1Char('<')) + QLatin1Char('\n');
    t += QStringLiteral("<TR><TD>solu</TD></TR>\n").repeated(30);
    t += alnumRun(rng, 2000) + QStringLiteral(" sana ") + alnumRun(rng, 2500) + QLatin1Char('\n');
    t += QStringLiteral("</BODY>\n</HTML>");
    return t;
}

// The visual line of a position in a plain edit whose blocks Qt has all laid out.
int plainVisualLine(const QPlainTextEdit& e, int pos) {
    const QTextBlock b = e.document()->findBlock(pos);
    const QTextLine l = b.layout()->lineForTextPosition(pos - b.position());
    return b.firstLineNumber() + (l.isValid() ? l.lineNumber() : 0);
}

void layOutAll(QPlainTextEdit& e) {
    for (QTextBlock b = e.document()->firstBlock(); b.isValid(); b = b.next())
        e.document()->documentLayout()->blockBoundingRect(b);
}

class LongLines : public testing::Test {
protected:
    void SetUp() override {
        for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(&memo), &plain}) {
            e->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
            e->resize(300, 200);
            e->setPlainText(pageText());
            e->show();
        }
        memo.setBackgroundCountFrom(INT_MAX);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    }
    // Both as a user leaves them; the plain edit's blocks all laid out, as the memo's queries do.
    template <typename Step>
    void both(Step step) {
        step(static_cast<QPlainTextEdit&>(memo));
        step(plain);
        QApplication::processEvents();
        layOutAll(plain);
    }
    // Lines of every block, visual lines of positions and the scroll range as the plain edit has them.
    void expectSameAsPlain(const char* step) {
        SCOPED_TRACE(step);
        for (QTextBlock a = memo.document()->firstBlock(), b = plain.document()->firstBlock(); b.isValid();
             a = a.next(), b = b.next()) {
            ASSERT_TRUE(a.isValid());
            memo.document()->documentLayout()->blockBoundingRect(a);
            ASSERT_EQ(linesOf(*a.layout()), linesOf(*b.layout())) << "block " << b.blockNumber();
        }
        for (int pos = 0; pos < plain.document()->characterCount(); pos += 97) {
            ASSERT_EQ(memo.visualLineFromPos(memo.toCrlf(pos)), plainVisualLine(plain, pos)) << "position " << pos;
        }
        EXPECT_EQ(memo.document()->lineCount(), plain.document()->lineCount());
        EXPECT_EQ(memo.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
    }
    void expectSameCarets(std::initializer_list<int> positions) {
        for (int pos : positions) {
            both([&](QPlainTextEdit& e) {
                QTextCursor c = e.textCursor();
                c.setPosition(pos);
                e.setTextCursor(c);
                e.ensureCursorVisible();
            });
            EXPECT_EQ(memo.verticalScrollBar()->value(), plain.verticalScrollBar()->value()) << "caret at " << pos;
            EXPECT_EQ(memo.cursorRect(), plain.cursorRect()) << "caret at " << pos;
            EXPECT_EQ(memo.firstVisibleLine(), plain.verticalScrollBar()->value()) << "caret at " << pos;
        }
    }

    TColorMemo memo;
    QPlainTextEdit plain;
};

}  // namespace

// The editor's wrapped lines, caret places and first visible lines are those of a plain edit on a
// page with long runs, narrow and wide, after a new font and after keys typed inside a run.
TEST_F(LongLines, WrappedLinesCaretsAndViewEqualAPlainEdits) {
    const int inRun = int(pageText().indexOf(QLatin1Char('\n'), 2000)) + 3000;
    for (int width : {300, 1100}) {
        SCOPED_TRACE(width);
        both([&](QPlainTextEdit& e) { e.resize(width, 200); });
        expectSameAsPlain("resized");
        expectSameCarets({0, inRun, inRun + 2999, plain.document()->characterCount() - 1, 5000});
    }
    both([&](QPlainTextEdit& e) { e.setFont(QFont(QStringLiteral("DejaVu Serif"), 12)); });
    expectSameAsPlain("new font");
    expectSameCarets({inRun, 9000});
    for (const QString& key : {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("<")}) {
        both([&](QPlainTextEdit& e) {
            QTextCursor c = e.textCursor();
            c.setPosition(inRun);
            e.setTextCursor(c);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(&e, &press);
        });
        expectSameAsPlain("key in a run");
        expectSameCarets({inRun + 1});
    }
}

// Scrolled to a visual line inside a run, the editor shows the lines a plain edit shows there.
TEST_F(LongLines, ScrolledIntoARunTheViewShowsAPlainEditsLines) {
    layOutAll(plain);
    const int inRun = plainVisualLine(plain, int(pageText().indexOf(QLatin1Char('\n'), 2000)) + 2500);
    const int rowHeight = plain.fontMetrics().lineSpacing();
    for (int line : {inRun, inRun + 40, plain.document()->lineCount() - 3}) {
        SCOPED_TRACE(line);
        memo.scrollToVisualLine(line);
        plain.verticalScrollBar()->setValue(line);
        QApplication::processEvents();
        EXPECT_EQ(memo.firstVisibleLine(), plain.verticalScrollBar()->value());
        for (int y = 2; y < plain.viewport()->height(); y += rowHeight)
            ASSERT_EQ(memo.cursorForPosition(QPoint(1, y)).position(), plain.cursorForPosition(QPoint(1, y)).position())
                << "row at " << y;
    }
}

namespace {

// Every block longer than the layout's own limit is without lines: nothing laid it out.
bool longBlocksUnlaid(const TMemo& m) {
    for (QTextBlock b = m.document()->firstBlock(); b.isValid(); b = b.next())
        if (MemoDocumentLayout::isLong(b.length()) && b.layout()->lineCount() > 0) return false;
    return true;
}

}  // namespace

// A memo in a window not shown yet takes a text and edits as a shown memo does (text, caret, undo,
// modified flag), lays out none of its long lines for them, and once shown has a shown memo's lines.
TEST(UnseenMemo, TakesTextAndEditsAsAShownMemoAndLaysOutNoLongLineUntilShown) {
    QRandomGenerator rng(11);
    const QString run = alnumRun(rng, 120000);
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"long first line", run + QStringLiteral("\r\nrivi\r\n")},
        {"only a long line", QString(150000, QLatin1Char('<'))},
        {"long last line", QStringLiteral("rivi\r\n") + run},
        {"short lines", QStringLiteral("a\r\nb\r\nkolmas rivi")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(400, 300);
        auto* unseen = new TMemo(&window);
        unseen->resize(400, 300);
        TMemo shown;
        shown.resize(400, 300);
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        for (TMemo* m : {unseen, &shown}) {
            m->setText(QStringLiteral("vanha\r\nteksti"));
            m->setSelStart(3);
            m->document()->setModified(true);
            m->setText(c.text);
        }
        EXPECT_EQ(unseen->text(), shown.text());
        EXPECT_EQ(unseen->selStart(), 0);
        EXPECT_EQ(unseen->selLength(), 0);
        EXPECT_FALSE(unseen->document()->isUndoAvailable());
        EXPECT_FALSE(unseen->document()->isModified());
        EXPECT_TRUE(longBlocksUnlaid(*unseen));

        for (TMemo* m : {unseen, &shown}) {
            m->setSelStart(10);
            m->setSelLength(5);
            m->setSelText(QStringLiteral("x<y"));
        }
        EXPECT_EQ(unseen->text(), shown.text());
        EXPECT_EQ(unseen->selStart(), shown.selStart());
        EXPECT_EQ(unseen->document()->isUndoAvailable(), shown.document()->isUndoAvailable());
        EXPECT_TRUE(longBlocksUnlaid(*unseen));

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(unseen->visualLineFromPos(unseen->textLength()), shown.visualLineFromPos(shown.textLength()));
        EXPECT_EQ(unseen->document()->lineCount(), shown.document()->lineCount());
        EXPECT_EQ(unseen->verticalScrollBar()->maximum(), shown.verticalScrollBar()->maximum());
    }
}

// Wrapped lines are counted in the background only for a memo that is shown.
TEST(UnseenMemo, CountsWrappedLinesOnceShown) {
    QWidget window;
    window.resize(400, 300);
    auto* m = new TMemo(&window);
    m->resize(400, 300);
    m->setBackgroundCountFrom(1000);
    m->setText(QStringLiteral("sana ").repeated(2000) + QStringLiteral("\r\n").repeated(50));
    m->startLineCount();
    EXPECT_FALSE(m->memoDocument()->lineCounter()->isCounting());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    m->startLineCount();
    EXPECT_TRUE(m->memoDocument()->lineCounter()->isCounting());
}

// The caret's block keeps its shaped glyphs, so that drawing the caret does not shape a long run
// again on every paint; the caret leaving a long line, its page, or the memo hidden frees them.
TEST(CaretGlyphs, KeptForTheCaretsLineOnlyWhileTheCaretIsThere) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps no allocation statistics";
#endif
    QRandomGenerator rng(3);
    TColorMemo memo;
    memo.resize(500, 300);
    memo.setBackgroundCountFrom(INT_MAX);
    memo.setText(alnumRun(rng, 1000000) + QStringLiteral("\r\nrivi"));
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    const auto heldAfterPaint = [&] {
        memo.viewport()->repaint();
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;  // the heap's blocks in use and the ones mapped on their own
    };
    const auto moveTo = [&](int pos) {
        QTextCursor c = memo.textCursor();
        c.setPosition(pos);
        memo.setTextCursor(c);
    };
    moveTo(100);
    const size_t inLine = heldAfterPaint();
    EXPECT_TRUE(memo.document()->firstBlock().layout()->cacheEnabled());
    moveTo(memo.document()->characterCount() - 1);
    const size_t left = heldAfterPaint();
    EXPECT_FALSE(memo.document()->firstBlock().layout()->cacheEnabled());
    EXPECT_GT(double(inLine) - double(left), 8e6) << "held in the line " << inLine << ", after leaving it " << left;

    moveTo(100);
    const size_t back = heldAfterPaint();
    MemoDocument* other = memo.newDocument();
    memo.showDocument(other);
    const size_t otherPage = heldAfterPaint();
    EXPECT_GT(double(back) - double(otherPage), 8e6) << "held in the line " << back << ", on another page " << otherPage;
    memo.showDocument(nullptr);
    delete other;

    moveTo(100);
    const size_t shown = heldAfterPaint();
    memo.hide();
    const size_t hidden = heldAfterPaint();
    EXPECT_GT(double(shown) - double(hidden), 8e6) << "held in the line " << shown << ", hidden " << hidden;
}

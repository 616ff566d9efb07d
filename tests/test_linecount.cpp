#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QThreadPool>

#include "platform/editor/memo.h"

namespace {

// Short tag lines that never wrap, paragraphs of words, runs without a space, tabs and letters
// outside ASCII, each line CR LF.
QString randomText(QRandomGenerator& rng, int lines) {
    static const QStringList words = {QStringLiteral("kappale"), QStringLiteral("<TD>"), QStringLiteral("\t"),
                                      QString::fromUtf8("tekstiä"), QString::fromUtf8("€uro"),
                                      QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
                                      QStringLiteral("i"), QStringLiteral("&nbsp;"), QStringLiteral("mmm.")};
    QString text;
    for (int l = 0; l < lines; ++l) {
        const int kind = int(rng.bounded(4));
        if (kind == 0) text += QStringLiteral("<TR><TD>solu</TD></TR>");
        const int n = kind == 0 ? 0 : int(rng.bounded(kind == 3 ? 120 : 30));
        for (int w = 0; w < n; ++w) {
            text += words[int(rng.bounded(words.size()))];
            if (rng.bounded(5)) text += QLatin1Char(' ');
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// Nothing left to count above the last block (a query at the end leaves only that one).
bool settled(const TMemo& m) { return m.memoDocument()->lineCounter()->isSettled(); }

// The background memo's counts as its jobs left them, without a query of its own, against the
// reference's after one query at the end, which lays out every block above it.
void expectSameLines(TMemo& background, TMemo& reference, const char* step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(background); }, 120000))
        << background.document()->characterCount();
    const int end = reference.visualLineFromPos(reference.textLength());
    QTextBlock a = background.document()->firstBlock(), b = reference.document()->firstBlock();
    for (; a.isValid() && b.isValid(); a = a.next(), b = b.next())
        ASSERT_EQ(a.firstLineNumber(), b.firstLineNumber()) << "block " << a.blockNumber();
    EXPECT_FALSE(a.isValid() || b.isValid());
    EXPECT_EQ(background.document()->lineCount(), reference.document()->lineCount());
    EXPECT_EQ(background.verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum());
    EXPECT_EQ(background.visualLineFromPos(background.textLength()), end);
    EXPECT_EQ(background.document()->lineCount(), reference.document()->lineCount());
}

void setUp(TMemo& m, const QFont& font, int width, int backgroundFrom) {
    m.setFont(font);
    m.setBackgroundCountFrom(backgroundFrom);
    m.resize(width, 300);
    m.show();
}

void edit(TMemo& m, int pos, const QString& text) {
    m.setSelStart(pos);
    m.setSelLength(40);
    m.setSelText(text);
}

}  // namespace

// Counting in worker threads gives every block the visual lines the layout gives it: after a new
// text, with an edit, a query, a resize or a new font while a count is running.
TEST(WrappedLines, BackgroundCountsEqualTheLayoutsOwn) {
    struct Case {
        QFont font;
        int width;
    };
    const Case cases[] = {{QFont(), 413},
                          {QFont(QStringLiteral("DejaVu Sans Mono"), 10), 250},
                          {QFont(QStringLiteral("DejaVu Serif"), 11), 777}};
    QRandomGenerator rng(4242);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        TMemo background, reference;
        setUp(background, c.font, c.width, 1000);
        setUp(reference, c.font, c.width, INT_MAX);
        auto both = [&](auto step) {
            step(background);
            step(reference);
        };
        const QString text = randomText(rng, 1500);
        both([&](TMemo& m) { m.setText(text); });
        expectSameLines(background, reference, "new text");

        both([&](TMemo& m) { m.setText(text + text.left(5000)); });
        background.startLineCount();
        ASSERT_TRUE(background.memoDocument()->lineCounter()->isCounting());
        const int mid = int(rng.bounded(text.size()));
        const QString inserted = randomText(rng, 3);
        both([&](TMemo& m) { edit(m, mid, inserted); });
        expectSameLines(background, reference, "edit while counting");

        both([&](TMemo& m) { m.setText(text); });
        background.startLineCount();
        EXPECT_EQ(background.visualLineFromPos(background.textLength() / 2),
                  reference.visualLineFromPos(reference.textLength() / 2));
        expectSameLines(background, reference, "query while counting");

        both([&](TMemo& m) { m.setText(text); });
        background.visualLineFromPos(background.textLength() / 3);
        background.startLineCount();
        both([&](TMemo& m) { edit(m, 10, inserted); });
        EXPECT_EQ(background.visualLineFromPos(background.textLength()),
                  reference.visualLineFromPos(reference.textLength()));
        expectSameLines(background, reference, "edit above the counted part, then a query");

        both([&](TMemo& m) { m.setText(text); });
        background.startLineCount();
        both([&](TMemo& m) { m.resize(c.width + 97, 300); });
        expectSameLines(background, reference, "resize while counting");

        both([&](TMemo& m) { m.setText(text); });
        background.startLineCount();
        both([&](TMemo& m) { m.setFont(QFont(QStringLiteral("DejaVu Sans"), 13)); });
        expectSameLines(background, reference, "font while counting");
    }
}

// A memo and its document deleted while their count runs: the job finishes alone.
TEST(WrappedLines, DeletingTheMemoWhileCountingLeavesTheJobAlone) {
    QRandomGenerator rng(7);
    const QString text = randomText(rng, 2000);
    for (int i = 0; i < 3; ++i) {
        auto* m = new TMemo;
        setUp(*m, QFont(), 300, 1000);
        m->setText(text);
        m->startLineCount();
        ASSERT_TRUE(m->memoDocument()->lineCounter()->isCounting());
        delete m;
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// Long runs without a break opportunity, between words and alone on their lines: the counts the
// worker threads make are the layout's own, also after an edit inside a run and a new width.
TEST(WrappedLines, BackgroundCountsOfLongRunsEqualTheLayoutsOwn) {
    QRandomGenerator rng(99);
    auto run = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i) s += QChar(char16_t(rng.bounded(2) ? 'a' + rng.bounded(26) : '0' + rng.bounded(10)));
        return s;
    };
    QString text;
    for (int l = 0; l < 60; ++l) {
        text += l % 3 == 0 ? run(3000 + int(rng.bounded(4000))) : QStringLiteral("sana ") + run(int(rng.bounded(2500)));
        text += l % 4 == 0 ? QString(800, QLatin1Char('<')) : QStringLiteral(" &nbsp;\x80");
        text += QStringLiteral("\r\n");
    }
    TMemo background, reference;
    setUp(background, QFont(QStringLiteral("DejaVu Sans"), 9), 333, 1000);
    setUp(reference, QFont(QStringLiteral("DejaVu Sans"), 9), 333, INT_MAX);
    for (TMemo* m : {&background, &reference}) m->setText(text);
    expectSameLines(background, reference, "new text");
    for (TMemo* m : {&background, &reference}) m->setText(text + text.left(4000));
    background.startLineCount();
    ASSERT_TRUE(background.memoDocument()->lineCounter()->isCounting());
    for (TMemo* m : {&background, &reference}) edit(*m, 9000, QStringLiteral("x9<"));
    expectSameLines(background, reference, "edit inside a run while counting");
    for (TMemo* m : {&background, &reference}) m->setText(text);
    background.startLineCount();
    for (TMemo* m : {&background, &reference}) m->resize(611, 300);
    expectSameLines(background, reference, "wider while counting");
}

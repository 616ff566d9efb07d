#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/text/ansi.h"
#include "platform/text/errors.h"
#include "platform/editor/memo.h"
#include "platform/widgets/tabset.h"
#include "platform/text/textfile.h"
#include "scriptedprompts.h"

TEST(Ansi, AllBytesRoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    // Starts as false so that encode has to set it; the next test starts with true for the same
    // reason.
    bool ok = false;
    // This holds only if decode gives each of the 256 bytes a character of its own.
    EXPECT_EQ(ansi::encode(ansi::decode(all), &ok), all);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ansi::decode("\x80\xe4\x9f"), QString::fromUtf8("€äŸ"));
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // The last character is a surrogate pair in a QString and gives two question marks, so with
    // U+0101 there are three.
    EXPECT_EQ(ansi::filter(QString::fromUtf8("a€ä\u0101\U0001F600b")), QString::fromUtf8("a€ä???b"));
    bool ok = true;
    EXPECT_EQ(ansi::encode(QString::fromUtf8("x\u0101"), &ok), QByteArray("x?"));
    EXPECT_FALSE(ok);
}

// The one-pass conversions against a character-by-character rebuild, on random texts of line ends,
// letters and characters outside the code page; texts that need nothing come back unchanged.
TEST(TextFile, OnePassConversionsMatchACharacterByCharacterRebuild) {
    const QString alphabet = QString::fromUtf8("\r\n\r\na\u0101\u20ac");
    QRandomGenerator rng(1229);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        for (int n = int(rng.bounded(12)); n > 0; --n) text += alphabet[int(rng.bounded(alphabet.size()))];
        QString crlf, ansiOnly;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) continue;
            crlf += (c == QLatin1Char('\r') || c == QLatin1Char('\n')) ? QStringLiteral("\r\n") : QString(c);
        }
        for (QChar c : text) ansiOnly += ansi::representable(c) ? c : QLatin1Char('?');
        SCOPED_TRACE(text.toUtf8().toPercentEncoding().toStdString());
        EXPECT_EQ(textfile::normalizeLineEnds(text), crlf);
        EXPECT_EQ(ansi::filter(text), ansiOnly);
    }
}

TEST(TextFile, LineEndsOfEveryKindReadAsCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("one\ntwo\r\nthree\rfour\xe4");
    f.close();
    EXPECT_EQ(textfile::read(path), QString::fromUtf8("one\r\ntwo\r\nthree\r\nfourä"));
}

TEST(TextFile, WritesEveryLineWithCrLfAndNoBom) {
    QTemporaryDir dir;
    const QString path = dir.filePath("b.htm");
    textfile::writeLines(path, {"<P>", QString::fromUtf8("ä€"), ""});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<P>\r\n\xe4\x80\r\n\r\n"));
}

// Saving writes the text straight; it must give the bytes its lines would have given.
TEST(TextFile, WritingATextGivesTheBytesOfItsLines) {
    QTemporaryDir dir;
    const QString asText = dir.filePath("text.htm"), asLines = dir.filePath("lines.htm");
    for (const char* text : {"", "a", "a\r\n", "a\r\nb", "\r\n\r\n", "a\nb\rc", "x\r"}) {
        SCOPED_TRACE(text);
        const QString t = QString::fromLatin1(text);
        textfile::writeText(asText, t);
        textfile::writeLines(asLines, textfile::splitLines(t));
        QFile a(asText), b(asLines);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll());
    }
}

// Through a document: U+2029 of the file stands as a noncharacter the text lacks, wherever it
// falls against the writer's 64 KiB pieces, and comes back as U+2029.
TEST(TextFile, ParagraphSeparatorsOfUtf8ComeBackThroughADocument) {
    const QByteArray ps = "\xE2\x80\xA9";
    for (qsizetype at : {qsizetype(0), qsizetype(65535), qsizetype(65536), qsizetype(100000)}) {
        SCOPED_TRACE(at);
        const QByteArray bytes = QByteArray(at, 'a') + ps + "\xEF\xB7\x92\xC3\xA4\r\n" + ps + "b\r\n";
        const textfile::Document d = textfile::decodeDocument(bytes);
        ASSERT_EQ(d.encoding, textfile::Encoding::Utf8);
        EXPECT_EQ(d.separatorStandIn, QChar(0xFDD3));
        EXPECT_FALSE(d.lfText.contains(QChar::ParagraphSeparator));
        QString raw = d.lfText;
        raw.replace('\n', QChar::ParagraphSeparator);  // as a document holds its block breaks
        EXPECT_EQ(textfile::encodeRawText(raw, d.encoding, d.separatorStandIn), bytes);
    }
    EXPECT_TRUE(textfile::decodeDocument("\xC3\xA4\r\n").separatorStandIn.isNull());
}

TEST(TextFile, MissingFileAndUncreatableFileThrowThePlatformMessage) {
    QTemporaryDir dir;
    EXPECT_THROW(textfile::read(dir.filePath("missing.htm")), EError);
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    try {
        textfile::writeLines(dir.filePath("plain/sub.htm"), {"x"});
        FAIL() << "a file under a regular file was created";
    } catch (const EError& e) {
        EXPECT_TRUE(e.message().startsWith("Cannot create file \"")) << e.message().toStdString();
    }
}

// A final CR LF ends the last line and starts no new one, so splitting what joinLines gives
// returns the same list. A second CR LF does count as an empty line.
TEST(TextFile, SplitAndJoinFollowTheStringListRules) {
    EXPECT_EQ(textfile::splitLines("a\r\nb"), QStringList({"a", "b"}));
    EXPECT_EQ(textfile::splitLines("a\r\nb\r\n"), QStringList({"a", "b"}));
    EXPECT_EQ(textfile::splitLines("a\r\n\r\n"), QStringList({"a", ""}));
    EXPECT_EQ(textfile::splitLines(""), QStringList());
    EXPECT_EQ(textfile::joinLines({"a", "b"}), QString("a\r\nb\r\n"));
}

// Both memos must give the same CR LF positions for the same operations.
template <typename M>
class MemoPositions : public ::testing::Test {
protected:
    M memo;
};
using MemoKinds = ::testing::Types<TMemo, TStringMemo>;
TYPED_TEST_SUITE(MemoPositions, MemoKinds);

TYPED_TEST(MemoPositions, LineBreaksCountTwo) {
    // The base class depends on the template parameter, so its members are found only through
    // this.
    auto& m = this->memo;
    m.setText("ab\ncd\r\nef");
    EXPECT_EQ(m.text(), QString("ab\r\ncd\r\nef"));
    // Three lines of two characters and two breaks of two: 6 + 4 = 10, although the first break
    // was given as a lone LF.
    EXPECT_EQ(m.textLength(), 10);
    m.setSelStart(4);
    EXPECT_EQ(m.selStart(), 4);
    // From 4 the end would be 7, between the CR at 6 and the LF at 7. It moves to 8, which makes
    // the length 4.
    m.setSelLength(3);
    EXPECT_EQ(m.selLength(), 4);  // the end, inside a line break, moves past the LF
    EXPECT_EQ(m.selText(), QString("cd\r\n"));
}

TYPED_TEST(MemoPositions, PositionsAreClampedAndNeverBetweenCrAndLf) {
    auto& m = this->memo;
    m.setText("ab\r\ncd");
    // Position 3 lies between the CR at 2 and the LF at 3, so it moves on to 4. Values out of
    // range go to 0 or to the text length, 6.
    m.setSelStart(3);
    EXPECT_EQ(m.selStart(), 4);
    m.setSelStart(-5);
    EXPECT_EQ(m.selStart(), 0);
    m.setSelStart(99);
    EXPECT_EQ(m.selStart(), 6);
}

TYPED_TEST(MemoPositions, NegativeLengthSelectsBackwards) {
    auto& m = this->memo;
    m.setText("abc\r\ndef");
    m.setSelStart(7);
    // The selection runs from 7 back to 7 - 4 = 3, and selStart reports the lower end. It covers
    // CR, LF, "d" and "e".
    m.setSelLength(-4);
    EXPECT_EQ(m.selStart(), 3);
    EXPECT_EQ(m.selText(), QString("\r\nde"));
}

TYPED_TEST(MemoPositions, AssigningSelectedTextLeavesTheCaretAfterIt) {
    auto& m = this->memo;
    m.setText("<P></P>");
    m.setSelStart(3);
    m.setSelText("x\ny");
    EXPECT_EQ(m.text(), QString("<P>x\r\ny</P>"));
    // The LF is widened to CR LF, so four characters go in at 3 and the caret ends at 7.
    EXPECT_EQ(m.selStart(), 7);
    EXPECT_EQ(m.selLength(), 0);
}

TYPED_TEST(MemoPositions, LinesAndCharactersOutsideTheCodePage) {
    auto& m = this->memo;
    m.setText(QString::fromUtf8("a\u00a0b\u0101\r\nsecond\r\n"));
    EXPECT_EQ(m.lines(), QStringList({QString::fromUtf8("a\u00a0b?"), "second"}));  // no-break space kept
    EXPECT_EQ(m.lineCount(), 2);
    // The first line has four characters and a two-character break, so the second starts at 6. The
    // final break adds no third line.
    EXPECT_EQ(m.lineFromPos(6), 1);
    EXPECT_EQ(m.lineStart(1), 6);
}

// A key whose text lies outside the code page, a character beyond U+FFFF included, enters as "?".
TEST(Memo, TypedCharactersOutsideTheCodePageEnterAsQuestionMarks) {
    TMemo m;
    for (const QString& typed : {QString::fromUtf8("\u0101"), QString::fromUtf8("\U0001F600")}) {
        m.setText("ab");
        m.setSelStart(1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(&m, &press);
        // size() counts UTF-16 units: one question mark for U+0101, two for U+1F600.
        EXPECT_EQ(m.text(), "a" + QString(typed.size(), QLatin1Char('?')) + "b") << typed.toStdString();
    }
}

TEST(TabSet, ChangeComesBeforeTheSwitchAndClickAfter) {
    TTabSet tabs;
    tabs.addTabCaption("a");
    tabs.addTabCaption("b");
    tabs.addTabCaption("c");
    QList<QString> log;
    QObject::connect(&tabs, &TTabSet::Change, &tabs,
                     [&](int n) { log << QString("change %1 at %2").arg(n).arg(tabs.tabIndex()); });
    QObject::connect(&tabs, &TTabSet::Click, &tabs, [&] { log << QString("click at %1").arg(tabs.tabIndex()); });
    tabs.setTabIndex(2);
    tabs.setTabIndex(2);  // already current: nothing
    // Removing the current tab 2 makes tab 1 current and gives a Click without a Change.
    tabs.deleteLastTab();
    EXPECT_EQ(log, QList<QString>({"change 2 at 0", "click at 2", "click at 1"}));
    EXPECT_EQ(tabs.count(), 2);
}

// With many tabs the tab set paints only those in sight: it looks as the plain tab bar does,
// wherever the current tab stands.
TEST(TabSet, ManyTabsPaintAsThePlainTabBar) {
    TTabSet tabs;
    QTabBar plain;
    for (QTabBar* bar : {static_cast<QTabBar*>(&tabs), &plain}) {
        bar->setExpanding(false);
        bar->setUsesScrollButtons(true);
        bar->setDrawBase(false);
        bar->setFocusPolicy(Qt::NoFocus);
        for (int i = 0; i < 100; ++i) bar->addTab(QString("c:/sivut/sivu%1.htm").arg(i));
        bar->resize(500, bar->sizeHint().height());
        bar->show();
    }
    for (int current : {0, 1, 37, 62, 98, 99, 5}) {
        tabs.setTabIndex(current);
        plain.setCurrentIndex(current);
        EXPECT_EQ(tabs.grab().toImage(), plain.grab().toImage()) << current;
    }
}

TEST(ErrorReport, ShowsTheMessageWithAFullStopUnderTheApplicationTitle) {
    ScriptedPrompts prompts;
    // The expected message is set up before the guarded call that raises it. The full stop isn't
    // in the thrown text and has to be added on the way.
    prompts.message("Cannot open file \"x\".", appTitle(), mbOk, Answer::Ok);
    runGuarded([] { throw EError("Cannot open file \"x\""); });
    EXPECT_EQ(prompts.seen.value(0).icon, MsgIcon::Error);
}

// A document is read straight into the editor's LF text and written straight from the editor's
// document. Both must give what the whole-text steps gave: decode, CR LF normalising, the twin's
// text, the editor's CR LF text, normalising again and encoding.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "platform/text/ansi.h"
#include "platform/editor/memo.h"
#include "platform/text/textfile.h"

namespace {

using textfile::Encoding;

struct Whole {
    QString crlf;
    Encoding encoding = Encoding::Ansi;
    bool holdsNul = false;
};

// The whole-text decode. A UTF-8 sequence cut off at the end makes the file no UTF-8 (the decoder
// would hold it back and the bytes would be lost).
Whole decodeWhole(const QByteArray& bytes) {
    Whole d;
    d.holdsNul = bytes.contains('\0');
    bool ascii = true;
    for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString asUtf8 = utf8(bytes + "a");
    if (!ascii && !utf8.hasError()) {
        d.crlf = asUtf8.chopped(1);
        d.encoding = bytes.startsWith("\xEF\xBB\xBF") ? Encoding::Utf8WithBom : Encoding::Utf8;
    } else {
        d.crlf = ansi::decode(bytes);
    }
    d.crlf = textfile::normalizeLineEnds(d.crlf);
    return d;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

const QByteArray kLong = [] {
    // Chunk edges fall on a CR LF pair and inside a multibyte sequence somewhere in here.
    QByteArray b;
    for (int i = 0; b.size() < 200000; ++i) b += i % 7 ? "rivi\xc3\xa4\xe2\x82\xac\r\n" : "x\r\n\r";
    return b;
}();

const QList<QByteArray> kFiles = {
    "",
    "one line, no break",
    "a\r\nb\nc\rd\r\r\ne\n\r",
    "\r",
    "\n\n",
    "caf\xe9 \x80\x81\x9f\r\n",                  // Windows-1252, with bytes it leaves undefined
    "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",  // UTF-8
    "\xEF\xBB\xBF\xc3\xa4\r\n",                   // UTF-8 with a byte-order mark
    "\xEF\xBB\xBF",                               // only the mark
    "\xEF\xBB\xBF\xe4\r\n",                       // a mark, then no UTF-8
    "\xc3\xa4 ok \xc3",                           // UTF-8 cut off at the end
    "\xc3\xa4\xed\xa0\x80",                       // an encoded surrogate
    QByteArray("nul\0inside", 10),
    // Runs of sixteen go whole unless they need a look-up or hold a line end.
    QByteArray(15, 'a') + "\r\n" + QByteArray(15, 'b') + QByteArray(14, 'c') + "\x85\xff" + QByteArray(16, 'd') + "\r",
    kLong,
    "\xc3\xa4" + kLong,
};

}  // namespace

TEST(DocumentBytes, ReadingGivesTheWholeTextDecodeInLfForm) {
    for (const QByteArray& bytes : kFiles) {
        SCOPED_TRACE(bytes.left(40).toPercentEncoding().toStdString());
        const Whole whole = decodeWhole(bytes);
        const textfile::Document one = textfile::decodeDocument(bytes);
        EXPECT_EQ(one.encoding, whole.encoding);
        EXPECT_EQ(one.holdsNul, whole.holdsNul);
        QString lf = whole.crlf;
        EXPECT_EQ(one.lfText, lf.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
}

// Open and save with each encoding: the editor, its twin and the saved bytes as the whole-text path
// left them, for the file's text as read and after an edit with characters beyond the code page.
TEST(DocumentBytes, OpenAndSaveGiveTheWholeTextResults) {
    QTemporaryDir dir;
    const QString oldPath = dir.filePath("old.htm"), newPath = dir.filePath("new.htm");
    for (const QByteArray& bytes : kFiles) {
        SCOPED_TRACE(bytes.left(40).toPercentEncoding().toStdString());
        const Whole whole = decodeWhole(bytes);
        const textfile::Document one = textfile::decodeDocument(bytes);
        const bool ansiOnly = whole.encoding == Encoding::Ansi;
        TMemo oldEditor, newEditor;
        TStringMemo oldTwin, newTwin;
        for (MemoText* m : std::initializer_list<MemoText*>{&oldEditor, &newEditor, &oldTwin, &newTwin})
            m->setAnsiOnly(ansiOnly);
        oldTwin.setText(whole.crlf);
        oldEditor.setText(oldTwin.text());
        newEditor.setLfText(one.lfText);
        newTwin.takeText(&newEditor);
        EXPECT_EQ(newEditor.document()->toRawText(), oldEditor.document()->toRawText());
        EXPECT_EQ(newTwin.text(), oldTwin.text());
        for (const QString& typed : {QString(), QString::fromUtf8("\u0101\U0001F600\u2028\u20ac\u0080")}) {
            for (TMemo* e : {&oldEditor, &newEditor}) {
                e->setSelStart(e->textLength() / 2);
                e->setSelText(typed);
            }
            textfile::writeText(oldPath, oldEditor.text(), whole.encoding);
            textfile::writeRawText(newPath, newEditor.document()->toRawText(), one.encoding);
            EXPECT_EQ(fileBytes(newPath), fileBytes(oldPath));
        }
    }
}

// Texts no document holds after the editor's own input, but which the encoder must take as the
// whole-text path did: line ends inside a block, lone surrogates, a pair at a chunk edge.
TEST(DocumentBytes, EncodingARawTextMatchesTheCrLfTextPath) {
    QString atEdge(64 * 1024 - 1, QLatin1Char('a'));
    atEdge += QString::fromUtf8("\U0001F600\u2029b");
    const QList<QString> raws = {
        QString(),
        QString::fromUtf8("a\u2029b\u2029"),
        QStringLiteral("a\rb\nc\r\nd"),
        QString::fromUtf8("\r\u2029"),
        QString(QChar(0xD800)) + QLatin1Char('x') + QChar(0xDC00),
        QString(QChar(0xD83D)),
        QString::fromUtf8("\u0000\u0080\u0081\u00ff\u0100\u20ac\u2122"),
        QString(15, QLatin1Char('a')) + QChar::ParagraphSeparator + QString(16, QLatin1Char('b')) +
            QString(14, QLatin1Char('c')) + QChar(0x85) + QChar(0xFF) + QString(15, QLatin1Char('d')) + QChar(0x0A0D) +
            QString(15, QLatin1Char('e')) + QChar(0x80) + QString(15, QLatin1Char('f')) + QLatin1Char('\n') +
            QString(15, QLatin1Char('g')) + QLatin1Char('\r') + QLatin1Char('h'),
        atEdge,
    };
    for (const QString& raw : raws) {
        SCOPED_TRACE(raw.left(40).toUtf8().toPercentEncoding().toStdString());
        QString crlf;  // as the editor's CR LF text
        for (QChar c : raw)
            crlf += (c == QChar::ParagraphSeparator || c == QLatin1Char('\n')) ? QStringLiteral("\r\n") : QString(c);
        QString t = textfile::normalizeLineEnds(crlf);
        if (!t.isEmpty() && !t.endsWith(QLatin1String("\r\n"))) t += QLatin1String("\r\n");
        EXPECT_EQ(textfile::encodeRawText(raw, Encoding::Ansi), ansi::encode(t));
        EXPECT_EQ(textfile::encodeRawText(raw, Encoding::Utf8), t.toUtf8());
        EXPECT_EQ(textfile::encodeRawText(raw, Encoding::Utf8WithBom), "\xEF\xBB\xBF" + t.toUtf8());
    }
}

#include "platform/textfile.h"

#include <QStringDecoder>

#include "platform/ansi.h"
#include "platform/filebytes.h"

namespace textfile {

// Most texts need nothing and come back shared: every CR already stands before an LF and every LF
// after a CR. Otherwise one pass into a string of the final size.
QString normalizeLineEnds(const QString& text) {
    const QChar* d = text.constData();
    const qsizetype n = text.size();
    auto lone = [&](qsizetype i) {
        if (d[i] == QLatin1Char('\r')) return i + 1 == n || d[i + 1] != QLatin1Char('\n');
        return d[i] == QLatin1Char('\n') && (i == 0 || d[i - 1] != QLatin1Char('\r'));
    };
    qsizetype added = 0;
    for (qsizetype i = 0; i < n; ++i) added += lone(i);
    if (added == 0) return text;
    QString out(n + added, Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (lone(i)) {
            *o++ = QLatin1Char('\r');
            *o++ = QLatin1Char('\n');
        } else {
            *o++ = d[i];
        }
    }
    return out;
}

QStringList splitLines(const QString& text) {
    const QString t = normalizeLineEnds(text);
    if (t.isEmpty()) return {};
    QStringList lines = t.split(QLatin1String("\r\n"));
    // "a", CR LF, "b", CR LF splits into "a", "b" and an empty piece, which is dropped. Just one
    // is removed, so blank lines at the end survive.
    if (t.endsWith(QLatin1String("\r\n"))) lines.removeLast();
    return lines;
}

QString joinLines(const QStringList& lines) {
    QString out;
    for (const QString& l : lines) {
        out += l;
        out += QLatin1String("\r\n");
    }
    return out;
}

namespace {
const QByteArray kBom("\xEF\xBB\xBF");

bool isAscii(const QByteArray& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

Encoding decode(const QByteArray& bytes, QString& text) {
    if (!isAscii(bytes)) {
        QStringDecoder utf8(QStringConverter::Utf8);  // drops a leading byte-order mark
        text = utf8(bytes);
        if (!utf8.hasError()) return bytes.startsWith(kBom) ? Encoding::Utf8WithBom : Encoding::Utf8;
    }
    text = ansi::decode(bytes);
    return Encoding::Ansi;
}

QByteArray encode(const QString& text, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8: return text.toUtf8();
    case Encoding::Utf8WithBom: return kBom + text.toUtf8();
    case Encoding::Ansi: break;
    }
    return ansi::encode(text);
}
}  // namespace

Result read(const QString& path, QString& text) {
    QByteArray bytes;
    if (!filebytes::read(path, bytes)) return Result::Failed;
    text = normalizeLineEnds(ansi::decode(bytes));
    return Result::Ok;
}

Result read(const QString& path, QString& text, Encoding& encoding) {
    QByteArray bytes;
    if (!filebytes::read(path, bytes)) return Result::Failed;
    encoding = decode(bytes, text);
    text = normalizeLineEnds(text);
    return Result::Ok;
}

Result writeLines(const QString& path, const QStringList& lines, Encoding encoding) {
    return writeText(path, joinLines(lines), encoding);
}

// The same bytes as writing the text's lines, without splitting it into them.
Result writeText(const QString& path, const QString& text, Encoding encoding) {
    QString t = normalizeLineEnds(text);
    if (!t.isEmpty() && !t.endsWith(QLatin1String("\r\n"))) t += QLatin1String("\r\n");
    return filebytes::write(path, encode(t, encoding)) ? Result::Ok : Result::Failed;
}

}  // namespace textfile

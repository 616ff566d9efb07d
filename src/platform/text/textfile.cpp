#include "platform/text/textfile.h"

#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <vector>

#include "platform/text/ansi.h"
#include "platform/text/filebytes.h"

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
constexpr qsizetype kChunk = 64 * 1024;

bool isAscii(const QByteArray& bytes) {
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL) return false;
    }
    for (; p != end; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

// Copies characters with every line end (CR LF, lone CR, lone LF) made one LF. afterCr carries a
// CR that ended the previous piece: an LF right after it is dropped.
template <typename Char, typename ToUtf16>
char16_t* copyAsLf(const Char* from, const Char* to, char16_t* out, bool& afterCr, ToUtf16 toUtf16) {
    for (; from != to; ++from) {
        const char16_t c = toUtf16(*from);
        const bool skip = afterCr && c == u'\n';
        afterCr = c == u'\r';
        if (!skip) *out++ = afterCr ? u'\n' : c;
    }
    return out;
}

char16_t* utf16(QString& s) { return reinterpret_cast<char16_t*>(s.data()); }

#ifdef __SSE2__
// Most of a document is runs that need no look-up and hold no line end. These store sixteen
// characters converted as if all were such and tell how many of them really are.
__m128i load16(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }

__m128i bytesEqual(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

// 0x80..0x9F: the code page's own characters, looked up.
__m128i c1Bytes(__m128i bytes) {
    return _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0x80)));
}

int leadingPlain(__m128i special) {
    const int mask = _mm_movemask_epi8(special);
    return mask ? std::countr_zero(unsigned(mask)) : 16;
}

// Bytes widened up to the first CR or byte of 0x80..0x9F.
int widenPlain16(const unsigned char* in, char16_t* out) {
    const __m128i v = load16(in);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(v, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(v, _mm_setzero_si128()));
    return leadingPlain(_mm_or_si128(bytesEqual(v, '\r'), c1Bytes(v)));
}

// Characters narrowed to bytes up to the first line end, character beyond U+00FF or of 0x80..0x9F.
int narrowPlain16(const char16_t* in, char* out) {
    const __m128i a = load16(in), b = load16(in + 8);
    const __m128i mask = _mm_set1_epi16(short(0xFF00)), zero = _mm_setzero_si128();
    const __m128i latin1 = _mm_packs_epi16(_mm_cmpeq_epi16(_mm_and_si128(a, mask), zero),
                                           _mm_cmpeq_epi16(_mm_and_si128(b, mask), zero));
    const __m128i v = _mm_packus_epi16(a, b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    const __m128i beyondLatin1 = _mm_cmpeq_epi8(latin1, zero);
    const __m128i lineEnd = _mm_or_si128(bytesEqual(v, '\r'), bytesEqual(v, '\n'));
    return leadingPlain(_mm_or_si128(beyondLatin1, _mm_or_si128(lineEnd, c1Bytes(v))));
}

// Eight characters copied; how many lead before the first CR (or any line break, with breaks).
int copyPlain8(const char16_t* in, char16_t* out, bool breaks) {
    const __m128i v = load16(in);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    __m128i special = _mm_cmpeq_epi16(v, _mm_set1_epi16('\r'));
    if (breaks)
        special = _mm_or_si128(special, _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('\n')),
                                                     _mm_cmpeq_epi16(v, _mm_set1_epi16(short(0x2029)))));
    const int mask = _mm_movemask_epi8(special);
    return mask ? std::countr_zero(unsigned(mask)) / 2 : 8;
}
#endif

QString ansiAsLf(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = b + bytes.size();
    char16_t* o = utf16(out);
    bool afterCr = false;
#ifdef __SSE2__
    while (end - b >= 16) {
        const int plain = afterCr ? 0 : widenPlain16(b, o);
        b += plain;
        o += plain;
        if (plain < 16) {
            o = copyAsLf(b, b + 1, o, afterCr, ansi::toUnicode);
            ++b;
        }
    }
#endif
    o = copyAsLf(b, end, o, afterCr, ansi::toUnicode);
    out.truncate(o - utf16(out));
    return out;
}

char16_t* utf16AsLf(const char16_t* from, const char16_t* to, char16_t* o, bool& afterCr) {
    auto same = [](char16_t c) { return c; };
#ifdef __SSE2__
    while (to - from >= 8) {
        const int plain = afterCr ? 0 : copyPlain8(from, o, false);
        from += plain;
        o += plain;
        if (plain < 8) {
            o = copyAsLf(from, from + 1, o, afterCr, same);
            ++from;
        }
    }
#endif
    return copyAsLf(from, to, o, afterCr, same);
}

// False for anything but valid UTF-8, found at the first fault. A sequence cut off at the end is a
// fault too: the decoder would keep it waiting for more and so drop its bytes.
bool utf8AsLf(const QByteArray& bytes, QString& text) {
    QStringDecoder utf8(QStringConverter::Utf8);  // drops a leading byte-order mark
    QString out(bytes.size(), Qt::Uninitialized);  // no byte gives more than one UTF-16 unit
    std::vector<char16_t> piece(size_t(utf8.requiredSpace(kChunk)));
    char16_t* o = utf16(out);
    bool afterCr = false;
    for (qsizetype at = 0; at < bytes.size(); at += kChunk) {
        const QByteArrayView in = QByteArrayView(bytes).sliced(at, qMin(kChunk, bytes.size() - at));
        const QChar* end = utf8.appendToBuffer(reinterpret_cast<QChar*>(piece.data()), in);
        if (utf8.hasError()) return false;
        o = utf16AsLf(piece.data(), reinterpret_cast<const char16_t*>(end), o, afterCr);
    }
    QChar probe[4];
    utf8.appendToBuffer(probe, QByteArrayView("a", 1));
    if (utf8.hasError()) return false;
    out.truncate(o - utf16(out));
    text = out;
    return true;
}

QByteArray encode(const QString& text, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8: return text.toUtf8();
    case Encoding::Utf8WithBom: return kBom + text.toUtf8();
    case Encoding::Ansi: break;
    }
    return ansi::encode(text);
}

bool isBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

char* encodeAnsi(const char16_t* from, const char16_t* to, char* o) {
    for (; from != to; ++from) {
        if (isBreak(*from)) {
            *o++ = '\r';
            *o++ = '\n';
        } else if (!ansi::toByte(*from, *o++)) {
            o[-1] = '?';
        }
    }
    return o;
}

QByteArray rawAsAnsi(const QString& raw) {
    QByteArray out(2 * raw.size() + 2, Qt::Uninitialized);
    const auto* c = reinterpret_cast<const char16_t*>(raw.constData());
    const auto* end = c + raw.size();
    char* o = out.data();
#ifdef __SSE2__
    while (end - c >= 16) {
        const int plain = narrowPlain16(c, o);
        c += plain;
        o += plain;
        if (plain < 16) {
            o = encodeAnsi(c, c + 1, o);
            ++c;
        }
    }
#endif
    o = encodeAnsi(c, end, o);
    out.truncate(o - out.constData());
    return out;
}

char16_t* breakAsCrLf(char16_t c, char16_t* b) {
    if (isBreak(c)) {
        *b++ = u'\r';
        c = u'\n';
    }
    *b++ = c;
    return b;
}

char16_t* rawAsCrLf(const char16_t* from, const char16_t* to, char16_t* b) {
#ifdef __SSE2__
    while (to - from >= 8) {
        const int plain = copyPlain8(from, b, true);
        from += plain;
        b += plain;
        if (plain < 8) b = breakAsCrLf(*from++, b);
    }
#endif
    for (; from != to; ++from) b = breakAsCrLf(*from, b);
    return b;
}

// A piece at a time through a CR LF buffer; a surrogate pair is never cut, so each piece encodes
// as it would within the whole text.
QByteArray rawAsUtf8(const QString& raw, bool bom, QChar standIn) {
    QByteArray out;
    out.reserve(raw.size() + raw.size() / 8 + 16);
    if (bom) out += kBom;
    std::vector<char16_t> buffer(size_t(2 * kChunk));
    for (qsizetype at = 0, n = raw.size(); at < n;) {
        qsizetype end = qMin(at + kChunk, n);
        if (end < n && raw.at(end - 1).isHighSurrogate()) --end;
        const auto* c = reinterpret_cast<const char16_t*>(raw.constData());
        char16_t* b = rawAsCrLf(c + at, c + end, buffer.data());
        if (!standIn.isNull()) std::replace(buffer.data(), b, standIn.unicode(), char16_t(QChar::ParagraphSeparator));
        out += QStringView(buffer.data(), b - buffer.data()).toUtf8();
        at = end;
    }
    return out;
}

// The noncharacters U+FDD2 to U+FDEF are free for a program's own use: the first the text lacks.
QChar freeNoncharacter(const QString& text) {
    for (char16_t c = 0xFDD2; c < 0xFDEF; ++c)
        if (!text.contains(QChar(c))) return QChar(c);
    return QChar(0xFDEF);
}

[[noreturn]] void cannotRead(const QString& path) {
    throw IoError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, qt_error_string(errno)));
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    if (!filebytes::write(path, bytes))
        throw IoError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, qt_error_string(errno)));
}
}  // namespace

Document decodeDocument(const QByteArray& bytes) {
    Document d;
    d.holdsNul = std::memchr(bytes.constData(), 0, size_t(bytes.size())) != nullptr;
    if (!isAscii(bytes) && utf8AsLf(bytes, d.lfText)) {
        d.encoding = bytes.startsWith(kBom) ? Encoding::Utf8WithBom : Encoding::Utf8;
        if (d.lfText.contains(QChar::ParagraphSeparator)) {
            d.separatorStandIn = freeNoncharacter(d.lfText);
            d.lfText.replace(QChar::ParagraphSeparator, d.separatorStandIn);
        }
    } else {
        d.lfText = ansiAsLf(bytes);
        d.encoding = Encoding::Ansi;
    }
    return d;
}

Document readDocument(const QString& path) {
    QByteArray bytes;
    if (!filebytes::read(path, bytes)) cannotRead(path);
    return decodeDocument(bytes);
}

QByteArray encodeRawText(const QString& raw, Encoding encoding, QChar standIn) {
    QByteArray out =
        encoding == Encoding::Ansi ? rawAsAnsi(raw) : rawAsUtf8(raw, encoding == Encoding::Utf8WithBom, standIn);
    if (!raw.isEmpty() && !isBreak(raw.back().unicode())) out += "\r\n";
    return out;
}

void writeRawText(const QString& path, const QString& raw, Encoding encoding, QChar standIn) {
    writeBytes(path, encodeRawText(raw, encoding, standIn));
}

QString read(const QString& path) { return normalizeLineEnds(readDocument(path).lfText); }

void writeLines(const QString& path, const QStringList& lines, Encoding encoding) {
    writeText(path, joinLines(lines), encoding);
}

// The same bytes as writing the text's lines, without splitting it into them.
void writeText(const QString& path, const QString& text, Encoding encoding) {
    QString t = normalizeLineEnds(text);
    if (!t.isEmpty() && !t.endsWith(QLatin1String("\r\n"))) t += QLatin1String("\r\n");
    writeBytes(path, encode(t, encoding));
}

}  // namespace textfile

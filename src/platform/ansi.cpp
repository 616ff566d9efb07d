#include "platform/ansi.h"

#include <QHash>

namespace ansi {
namespace {

// 0x80..0x9F; the five bytes the code page leaves undefined map to the C1 control of the same value.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Built once, on first use, from kHigh: entry 0 makes U+20AC map back to byte 0x80.
const QHash<char16_t, char>& reverseTable() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i) t.insert(kHigh[i], char(0x80 + i));
        return t;
    }();
    return table;
}

bool toByte(QChar c, char& out) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        out = char(u);
        return true;
    }
    // U+0081 is found here because the table maps it to itself, but U+0080 is not, as byte 0x80
    // means U+20AC.
    auto it = reverseTable().constFind(u);
    if (it == reverseTable().constEnd()) return false;
    out = *it;
    return true;
}

}  // namespace

QString decode(const QByteArray& bytes) {
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* d = s.data();
    for (int i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return s;
}

QByteArray encode(const QString& text, bool* ok) {
    QByteArray out(text.size(), Qt::Uninitialized);
    bool all = true;
    for (int i = 0; i < text.size(); ++i) {
        char b;
        if (!toByte(text[i], b)) {
            b = '?';
            all = false;
        }
        out[i] = b;
    }
    if (ok) *ok = all;
    return out;
}

bool representable(QChar c) {
    char b;
    return toByte(c, b);
}

// A text that needs nothing comes back shared, without a copy.
QString filter(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && representable(text[i])) ++i;
    if (i == text.size()) return text;
    QString out = text;
    for (QChar* c = out.data() + i; c != out.data() + out.size(); ++c)
        if (!representable(*c)) *c = QLatin1Char('?');
    return out;
}

}  // namespace ansi

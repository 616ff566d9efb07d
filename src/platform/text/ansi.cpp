#include "platform/text/ansi.h"

#include <QHash>

namespace ansi {
namespace {

const QHash<char16_t, char>& reverseTable() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i) t.insert(kHigh[i], char(0x80 + i));
        return t;
    }();
    return table;
}

}  // namespace

bool toByteBeyondLatin1(char16_t u, char& out) {
    auto it = reverseTable().constFind(u);
    if (it == reverseTable().constEnd()) return false;
    out = *it;
    return true;
}

QString decode(const QByteArray& bytes) {
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* d = s.data();
    for (int i = 0; i < bytes.size(); ++i) d[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return s;
}

QByteArray encode(const QString& text, bool* ok) {
    QByteArray out(text.size(), Qt::Uninitialized);
    bool all = true;
    for (int i = 0; i < text.size(); ++i) {
        char b;
        if (!toByte(text[i].unicode(), b)) {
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
    return toByte(c.unicode(), b);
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

#include "qtprinters.h"

#include <cstdio>

namespace {

const char* shortEscape(char32_t c) {
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\t': return "\\t";
    default: return nullptr;
    }
}

std::string hex(const char* format, unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// Characters that show nothing or look like another: controls, format characters (the byte-order
// mark among them), spaces other than the plain one, lone surrogates.
bool invisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    case QChar::Separator_Space: return c != ' ';
    default: return false;
    }
}

// The character at i, a surrogate pair taken whole (i then moves past its first half).
char32_t codePoint(const QString& text, qsizetype& i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[++i]);
    return c.unicode();
}

}  // namespace

void PrintTo(const QString& text, std::ostream* os) {
    std::string out = "\"";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = codePoint(text, i);
        if (const char* e = shortEscape(c)) out += e;
        else if (invisible(c)) out += hex(c > 0xFFFF ? "\\U%08X" : "\\u%04X", unsigned(c));
        else out += QString::fromUcs4(&c, 1).toStdString();
    }
    *os << out << '"';
}

void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i ? ", " : " ");
        PrintTo(list[i], os);
    }
    *os << (list.isEmpty() ? "}" : " }");
}

void PrintTo(const QByteArray& bytes, std::ostream* os) {
    std::string out = "\"";
    for (const char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        if (const char* e = shortEscape(u)) out += e;
        else if (u < 0x20 || u >= 0x7F) out += hex("\\x%02X", u);
        else out += b;
    }
    *os << out << '"';
}

void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << " x " << r.height() << ")";
}

void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

#include "platform/text/convert.h"

#include <array>

#include "platform/text/errors.h"

namespace convert {
namespace {

struct NamedColour {
    const char* name;
    qint32 value;
};

constexpr qint32 sys(int index) { return qint32(0x80000000u | unsigned(index)); }

// The 16 standard colours, the 25 system colours in their index order, and clNone.
constexpr std::array<NamedColour, 42> kColors{{
    {"clBlack", 0x000000},   {"clMaroon", 0x000080}, {"clGreen", 0x008000},  {"clOlive", 0x008080},
    {"clNavy", 0x800000},    {"clPurple", 0x800080}, {"clTeal", 0x808000},   {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},  {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},    {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clScrollBar", sys(0)}, {"clBackground", sys(1)}, {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)}, {"clMenu", sys(4)}, {"clWindow", sys(5)}, {"clWindowFrame", sys(6)},
    {"clMenuText", sys(7)}, {"clWindowText", sys(8)}, {"clCaptionText", sys(9)}, {"clActiveBorder", sys(10)},
    {"clInactiveBorder", sys(11)}, {"clAppWorkSpace", sys(12)}, {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)}, {"clBtnFace", sys(15)}, {"clBtnShadow", sys(16)}, {"clGrayText", sys(17)},
    {"clBtnText", sys(18)}, {"clInactiveCaptionText", sys(19)}, {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)}, {"cl3DLight", sys(22)}, {"clInfoText", sys(23)}, {"clInfoBk", sys(24)},
    {"clNone", clNone},
}};

// The classic desktop scheme, $00BBGGRR, so a system colour looks the same on every machine.
constexpr std::array<quint32, 25> kSystemRGB{{
    0xC0C0C0, 0x808000, 0x800000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x800000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
    0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xC0C0C0, 0x000000, 0xE1FFFF,
}};

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

bool parseHex(const QString& s, qsizetype i, quint32& out) {
    if (i >= s.size()) return false;
    quint32 v = 0;
    for (; i < s.size(); ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0 || v > 0x0FFFFFFFu) return false;
        v = (v << 4) | quint32(d);
    }
    out = v;
    return true;
}

bool parseDecimal(const QString& s, qsizetype i, bool negative, quint32& out) {
    if (i >= s.size()) return false;
    const quint64 limit = negative ? 0x80000000ull : 0x7FFFFFFFull;
    quint64 v = 0;
    for (; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < '0' || u > '9') return false;
        v = v * 10 + (u - '0');
        if (v > limit) return false;
    }
    out = quint32(v);
    return true;
}

}  // namespace

bool tryStrToInt(const QString& text, int& value) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    quint32 magnitude = 0;
    const bool ok = (i < text.size() && text[i] == QLatin1Char('$')) ? parseHex(text, i + 1, magnitude)
                                                                     : parseDecimal(text, i, negative, magnitude);
    if (!ok) return false;
    value = int(negative ? 0u - magnitude : magnitude);
    return true;
}

int strToInt(const QString& text) {
    int v = 0;
    if (!tryStrToInt(text, v)) throw EError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

bool identToColor(const QString& name, qint32& color) {
    for (const NamedColour& c : kColors) {
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
            color = c.value;
            return true;
        }
    }
    return false;
}

bool colorToIdent(qint32 color, QString& name) {
    for (const NamedColour& c : kColors) {
        if (c.value == color) {
            name = QLatin1String(c.name);
            return true;
        }
    }
    return false;
}

qint32 stringToColor(const QString& text) {
    qint32 c = 0;
    if (identToColor(text, c)) return c;
    return strToInt(text);
}

QString colorToString(qint32 color) {
    QString name;
    if (colorToIdent(color, name)) return name;
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

quint32 colorToRGB(qint32 color) {
    const quint32 u = quint32(color);
    if ((u & 0xFF000000u) == 0x80000000u) {
        const quint32 index = u & 0xFFu;
        return index < kSystemRGB.size() ? kSystemRGB[index] : 0;
    }
    if (color == clNone) return 0xFFFFFF;
    return u & 0x00FFFFFFu;
}

QColor toQColor(qint32 color) {
    const quint32 rgb = colorToRGB(color);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

qint32 fromQColor(const QColor& c) { return qint32(quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16); }

}  // namespace convert

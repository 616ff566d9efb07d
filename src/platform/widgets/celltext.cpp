#include "platform/widgets/celltext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <array>

namespace celltext {

namespace {

// Shorter texts are drawn whole: they cost little.
constexpr qsizetype kLong = 1024;
// Characters kept after the last one in view, so that its shaping sees what follows it.
constexpr qsizetype kContext = 32;

bool turnsRightToLeft(QChar c) {
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    case QChar::DirFSI: return true;
    default: return false;
    }
}

// Whether every character reads left to right and comes from the font itself: then the line's
// direction and height, and each glyph's place, depend only on what stands before it.
class PlainCheck {
public:
    explicit PlainCheck(const QFont& font) : m_raw(QRawFont::fromFont(font)) {}

    bool holds(const QString& text) {
        for (QChar c : text)
            if (!plain(c)) return false;
        return true;
    }

private:
    bool plain(QChar c) {
        const char16_t u = c.unicode();
        if (u < 256) {
            signed char& known = m_latin[u];
            if (known < 0) known = judge(c) ? 1 : 0;
            return known;
        }
        const auto it = m_other.constFind(u);
        if (it != m_other.constEnd()) return *it;
        return *m_other.insert(u, judge(c));
    }
    bool judge(QChar c) const { return !c.isSurrogate() && !turnsRightToLeft(c) && m_raw.supportsCharacter(c); }

    QRawFont m_raw;
    std::array<signed char, 256> m_latin = [] {
        std::array<signed char, 256> a;
        a.fill(-1);
        return a;
    }();
    QHash<char16_t, bool> m_other;
};

// Marks and joiners belong to the character before them.
bool joinsPrevious(QChar c) { return c.isMark() || c.unicode() == 0x200C || c.unicode() == 0x200D; }

}  // namespace

QString shownPart(const QString& text, const QFont& font, const QPaintDevice* device, qreal width) {
    if (text.size() <= kLong || !PlainCheck(font).holds(text)) return text;
    const QFontMetricsF metrics(font, device);
    qsizetype n = kLong;
    while (metrics.horizontalAdvance(text.left(n)) <= width) {
        n *= 2;
        if (n >= text.size()) return text;
    }
    n += kContext;
    while (n < text.size() && joinsPrevious(text[n])) ++n;
    return n >= text.size() ? text : text.left(n);
}

}  // namespace celltext

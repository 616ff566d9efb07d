#include "platform/editor/runbreaker.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/editor/indexrange.h"
#include "platform/text/ansi.h"

qreal NarrowWidths::of(QChar c) const {
    const char16_t u = c.unicode();
    if (u < 256) return latin[u];
    for (const auto& [ch, w] : high)
        if (ch == u) return w;
    return -1;
}

// Only the characters the font has itself: those the layout takes from a fallback font may be
// taller, and Qt's second layout of a line keeps the height its first one found.
NarrowWidths NarrowWidths::measure(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF regular(font), heavy(bold);
    const QRawFont raw = QRawFont::fromFont(font);
    auto narrowest = [&](QChar c) -> qreal {
        if (c == QLatin1Char('\t')) return 0;  // a break; the layout gives it its width
        if (!raw.supportsCharacter(c)) return -1;
        return qMin(regular.horizontalAdvance(c), heavy.horizontalAdvance(c));
    };
    NarrowWidths n;
    for (int c = 0; c < 256; ++c) n.latin[size_t(c)] = narrowest(QChar(c));
    for (char16_t u : ansi::kHigh)
        if (u >= 256) n.high.append({u, narrowest(QChar(u))});
    return n;
}

namespace {

bool asciiAlnum(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Where the text may break, as the layout's own line breaking reads it: before a break
// opportunity and at a space.
class Openings {
public:
    Openings(const QString& text, const NarrowWidths& narrow, qreal width)
        : m_text(text), m_narrow(narrow), m_limit(width * 1.25 + 1) {}

    // Whether a line from s starts with a run that is surely wider than the line and that no
    // character from another font lengthens (the narrowest widths of its characters leave room
    // for kerning).
    bool startsWideRun(int s) {
        if (s >= m_text.size() || m_text[s].isSpace()) return false;
        qreal sum = 0;
        for (int p = s; p < m_text.size(); ++p) {
            if (p > s && !clear(p, m_clear, &Openings::mayOpen)) return false;
            const qreal w = m_narrow.of(m_text[p]);
            if (w < 0) return false;
            sum += w;
            if (sum > m_limit) return !foreignInRun(s);
        }
        return false;
    }
    // Whether nothing between s and end may break.
    bool unbroken(int s, int end) { return firstOpening(s, end - 1, m_clear, &Openings::mayOpen) < 0; }

private:
    using Opens = bool (Openings::*)(int) const;

    // An opening the layout may take: more than it takes, so that nothing is laid out anywhere
    // that it would break at a word.
    bool mayOpen(int p) const {
        const QChar c = m_text[p];
        if (c.isSpace()) return true;
        if (asciiAlnum(c) && asciiAlnum(m_text[p - 1])) return false;  // never a break
        return breakOpportunity(p);
    }
    // An opening the layout surely takes.
    bool surelyOpens(int p) const {
        const QChar c = m_text[p];
        if (c.isSpace()) return c.decompositionTag() != QChar::NoBreak;
        if (asciiAlnum(c) && asciiAlnum(m_text[p - 1])) return false;
        // The layout breaks Korean at spaces only.
        if (c.script() == QChar::Script_Hangul || m_text[p - 1].script() == QChar::Script_Hangul) return false;
        return breakOpportunity(p);
    }
    bool breakOpportunity(int p) const {
        if (!m_finder) m_finder.emplace(QTextBoundaryFinder::Line, m_text);
        m_finder->setPosition(p);
        return m_finder->isAtBoundary();
    }
    bool clear(int p, IndexRange& known, Opens opens) {
        if (known.contains(p)) return true;
        if ((this->*opens)(p)) return false;
        if (p != known.to + 1) known.from = p;
        known.to = p;
        return true;
    }
    // The first opening in (s, last], or -1.
    int firstOpening(int s, int last, IndexRange& known, Opens opens) {
        for (int p = s + 1; p <= last; ++p) {
            if (known.contains(p)) {
                p = known.to;
                continue;
            }
            if (!clear(p, known, opens)) return p;
        }
        return -1;
    }
    bool foreignInRun(int s) {
        if (!m_foreignKnown) {
            for (int p = 0; p < m_text.size(); ++p)
                if (m_narrow.of(m_text[p]) < 0) m_foreign.push_back(p);
            m_foreignKnown = true;
        }
        const auto next = std::lower_bound(m_foreign.begin(), m_foreign.end(), s);
        return next != m_foreign.end() && firstOpening(s, *next, m_sureClear, &Openings::surelyOpens) < 0;
    }

    const QString& m_text;
    const NarrowWidths& m_narrow;
    const qreal m_limit;
    mutable std::optional<QTextBoundaryFinder> m_finder;
    // Positions known to hold no opening of one kind. The lines of one run read the same text,
    // so what a line before found is not read again.
    IndexRange m_clear, m_sureClear;
    bool m_foreignKnown = false;
    std::vector<int> m_foreign;  // positions of characters the font lacks
};

void layOutPlainly(QTextLayout& layout, const QTextOption& option, qreal width) {
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
    }
    layout.endLayout();
}

// False when a line laid out anywhere took in a break opportunity after all, which its start
// then keeps from being laid out anywhere again.
bool layOutForcing(QTextLayout& layout, const QTextOption& option, qreal width, Openings& openings,
                   std::vector<int>& wordStarts) {
    QTextOption anywhere = option;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const int s = line.textStart();
        const bool forced = std::find(wordStarts.begin(), wordStarts.end(), s) == wordStarts.end() &&
                            openings.startsWideRun(s);
        if (forced) layout.setTextOption(anywhere);
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        if (!forced) continue;
        layout.setTextOption(option);
        if (openings.unbroken(s, s + line.textLength())) continue;
        wordStarts.push_back(s);
        layout.endLayout();
        return false;
    }
    layout.endLayout();
    return true;
}

}  // namespace

void layOutWrappedLines(QTextLayout& layout, const QString& text, const QTextOption& option, qreal width,
                        const NarrowWidths& narrow) {
    // Text being composed stands in the layout's text, not in the block's.
    if (option.wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere || width >= INT_MAX / 2 ||
        !layout.preeditAreaText().isEmpty()) {
        layOutPlainly(layout, option, width);
        return;
    }
    Openings openings(text, narrow, width);
    std::vector<int> wordStarts;
    for (int attempt = 0; attempt < 8; ++attempt)
        if (layOutForcing(layout, option, width, openings, wordStarts)) return;
    layOutPlainly(layout, option, width);
}

/*
 * Decides which colour rule owns each character of a text. Rules are run in list order, each
 * finding its delimited stretches or keywords and claiming them in one shared Claims object, which
 * settles overlaps by priority. The caller receives only the winning rule indexes.
 */
#include "platform/colorrules.h"

#include <QHash>

namespace {

class Claims {
public:
    // Priorities start at -1, so even a claim of priority 0 takes a free character.
    explicit Claims(qsizetype n) : m_rule(size_t(n), -1), m_priority(size_t(n), -1) {}

    void claim(qsizetype from, qsizetype length, int rule, int priority) {
        for (qsizetype i = from; i < from + length; ++i) {
            // Only a strictly lower priority loses: after a claim of 5, a claim of 3 changes
            // nothing but another 5 takes over.
            if (priority < m_priority[size_t(i)]) continue;
            m_priority[size_t(i)] = priority;
            m_rule[size_t(i)] = rule;
        }
    }
    // Moves the result out, so the object is finished after this call.
    std::vector<int> take() { return std::move(m_rule); }

private:
    std::vector<int> m_rule;
    std::vector<int> m_priority;
};

// A key runs from its begin to the first end found after the begin's first character; the
// next begin is searched from the end's second character. A begin with no end stops the rule.
void claimDelimited(QStringView text, const QString& pair, int rule, int priority, Claims& claims) {
    const qsizetype sep = pair.indexOf(QLatin1Char(';'));
    // Both halves must be non-empty. Only the first semicolon splits, so "&;;" means begin "&" and
    // end ";".
    if (sep <= 0 || sep == pair.size() - 1) return;
    const QStringView begin = QStringView(pair).left(sep);
    const QStringView end = QStringView(pair).mid(sep + 1);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype b = text.indexOf(begin, pos);
        if (b < 0) return;
        // Starting at b + 1 keeps a quote from being its own end when begin and end are the same.
        // In "<b>x" with "<;>", b is 0 and e is 2, so three characters are claimed and the search
        // goes on at 3.
        const qsizetype e = text.indexOf(end, b + 1);
        if (e < 0) return;
        claims.claim(b, e + end.size() - b, rule, priority);
        pos = e + 1;
    }
}

// Digits, underscores and accented letters are not word characters, so a keyword directly followed
// by a digit still stands alone.
bool isWordChar(QChar c) {
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '@';
}

bool standsAlone(QStringView text, qsizetype at, qsizetype length) {
    if (at > 0 && isWordChar(text[at - 1])) return false;
    const qsizetype after = at + length;
    return after >= text.size() || !isWordChar(text[after]);
}

// Keywords are looked up by their first character, so the text is scanned once.
void claimKeywords(QStringView text, const TColorRule& r, int rule, Claims& claims) {
    const Qt::CaseSensitivity cs = r.KeyCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto fold = [&](QChar c) { return r.KeyCase ? c : c.toCaseFolded(); };
    QHash<QChar, QList<int>> byFirst;
    for (int k = 0; k < r.Keywords.size(); ++k)
        if (!r.Keywords[k].isEmpty()) byFirst[fold(r.Keywords[k][0])].append(k);
    if (byFirst.isEmpty()) return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto it = byFirst.constFind(fold(text[i]));
        if (it == byFirst.constEnd()) continue;
        for (int k : *it) {
            const QString& word = r.Keywords[k];
            if (i + word.size() > text.size()) continue;
            if (text.mid(i, word.size()).compare(word, cs) != 0) continue;
            if (!r.PartWord && !standsAlone(text, i, word.size())) continue;
            claims.claim(i, word.size(), rule, r.ZOrder);
        }
    }
}

}  // namespace

std::vector<int> claimColours(QStringView text, const TColorRules& rules) {
    Claims claims(text.size());
    for (int i = 0; i < rules.size(); ++i) {
        const TColorRule& r = rules[i];
        if (r.Kind == dtKeyShow) {
            claimKeywords(text, r, i, claims);
            continue;
        }
        for (const QString& pair : r.KeyBegEndLst) claimDelimited(text, pair, i, r.ZOrder, claims);
    }
    return claims.take();
}

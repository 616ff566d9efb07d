#include "platform/colorrules.h"

#include <QHash>
#include <array>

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

// A character as keywords compare it: case-folded unless case counts.
char16_t folded(QChar c, bool keyCase) {
    const char16_t u = c.unicode();
    if (keyCase) return u;
    if (u < 128) return u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
    return c.toCaseFolded().unicode();
}

}  // namespace

// A rule's keywords by their first two characters, so that the text is scanned once and each
// position tries only the words that can match there. A word shorter than two characters, or
// starting with a surrogate, is tried wherever its first character matches.
struct TColourClaimer::KeywordIndex {
    struct Bucket {
        QList<int> any;
        QHash<char16_t, QList<int>> bySecond;
    };
    QStringList words;  // the rule's list, shared, so that an unchanged list compares at once
    QStringList foldedWords;  // each character folded; empty for a word with surrogates
    bool keyCase = false;
    std::array<int, 128> ascii;  // bucket of a first character below 128, or -1
    QHash<char16_t, int> other;
    std::vector<Bucket> buckets;

    KeywordIndex(const QStringList& list, bool caseCounts) : words(list), keyCase(caseCounts) {
        ascii.fill(-1);
        for (int k = 0; k < words.size(); ++k) {
            foldedWords.append(foldedWord(words[k]));
            if (!words[k].isEmpty()) add(k);
        }
    }
    QString foldedWord(const QString& w) const {
        QString f(w.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (w[i].isSurrogate()) return {};
            f[i] = QChar(folded(w[i], keyCase));
        }
        return f;
    }
    // Whether word k stands at i. Characters that are no surrogates fold alike one by one; a
    // word with surrogates is compared as Qt compares strings.
    bool matches(QStringView text, qsizetype i, int k) const {
        const QString& word = words[k];
        if (i + word.size() > text.size()) return false;
        const QString& f = foldedWords[k];
        if (f.isEmpty())
            return text.mid(i, word.size()).compare(word, keyCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
        for (qsizetype j = 0; j < f.size(); ++j)
            if (folded(text[i + j], keyCase) != f[j].unicode()) return false;
        return true;
    }
    void claimWord(QStringView text, qsizetype i, const TColorRule& r, int k, int rule, Claims& claims) const {
        if (!matches(text, i, k)) return;
        const qsizetype length = words[k].size();
        if (!r.PartWord && !standsAlone(text, i, length)) return;
        claims.claim(i, length, rule, r.ZOrder);
    }
    void add(int k) {
        const QString& w = words[k];
        const char16_t first = folded(w[0], keyCase);
        if (first >= 128 && !other.contains(first)) other.insert(first, -1);
        int& b = first < 128 ? ascii[first] : other[first];
        if (b < 0) {
            b = int(buckets.size());
            buckets.emplace_back();
        }
        if (w.size() < 2 || w[0].isSurrogate() || w[1].isSurrogate()) buckets[size_t(b)].any.append(k);
        else buckets[size_t(b)].bySecond[folded(w[1], keyCase)].append(k);
    }
    const Bucket* bucketAt(QStringView text, qsizetype i) const {
        const char16_t c = folded(text[i], keyCase);
        const int b = c < 128 ? ascii[c] : other.value(c, -1);
        return b < 0 ? nullptr : &buckets[size_t(b)];
    }
    void claim(QStringView text, const TColorRule& r, int rule, Claims& claims) const {
        if (buckets.empty()) return;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const Bucket* bucket = bucketAt(text, i);
            if (!bucket) continue;
            for (int k : bucket->any) claimWord(text, i, r, k, rule, claims);
            if (i + 1 >= text.size()) continue;
            const auto it = bucket->bySecond.constFind(folded(text[i + 1], keyCase));
            if (it == bucket->bySecond.constEnd()) continue;
            for (int k : *it) claimWord(text, i, r, k, rule, claims);
        }
    }
};

std::vector<int> claimColours(QStringView text, const TColorRules& rules) { return TColourClaimer().claim(text, rules); }

TColourClaimer::TColourClaimer() = default;
TColourClaimer::~TColourClaimer() = default;

const TColourClaimer::KeywordIndex& TColourClaimer::indexFor(int rule, const TColorRule& r) {
    if (m_indexes.size() <= size_t(rule)) m_indexes.resize(size_t(rule) + 1);
    std::unique_ptr<KeywordIndex>& index = m_indexes[size_t(rule)];
    if (!index || index->keyCase != r.KeyCase || index->words != r.Keywords)
        index = std::make_unique<KeywordIndex>(r.Keywords, r.KeyCase);
    return *index;
}

std::vector<int> TColourClaimer::claim(QStringView text, const TColorRules& rules) {
    Claims claims(text.size());
    for (int i = 0; i < rules.size(); ++i) {
        const TColorRule& r = rules[i];
        if (r.Kind == dtKeyShow) {
            indexFor(i, r).claim(text, r, i, claims);
            continue;
        }
        for (const QString& pair : r.KeyBegEndLst) claimDelimited(text, pair, i, r.ZOrder, claims);
    }
    return claims.take();
}

#include "platform/editor/colorrules.h"

#include <QHash>
#include <array>

namespace {

class Claims {
public:
    explicit Claims(qsizetype n) : m_rule(size_t(n), -1), m_priority(size_t(n), -1) {}

    void claim(qsizetype from, qsizetype length, int rule, int priority) {
        for (qsizetype i = from; i < from + length; ++i) {
            if (priority < m_priority[size_t(i)]) continue;
            m_priority[size_t(i)] = priority;
            m_rule[size_t(i)] = rule;
        }
    }
    std::vector<int> take() { return std::move(m_rule); }

private:
    std::vector<int> m_rule;
    std::vector<int> m_priority;
};

using Key = TColourClaimer::Key;

// Where the text differs from the last one: it has the same first prefix and last suffix characters.
struct Change {
    qsizetype prefix;
    qsizetype suffix;
    qsizetype delta;  // its length minus the last one's
    qsizetype size;   // its length
};

Change changeBetween(QStringView last, QStringView text) {
    const qsizetype common = qMin(last.size(), text.size());
    qsizetype prefix = 0;
    while (prefix < common && last[prefix] == text[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix && last[last.size() - 1 - suffix] == text[text.size() - 1 - suffix]) ++suffix;
    return {prefix, suffix, text.size() - last.size(), text.size()};
}

// A pair's scan that stands at pos, inside the unchanged end of the text, where the scan of the
// last text stood too, goes on as that one did: it takes the rest of its keys, moved.
bool takeRest(const std::vector<Key>& last, qsizetype endLength, qsizetype pos, const Change& c, std::vector<Key>& out) {
    if (pos < c.size - c.suffix) return false;
    const qsizetype lastPos = pos - c.delta;
    auto startOf = [&](size_t k) { return k == 0 ? qsizetype(0) : last[k - 1].end - endLength + 1; };
    size_t lo = 0, hi = last.size() + 1;  // scan positions 0 .. last.size()
    while (lo + 1 < hi) {
        const size_t mid = (lo + hi) / 2;
        (startOf(mid) <= lastPos ? lo : hi) = mid;
    }
    if (startOf(lo) != lastPos) return false;
    for (size_t k = lo; k < last.size(); ++k) out.push_back({last[k].start + c.delta, last[k].end + c.delta});
    return true;
}

// A key runs from its begin to the first end found after the begin's first character; the
// next begin is searched from the end's second character. A begin with no end stops the rule.
// Given the keys of the last text, those found reading only its unchanged start are kept.
std::vector<Key> delimitedKeys(QStringView text, QStringView begin, QStringView end, const std::vector<Key>* last,
                               const Change& c) {
    std::vector<Key> keys;
    qsizetype pos = 0;
    for (size_t k = 0; last && k < last->size() && qMax((*last)[k].start + begin.size(), (*last)[k].end) <= c.prefix; ++k) {
        keys.push_back((*last)[k]);
        pos = (*last)[k].end - end.size() + 1;
    }
    for (;;) {
        if (last && takeRest(*last, end.size(), pos, c, keys)) break;
        const qsizetype b = text.indexOf(begin, pos);
        if (b < 0) break;
        const qsizetype e = text.indexOf(end, b + 1);
        if (e < 0) break;
        keys.push_back({b, e + end.size()});
        pos = e + 1;
    }
    return keys;
}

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
    qsizetype longest = 0;

    KeywordIndex(const QStringList& list, bool caseCounts) : words(list), keyCase(caseCounts) {
        ascii.fill(-1);
        for (int k = 0; k < words.size(); ++k) {
            foldedWords.append(foldedWord(words[k]));
            longest = qMax(longest, words[k].size());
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
    void addKey(QStringView text, qsizetype i, const TColorRule& r, int k, std::vector<Key>& keys) const {
        if (!matches(text, i, k)) return;
        const qsizetype length = words[k].size();
        if (!r.PartWord && !standsAlone(text, i, length)) return;
        keys.push_back({i, i + length});
    }
    // The keys that start at from .. to - 1.
    void scan(QStringView text, const TColorRule& r, qsizetype from, qsizetype to, std::vector<Key>& keys) const {
        if (buckets.empty()) return;
        for (qsizetype i = from; i < to; ++i) {
            const Bucket* bucket = bucketAt(text, i);
            if (!bucket) continue;
            for (int k : bucket->any) addKey(text, i, r, k, keys);
            if (i + 1 >= text.size()) continue;
            const auto it = bucket->bySecond.constFind(folded(text[i + 1], keyCase));
            if (it == bucket->bySecond.constEnd()) continue;
            for (int k : *it) addKey(text, i, r, k, keys);
        }
    }
    // A keyword found at i reads the text from i - 1 to i + its length; given the keys of the
    // last text, only the positions that read some of the changed text are looked at again.
    std::vector<Key> keys(QStringView text, const TColorRule& r, const std::vector<Key>* last, const Change& c) const {
        std::vector<Key> keys;
        if (!last) {
            scan(text, r, 0, text.size(), keys);
            return keys;
        }
        const qsizetype from = qMax<qsizetype>(0, c.prefix - longest - 2);
        const qsizetype to = qMin(c.size, c.size - c.suffix + 2);
        for (const Key& k : *last)
            if (k.start < from) keys.push_back(k);
        scan(text, r, from, to, keys);
        for (const Key& k : *last)
            if (k.start + c.delta >= to) keys.push_back({k.start + c.delta, k.end + c.delta});
        return keys;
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

// The last text's keys are of use while no rule finds its keys otherwise than it did.
bool TColourClaimer::sameKeys(const TColorRules& rules) const {
    if (rules.size() != m_lastRules.size()) return false;
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const TColorRule& a = rules[i];
        const TColorRule& b = m_lastRules[i];
        if (a.Kind != b.Kind || a.KeyBegEndLst != b.KeyBegEndLst || a.Keywords != b.Keywords ||
            a.KeyCase != b.KeyCase || a.PartWord != b.PartWord)
            return false;
    }
    return true;
}

std::vector<int> TColourClaimer::claim(QStringView text, const TColorRules& rules) {
    const bool known = m_hasLast && sameKeys(rules);
    const Change change = known ? changeBetween(m_lastText, text) : Change{0, 0, 0, text.size()};
    std::vector<std::vector<Key>> keys;  // by rule and pair
    Claims claims(text.size());
    size_t n = 0;
    for (int i = 0; i < rules.size(); ++i) {
        const TColorRule& r = rules[i];
        const int lists = r.Kind == dtKeyShow ? 1 : int(r.KeyBegEndLst.size());
        for (int p = 0; p < lists; ++p, ++n) {
            const std::vector<Key>* last = known ? &m_lastKeys[n] : nullptr;
            if (r.Kind == dtKeyShow) {
                keys.push_back(indexFor(i, r).keys(text, r, last, change));
            } else {
                const QString& pair = r.KeyBegEndLst[p];
                const qsizetype sep = pair.indexOf(QLatin1Char(';'));
                const bool valid = sep > 0 && sep < pair.size() - 1;
                keys.push_back(valid ? delimitedKeys(text, QStringView(pair).left(sep), QStringView(pair).mid(sep + 1), last, change)
                                     : std::vector<Key>());
            }
            for (const Key& k : keys.back()) claims.claim(k.start, k.end - k.start, i, r.ZOrder);
        }
    }
    m_lastText = text.toString();
    m_lastRules = rules;
    m_lastKeys = std::move(keys);
    m_hasLast = true;
    return claims.take();
}

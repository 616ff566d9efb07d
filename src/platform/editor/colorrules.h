#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

enum TColorRuleKind { dtBeginEnd, dtKeyShow };

// One colour rule of a colouring memo: stretches between delimiters, or keywords.
struct TColorRule {
    TColorRuleKind Kind = dtBeginEnd;
    QStringList KeyBegEndLst;  // dtBeginEnd: lines "begin;end"
    QStringList Keywords;      // dtKeyShow
    bool PartWord = false;     // keywords count inside words too
    bool KeyCase = false;      // keywords compare with regard to case
    int ZOrder = 0;            // priority 0..255
    qint32 DefKeyColor = 0;    // $00BBGGRR
    int KeyMaxHeight = 1;      // kept for the designs that set it; the colouring ignores it
};

using TColorRules = QList<TColorRule>;

// For each character of text, the index of the rule whose colour it takes, or -1.
// Each key claims its characters with its rule's priority; the highest claim wins and, among
// equal ones, the later claim.
std::vector<int> claimColours(QStringView text, const TColorRules& rules);

// claimColours for a view that colours again and again: the keyword rules' word lookup is kept
// between calls and built again only when a rule's words or case switch change, and the keys of
// the last text are kept, so that a text that differs from it in one place is searched again
// only where the change can alter what is found.
class TColourClaimer {
public:
    TColourClaimer();
    ~TColourClaimer();
    TColourClaimer(const TColourClaimer&) = delete;
    TColourClaimer& operator=(const TColourClaimer&) = delete;
    std::vector<int> claim(QStringView text, const TColorRules& rules);

    struct Key {  // a stretch of text a key claims, [start, end)
        qsizetype start;
        qsizetype end;
    };

private:
    struct KeywordIndex;
    const KeywordIndex& indexFor(int rule, const TColorRule& r);
    bool sameKeys(const TColorRules& rules) const;
    std::vector<std::unique_ptr<KeywordIndex>> m_indexes;  // by rule
    bool m_hasLast = false;
    QString m_lastText;
    TColorRules m_lastRules;
    std::vector<std::vector<Key>> m_lastKeys;  // by rule and pair: the stretches each claimed
};

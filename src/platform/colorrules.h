#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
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

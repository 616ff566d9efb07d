#include "editor/colourcoding.h"

#include "editor/entities.h"
#include "platform/editor/colormemo.h"
#include "platform/text/datafile.h"
#include "platform/text/textfile.h"

namespace {

// The pair holds the opening and closing marks with a semicolon between them. Colours are
// $00BBGGRR, so 0x000080 is red 128, not blue.
TColorRule delimited(const QString& pair, int priority, qint32 colour) {
    TColorRule r;
    r.Kind = dtBeginEnd;
    r.KeyBegEndLst = QStringList{pair};
    r.ZOrder = priority;
    r.DefKeyColor = colour;
    return r;
}

TColorRule entities() {
    TColorRule r;
    r.Kind = dtKeyShow;
    r.Keywords = entityNames();
    r.PartWord = true;
    r.KeyCase = false;
    r.ZOrder = 0;
    r.DefKeyColor = 0x008000;  // green
    return r;
}

}  // namespace

void InstallColourRules(TColorMemo* memo) {
    TColorRule tables = delimited(QStringLiteral("<TABLE;TABLE>"), 2, 0x000080);  // maroon
    tables.KeyMaxHeight = 2;
    memo->ColorRules = {
        delimited(QStringLiteral("<!--;-->"), 2, 0x00FFFF),  // yellow
        entities(),
        delimited(QStringLiteral("<;>"), 0, 0x800000),  // navy
        tables,
        delimited(QStringLiteral("\";\""), 0, 0xFF0000),  // blue
        delimited(QStringLiteral("\"#;\""), 3, 0x0000FF),  // red
    };
    memo->Refresh();
}

// Stops at the shorter of the two lengths; parts without a rule stay 0 from the {} initialiser.
ColourSet ruleColours(const TColorMemo* memo) {
    ColourSet colours{};
    for (int i = 0; i < kColourParts && i < memo->ColorRules.size(); ++i) colours[i] = memo->ColorRules[i].DefKeyColor;
    return colours;
}

void setRuleColours(TColorMemo* memo, const ColourSet& colours) {
    for (int i = 0; i < kColourParts && i < memo->ColorRules.size(); ++i) memo->ColorRules[i].DefKeyColor = colours[i];
    memo->Refresh();
}

QStringList colourSampleLines() {
    return textfile::splitLines(readDataText(QStringLiteral("colorsample.txt")));
}

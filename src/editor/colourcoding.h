#pragma once
#include <QStringList>
#include <array>

class TColorMemo;

// The six colour rules of the editor and of the settings dialog's sample, in this order.
enum ColourPart { cpComments, cpEntities, cpTags, cpTables, cpQuotes, cpHexValues, kColourParts };

using ColourSet = std::array<qint32, kColourParts>;  // $00BBGGRR, one per rule

// Replaces the memo's rules by the six rules, in their design colours.
void InstallColourRules(TColorMemo* memo);
ColourSet ruleColours(const TColorMemo* memo);
// Sets the six rules' colours and repaints.
void setRuleColours(TColorMemo* memo, const ColourSet& colours);

// The sample document of the settings dialog's colour page.
QStringList colourSampleLines();

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "editor/colourcoding.h"
#include "editor/tmainform.h"
#include "platform/widgets/colorcombobox.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/widgets/radiogroup.h"
#include "settings/tasetukset.h"

namespace {
constexpr int kFirstColourLine = 468;
// The three channels are equal, so the value is the same in RGB and BGR order.
constexpr qint32 clSilver = 0xC0C0C0;
}  // namespace

void TAsetukset::buildColourPage() {
    RadioGroup1 = new TRadioGroup(QStringLiteral("Dokumentin osat"),
                                  {QStringLiteral("Kommentit"), QStringLiteral("Entiteetit"), QStringLiteral("Tagit"),
                                   QStringLiteral("Taulukot"), QStringLiteral("Lainausmerkit"),
                                   QStringLiteral("Heksadesimaalit")},
                                  TabSheet2);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setToolTip(QStringLiteral("Muuta dokumentin eri osien värejä"));
    RadioGroup1->setItemIndex(0);
    GroupBox1 = new QGroupBox(QStringLiteral("Väri"), TabSheet2);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ComboBox1 = new TColorComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Valitse väri dokumentin osalle"));
    (new QVBoxLayout(GroupBox1))->addWidget(ComboBox1);

    ColorMemo1 = new TColorMemo(TabSheet2);
    ColorMemo1->setObjectName(QStringLiteral("ColorMemo1"));
    ColorMemo1->setToolTip(QStringLiteral("Esimerkki dokumentista"));
    ColorMemo1->setReadOnly(true);
    ColorMemo1->setFocusPolicy(Qt::ClickFocus);
    ColorMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ColorMemo1->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    convert::setControlColour(ColorMemo1, clSilver);
    InstallColourRules(ColorMemo1);
    ColorMemo1->setLines(colourSampleLines());

    auto* left = new QVBoxLayout();
    left->addWidget(RadioGroup1);
    left->addWidget(GroupBox1);
    left->addStretch(1);
    auto* h = new QHBoxLayout(TabSheet2);
    h->addLayout(left);
    h->addWidget(ColorMemo1, 1);

    connectGuarded(RadioGroup1, &TRadioGroup::clicked, this, &TAsetukset::RadioGroup1Click);
    connectGuarded(ComboBox1, &QComboBox::activated, this, &TAsetukset::ComboBox1Change);
    connectGuarded(ComboBox1, &QComboBox::activated, this, &TAsetukset::ComboBox1Click);
}

void TAsetukset::RadioGroup1Click() { SelectRuleColour(); }

// Shows the chosen part's colour in the list; changes no rule.
void TAsetukset::SelectRuleColour() {
    const int part = RadioGroup1->itemIndex();
    if (part < 0 || part >= ColorMemo1->ColorRules.size()) return;
    ComboBox1->selectColour(ColorMemo1->ColorRules[part].DefKeyColor);
}

// The sample takes the picked colour for the chosen part; the editor takes all six of the sample's.
void TAsetukset::ComboBox1Change() {
    const int part = RadioGroup1->itemIndex();
    ColourSet colours = ruleColours(ColorMemo1);
    if (part >= 0 && part < kColourParts) colours[part] = ComboBox1->selectedColour();
    setRuleColours(ColorMemo1, colours);
    setRuleColours(MainForm->ColorMemo1, colours);
}

void TAsetukset::ComboBox1Click() { ComboBox1Change(); }

// Lines 468 to 473 into the sample's rules, then the editor's; the list shows the comments' colour.
// A bad line ends it there, with the rules before it set in the sample only.
void TAsetukset::applyColourRules(const SettingsLines& s) {
    for (int i = 0; i < kColourParts; ++i)
        ColorMemo1->ColorRules[i].DefKeyColor = convert::stringToColor(s.line(kFirstColourLine + i));
    ColorMemo1->Refresh();
    setRuleColours(MainForm->ColorMemo1, ruleColours(ColorMemo1));
    convert::setControlColour(ColorMemo1, convert::controlColour(MainForm->ColorMemo1));
    convert::setControlFontColour(ColorMemo1, convert::controlFontColour(MainForm->ColorMemo1));
    ComboBox1->selectColour(ColorMemo1->ColorRules[cpComments].DefKeyColor);
}

void TAsetukset::collectColourRules(SettingsLines& s) const {
    const ColourSet colours = ruleColours(ColorMemo1);
    // setLine drops what lies past the end, so the list needs at least 474 lines to take all six
    // colours.
    for (int i = 0; i < kColourParts; ++i) s.setLine(kFirstColourLine + i, convert::colorToString(colours[i]));
}

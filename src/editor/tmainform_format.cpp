#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editor/imagelists.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/combobox.h"
#include "platform/text/errors.h"
#include "platform/widgets/imageindex.h"

namespace {

// Sets the height of a row and, through buildFormatBar, that of the panel around both rows, so the
// two change together.
constexpr int kRowHeight = 25;

QToolButton* wrapButton(QToolBar* bar, const char* name, const QString& face, int image, const QString& hint,
                        const QString& statusText = {}) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(25, 23);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);  // the focus stays in the editor
    b->setText(face);
    b->setToolTip(hint);
    b->setStatusTip(statusText.isEmpty() ? hint : statusText);
    setImageIndex(b, image);
    bar->addWidget(b);
    return b;
}

QToolBar* formatRow(QWidget* parent, const char* name) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFixedHeight(kRowHeight);
    bar->setIconSize(QSize(16, 16));
    setImages(bar, &formatImages());
    bar->setContentsMargins(0, 0, 0, 0);
    // The style's item margins would leave a 23-pixel button no room in the 25-pixel row.
    bar->layout()->setContentsMargins(2, 1, 2, 1);
    return bar;
}

// Puts a layout on the panel, and a widget can hold only one, so each combo needs a fresh panel of
// its own. The panel is then what goes on the toolbar.
TComboBox* formatCombo(QWidget* panel, const char* name, int width, const QStringList& items, const QString& text,
                       const QString& hint) {
    auto* l = new QHBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    auto* c = new TComboBox(panel);
    c->setObjectName(QLatin1String(name));
    c->setFixedWidth(width);
    c->addItems(items);
    c->setEditText(text);
    c->setFocusPolicy(Qt::ClickFocus);  // Tab skips it
    c->setToolTip(hint);
    c->setStatusTip(hint);
    l->addWidget(c);
    return c;
}

}  // namespace

void TMainForm::buildFormatBar() {
    // Two rows of 25 plus the 2 pixel margins above and below give 54. The layout adds no spacing
    // between the rows, so changed margins or spacing must be matched here.
    Panel15->setFixedHeight(2 * kRowHeight + 4);
    auto* v = new QVBoxLayout(Panel15);
    v->setContentsMargins(0, 2, 0, 2);
    v->setSpacing(0);
    ToolBar3 = formatRow(Panel15, "ToolBar3");
    ToolBar3Row2 = formatRow(Panel15, "ToolBar3Row2");
    v->addWidget(ToolBar3);
    v->addWidget(ToolBar3Row2);
    buildFormatCombos();
    buildFormatButtons();
    connectFormatBar();
}

void TMainForm::buildFormatCombos() {
    Panel16 = new QWidget(ToolBar3);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    ComboBox1 = formatCombo(Panel16, "ComboBox1", 145,
                            {"Arial", "Arial Black", "Arial Narrow", "Comic Sans MS", "Courier", "Courier New",
                             "Fixedsys", "Helvetica", "Impact", "MS Sans Serif", "Symbol", "Times New Roman",
                             "Verdana", "Wingdings"},
                            QStringLiteral("MS Sans Serif"), QStringLiteral("Valitun alueen fontin tyyppi"));
    ToolBar3->addWidget(Panel16);
    ToolBar3->addSeparator();
    Panel17 = new QWidget(ToolBar3);
    Panel17->setObjectName(QStringLiteral("Panel17"));
    ComboBox2 = formatCombo(Panel17, "ComboBox2", 42, {"2", "3", "4", "5", "6", "7"}, QStringLiteral("2"),
                            QStringLiteral("Valitun alueen fontin koko"));
    ToolBar3->addWidget(Panel17);
    ToolBar3->addSeparator();
}

void TMainForm::buildFormatButtons() {
    QToolBar* r1 = ToolBar3;
    ToolButton41 = wrapButton(r1, "ToolButton41", "B", 0, "Valitun tekstin lihavointi");
    ToolButton40 = wrapButton(r1, "ToolButton40", "I", 1, "Valitun tekstin kursivointi", "Valitun alueen kursivointi");
    ToolButton39 = wrapButton(r1, "ToolButton39", "U", 2, "Valitun tekstin alleviivaus");
    ToolButton53 = wrapButton(r1, "ToolButton53", "S", 3, "Valitun tekstin yliviivaus");
    r1->addSeparator();
    ToolButton45 = wrapButton(r1, "ToolButton45", "|<", 4, "Valitun teksitin keskitys vasemmalle",
                              "Valitun tekstin keskitys vasemmalle");
    ToolButton46 = wrapButton(r1, "ToolButton46", "||", 5, "Valitun tekstin keskitys");
    ToolButton47 = wrapButton(r1, "ToolButton47", ">|", 6, "Valitun tekstin keskitys oikealle");
    r1->addSeparator();
    QToolBar* r2 = ToolBar3Row2;
    ToolButton51 = wrapButton(r2, "ToolButton51", "A+", 7, "Suurenna valittu teksti");
    ToolButton52 = wrapButton(r2, "ToolButton52", "A-", 8, "Pienennä valittu teksti");
    r2->addSeparator();
    ToolButton55 = wrapButton(r2, "ToolButton55", "x\u00B2", 9, "Lisää yläindeksi");
    ToolButton56 = wrapButton(r2, "ToolButton56", "x_", 10, "Lisää alaindeksi");
    r2->addSeparator();
    for (QToolButton* b : {ToolButton41, ToolButton40, ToolButton39, ToolButton53}) {
        QFont f = b->font();
        f.setBold(b == ToolButton41);
        f.setItalic(b == ToolButton40);
        f.setUnderline(b == ToolButton39);
        f.setStrikeOut(b == ToolButton53);
        b->setFont(f);
    }
}

void TMainForm::connectFormatBar() {
    // Every widget named here must already exist, so a new button has to be created in
    // buildFormatButtons before it is connected here.
    connectGuarded(ToolButton41, &QToolButton::clicked, this, &TMainForm::ToolButton41Click);
    connectGuarded(ToolButton40, &QToolButton::clicked, this, &TMainForm::ToolButton40Click);
    connectGuarded(ToolButton39, &QToolButton::clicked, this, &TMainForm::ToolButton39Click);
    connectGuarded(ToolButton53, &QToolButton::clicked, this, &TMainForm::ToolButton53Click);
    connectGuarded(ToolButton45, &QToolButton::clicked, this, &TMainForm::ToolButton45Click);
    connectGuarded(ToolButton46, &QToolButton::clicked, this, &TMainForm::ToolButton46Click);
    connectGuarded(ToolButton47, &QToolButton::clicked, this, &TMainForm::ToolButton47Click);
    connectGuarded(ToolButton51, &QToolButton::clicked, this, &TMainForm::ToolButton51Click);
    connectGuarded(ToolButton52, &QToolButton::clicked, this, &TMainForm::ToolButton52Click);
    connectGuarded(ToolButton55, &QToolButton::clicked, this, &TMainForm::ToolButton55Click);
    connectGuarded(ToolButton56, &QToolButton::clicked, this, &TMainForm::ToolButton56Click);
    connectGuarded(ComboBox1, &TComboBox::Click, this, &TMainForm::ComboBox1Click);
    connectGuarded(ComboBox2, &TComboBox::Click, this, &TMainForm::ComboBox2Click);
}

// With a selection the tags go about it and it stays selected; without one the empty pair goes
// in with the caret between the tags.
void TMainForm::WrapSelection(const QString& openTag, const QString& closeTag) {
    // Positions are worked out from the caret, on the footing that setSelText leaves it right
    // after the text it put in.
    MemoText& m = *ColorMemo1;
    const int len = m.selLength();
    const int closeLen = int(closeTag.size());
    if (len == 0) {
        m.setSelText(openTag + closeTag);
        // Stepping back over the closing tag puts the caret between the two: with <B></B> inserted
        // at 10 the caret is at 17, and 17 - 4 gives 13.
        m.setSelStart(m.selStart() - closeLen);
    } else {
        // Dropping the selection first makes the opening tag go in before the text instead of
        // replacing it. The length was saved in len, so the same text can be selected again behind
        // the tag.
        m.setSelLength(0);
        m.setSelText(openTag);
        m.setSelLength(len);
        // The text is written back together with the closing tag, since setSelText replaces
        // whatever is selected.
        m.setSelText(m.selText() + closeTag);
        // For "abc" at 10 and the <B> pair, the caret stands at 20 after the closing tag, and 20 -
        // 3 - 4 = 13 is where "abc" now begins. Start comes before length, as the length counts
        // from it.
        m.setSelStart(m.selStart() - len - closeLen);
        m.setSelLength(len);
    }
    // ColorMemo1Change does not touch this flag, so code that edits the text on the user's behalf
    // has to set it.
    Pages[currentTab()].Modified = true;
}

// These handlers leave the focus alone, because their buttons never take it from the editor.
void TMainForm::ToolButton41Click() { WrapSelection(QStringLiteral("<B>"), QStringLiteral("</B>")); }
void TMainForm::ToolButton40Click() { WrapSelection(QStringLiteral("<I>"), QStringLiteral("</I>")); }
void TMainForm::ToolButton39Click() { WrapSelection(QStringLiteral("<U>"), QStringLiteral("</U>")); }
void TMainForm::ToolButton53Click() { WrapSelection(QStringLiteral("<S>"), QStringLiteral("</S>")); }
void TMainForm::ToolButton45Click() { WrapSelection(QStringLiteral("<P ALIGN=\"left\">"), QStringLiteral("</P>")); }
void TMainForm::ToolButton46Click() { WrapSelection(QStringLiteral("<P ALIGN=\"center\">"), QStringLiteral("</P>")); }
void TMainForm::ToolButton47Click() { WrapSelection(QStringLiteral("<P ALIGN=\"right\">"), QStringLiteral("</P>")); }
void TMainForm::ToolButton51Click() { WrapSelection(QStringLiteral("<BIG>"), QStringLiteral("</BIG>")); }
void TMainForm::ToolButton52Click() { WrapSelection(QStringLiteral("<SMALL>"), QStringLiteral("</SMALL>")); }
void TMainForm::ToolButton55Click() { WrapSelection(QStringLiteral("<SUP>"), QStringLiteral("</SUP>")); }
void TMainForm::ToolButton56Click() { WrapSelection(QStringLiteral("<SUB>"), QStringLiteral("</SUB>")); }

// The tag is built from the combo's text at the moment of the click: Arial gives <FONT
// FACE="Arial">. The closing tag carries no attribute and stays the same for every font.
void TMainForm::ComboBox1Click() {
    WrapSelection(QStringLiteral("<FONT FACE=\"") + ComboBox1->currentText() + QStringLiteral("\">"),
                  QStringLiteral("</FONT>"));
    // Unlike the buttons, the combo takes the focus when clicked, so it is handed back for typing
    // to go on in the editor.
    ColorMemo1->setFocus();
}

void TMainForm::ComboBox2Click() {
    WrapSelection(QStringLiteral("<FONT SIZE=\"") + ComboBox2->currentText() + QStringLiteral("\">"),
                  QStringLiteral("</FONT>"));
    ColorMemo1->setFocus();
}

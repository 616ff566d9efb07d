#include <QFile>
#include <QHBoxLayout>
#include <QPrinter>
#include <QVBoxLayout>

#include "dialogs/taboutbox.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/widgets/textprinter.h"

namespace {

// Blank lines are kept because they space out the help text on screen and on paper. At most the
// first 137 lines are returned; a shorter text comes back whole, since mid stops at the end of the
// list.
QStringList quickHelpLines() {
    QFile f(QStringLiteral(":/text/quickhelp.txt"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::KeepEmptyParts).mid(0, 137);
}

QPushButton* stripButton(QWidget* parent, QHBoxLayout* strip, const QString& name, const QString& caption,
                         const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // The hint may hold a short and a long text with a bar between them. "Tulosta|Tulosta
    // pikaohje" has its bar at 7, so the tooltip is "Tulosta" and the status tip "Tulosta
    // pikaohje". Without a bar, as in "Fontin ominaisuudet", both tips show the whole hint.
    const int sep = int(hint.indexOf(QLatin1Char('|')));
    b->setToolTip(sep < 0 ? hint : hint.left(sep));
    b->setStatusTip(sep < 0 ? hint : hint.mid(sep + 1));
    strip->addWidget(b);
    return b;
}

}  // namespace

void TMainForm::buildPrinting() {
    ToolButton5 = addToolButton(ToolBar1, "ToolButton5", "Tulosta|Tulosta dokumentti", 4);
    ToolButton24 = addToolButton(ToolBar2, "ToolButton24", "Tulosta|Tulosta dokumentti", 5);
    Printer = std::make_unique<QPrinter>();
    Printer->setCollateCopies(true);
    FontDialog2Font = QFont(QStringLiteral("MS Sans Serif"), 8);

    auto* v = new QVBoxLayout(TabSheet7);
    v->setContentsMargins(0, 0, 0, 0);
    auto* strip = new QHBoxLayout;
    SpeedButton6 = stripButton(TabSheet7, strip, "SpeedButton6", "&Fontti", "Fontin ominaisuudet");
    SpeedButton7 = stripButton(TabSheet7, strip, "SpeedButton7", "Taustan &väri", "Taustaväri|Vaihda taustaväriä");
    BitBtn5 = stripButton(TabSheet7, strip, "BitBtn5", "&Tulosta", "Tulosta|Tulosta pikaohje");
    strip->addStretch();
    v->addLayout(strip);
    RichEdit2 = new TMemo(TabSheet7);
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->setReadOnly(true);
    RichEdit2->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
    RichEdit2->viewport()->setCursor(Qt::ArrowCursor);
    RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit2->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    convert::setControlColour(RichEdit2, 0xC0C0C0);
    convert::setControlFontColour(RichEdit2, 0x000000);
    RichEdit2->setLines(quickHelpLines());
    v->addWidget(RichEdit2, 1);

    HelpAboutItem = addMenuItem(Ohje1, "HelpAboutItem", "&Tiedot...");
    HelpAboutItem->setStatusTip(QStringLiteral("Tiedot Tuvaro light ohjelmasta"));
    connectGuarded(HelpAboutItem, &QAction::triggered, this, &TMainForm::HelpAboutItemClick);
    connectGuarded(FilePrintItem, &QAction::triggered, this, &TMainForm::FilePrintItemClick);
    connectGuarded(ToolButton5, &QToolButton::clicked, this, &TMainForm::FilePrintItemClick);
    connectGuarded(ToolButton24, &QToolButton::clicked, this, &TMainForm::FilePrintItemClick);
    connectGuarded(FilePrintSetupItem, &QAction::triggered, this, &TMainForm::FilePrintSetupItemClick);
    connectGuarded(SpeedButton6, &QPushButton::clicked, this, &TMainForm::SpeedButton6Click);
    connectGuarded(SpeedButton7, &QPushButton::clicked, this, &TMainForm::SpeedButton7Click);
    connectGuarded(BitBtn5, &QPushButton::clicked, this, &TMainForm::BitBtn5Click);
}

// Font and text colour come from the editor, also when the quick help is printed, so a font picked
// for RichEdit2 changes only the screen.
void TMainForm::printLines(const QStringList& lines) {
    textprinter::print(*Printer, lines, ColorMemo1->font(), ColorMemo1->palette().color(QPalette::Text));
}

void TMainForm::FilePrintItemClick() {
    Prompt p;
    p.kind = PromptKind::Print;
    p.printer = Printer.get();
    if (prompts().ask(p) != Answer::Ok) return;
    // The copy into RichEdit1 waits for Ok, so a cancelled print leaves that memo, which searching
    // also uses, as it was.
    RichEdit1->setText(ColorMemo1->text());
    printLines(RichEdit1->lines());
}

void TMainForm::FilePrintSetupItemClick() {
    Prompt p;
    p.kind = PromptKind::PrinterSetup;
    p.printer = Printer.get();
    // The answer is not needed: the prompt holds a pointer to the shared Printer, so there is
    // nothing to copy back.
    prompts().ask(p);
}

void TMainForm::SpeedButton6Click() {
    Prompt p;
    p.kind = PromptKind::Font;
    p.font = FontDialog2Font;
    p.colour = quint32(FontDialog2Color);
    if (prompts().ask(p) != Answer::Ok) return;
    FontDialog2Font = p.font;
    FontDialog2Color = qint32(p.colour);
    RichEdit2->setFont(p.font);
    convert::setControlFontColour(RichEdit2, qint32(p.colour));
}

void TMainForm::SpeedButton7Click() {
    Prompt p;
    p.kind = PromptKind::Colour;
    p.colour = ColorDialog3Color;
    if (prompts().ask(p) != Answer::Ok) return;
    ColorDialog3Color = p.colour;
    convert::setControlColour(RichEdit2, qint32(p.colour));
}

void TMainForm::BitBtn5Click() {
    Prompt p;
    p.kind = PromptKind::Print;
    p.printer = Printer.get();
    if (prompts().ask(p) != Answer::Ok) return;
    printLines(RichEdit2->lines());
}

void TMainForm::HelpAboutItemClick() { execModal(AboutBox); }

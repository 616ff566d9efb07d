#include "wizards/ttaulukkovelho.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollArea>
#include <QVBoxLayout>

#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/widgets/fit.h"
#include "platform/widgets/icons.h"
#include "platform/desktop/windowkind.h"

TTaulukkovelho* Taulukkovelho = nullptr;

namespace {

// The top bit marks a system colour index instead of an RGB value, so these must pass through
// convert before use, as spec() does. As qint32 they are negative: 0x80000013 is -2147483629.
constexpr qint32 clInactiveCaptionText = qint32(0x80000013);
constexpr qint32 clGrayText = qint32(0x80000011);

QPushButton* speedButton(QWidget* parent, const QString& name, const QString& hint, const QString& glyph) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    setGlyph(b, glyph);
    b->setFixedWidth(28);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Appends below the last row. An empty QGridLayout already counts one row, so the first call fills
// row 1 and row 0 stays empty. The caption needs no parent here, because the layout gives it one.
void addRow(QGridLayout* g, const QString& caption, QWidget* control) {
    const int row = g->rowCount();
    g->addWidget(new QLabel(caption), row, 0);
    g->addWidget(control, row, 1);
}

}  // namespace

TTaulukkovelho::TTaulukkovelho(QWidget* parent)
    : TForm(QStringLiteral("Taulukkovelho"), QStringLiteral("Taulukon luominen sivulle"), parent) {
    setWindowKind(this, WindowKind::ToolWindow);
    FontDialog1.Font = QFont(QStringLiteral("MS Sans Serif"), 8);
    ColorDialog1.Color = 0x000000;
    ColorDialog2.Color = 0xFFFFFF;
    ColorDialog3.Color = 0xC0C0C0;
    ColorDialog4.Color = clInactiveCaptionText;
    ColorDialog5.Color = clGrayText;
    auto* v = new QVBoxLayout(this);
    QWidget* strip = buildBottomStrip();  // first in the tab order
    auto* groups = new QWidget(this);
    auto* column = new QVBoxLayout(groups);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildSizeGroup());
    column->addWidget(buildLookGroup());
    column->addWidget(buildContentGroup());
    QScrollArea* body = fit::scrollingBody(groups);
    v->addWidget(body);
    v->addWidget(strip);
    setTabOrder(Seuraava, Button1);
    connectHandlers();
    colourPreview();
    fit::setFixedSizeInWorkArea(this, body);
}

QWidget* TTaulukkovelho::buildSizeGroup() {
    auto* box = new QGroupBox(QStringLiteral("Taulukon koko"), this);
    auto* g = new QGridLayout(box);
    // The 2 by 2 start must agree with the value 2 of both scroll bars and the "2" in Label3 and
    // Label4, as spec() counts the cells of this grid.
    StringGrid1 = new QTableWidget(2, 2, box);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(12);
    StringGrid1->verticalHeader()->setDefaultSectionSize(8);
    // The style's own minimum could otherwise keep the sections larger than the 12 by 8 pixels set
    // above.
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Leaves room for the largest table without scrolling: 20 columns of 12 pixels take 240 of
    // 260, and 30 rows of 8 take 240 of 250.
    StringGrid1->setFixedSize(260, 250);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, box);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // Starting at 1 keeps at least one column in the table. ScrollBar2 does the same for rows.
    ScrollBar1->setRange(1, 20);
    ScrollBar1->setValue(2);
    ScrollBar1->setToolTip(QStringLiteral("Muuta tauluko horisontaalista kokoa"));
    ScrollBar2 = new QScrollBar(Qt::Vertical, box);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    ScrollBar2->setRange(1, 30);
    ScrollBar2->setValue(2);
    ScrollBar2->setToolTip(QStringLiteral("Muuta taulukon vertikaalista kokoa"));
    Label3 = label(box, QStringLiteral("Label3"), QStringLiteral("2"));
    Label4 = label(box, QStringLiteral("Label4"), QStringLiteral("2"));
    g->addWidget(StringGrid1, 0, 0);
    g->addWidget(ScrollBar2, 0, 1);
    g->addWidget(ScrollBar1, 1, 0);
    auto* counts = new QHBoxLayout;
    counts->addWidget(new QLabel(QStringLiteral("X :")));
    counts->addWidget(Label3);
    counts->addWidget(new QLabel(QStringLiteral("Y :")));
    counts->addWidget(Label4);
    counts->addStretch();
    g->addLayout(counts, 2, 0, 1, 2);
    return box;
}

QWidget* TTaulukkovelho::buildLookGroup() {
    auto* box = new QGroupBox(QStringLiteral("Taulukon ulkoasu"), this);
    auto* g = new QGridLayout(box);
    const struct {
        QPushButton*& button;
        const char* name;
        const char* hint;
        const char* glyph;
        const char* caption;
    } rows[] = {
        {SpeedButton6, "SpeedButton6", "Taulukon fontin ominaisuudet", "preferences-desktop-font", "Fontin ominaisuudet"},
        {SpeedButton4, "SpeedButton4", "Määritä väri", "format-text-color", "Fontin väri"},
        {SpeedButton7, "SpeedButton7", "Määritä väri", "format-fill-color", "Taulukon taustan väri"},
        {SpeedButton1, "SpeedButton1", "Määritä väri", "format-stroke-color", "Taulukon reunan väri  (keskiosa)"},
        {SpeedButton2, "SpeedButton2", "Määritä väri", "format-stroke-color", "Taulukon reunan väri  (vaalea reuna)"},
        {SpeedButton3, "SpeedButton3", "Määritä väri", "format-stroke-color", "Taulukon reunan väri  (tumma reuna)"},
    };
    for (const auto& r : rows) {
        r.button = speedButton(box, QLatin1String(r.name), QString::fromUtf8(r.hint), QLatin1String(r.glyph));
        addRow(g, QString::fromUtf8(r.caption), r.button);
    }

    auto* width = new QHBoxLayout;
    UpDown1 = new TUpDown(Qt::Horizontal, box);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setToolTip(QStringLiteral("Muuta taulukon reunan paksuutta"));
    UpDown1->setRange(0, 5);
    UpDown1->setPosition(1);
    Label8 = label(box, QStringLiteral("Label8"), QStringLiteral("1"));
    width->addWidget(UpDown1);
    width->addWidget(Label8);
    const int row = g->rowCount();
    g->addWidget(new QLabel(QStringLiteral("Taulukon reunan paksuus:")), row, 0);
    g->addLayout(width, row, 1);

    auto* align = new QHBoxLayout;
    ToolButton1 = new QToolButton(box);
    ToolButton2 = new QToolButton(box);
    ToolButton3 = new QToolButton(box);
    const QStringList names{"ToolButton1", "ToolButton2", "ToolButton3"};
    const QStringList faces{"|<", "><", ">|"};
    const QStringList glyphs{"format-justify-left", "format-justify-center", "format-justify-right"};
    QToolButton* buttons[] = {ToolButton1, ToolButton2, ToolButton3};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setObjectName(names[i]);
        buttons[i]->setText(faces[i]);
        setGlyph(buttons[i], glyphs[i]);
        buttons[i]->setToolTip(QStringLiteral("Tekstin keskitys"));
        align->addWidget(buttons[i]);
    }
    Label10 = label(box, QStringLiteral("Label10"), QStringLiteral("Keskelle"));
    align->addWidget(Label10);
    g->addWidget(new QLabel(QStringLiteral("Keskitys:")), row + 1, 0);
    g->addLayout(align, row + 1, 1);
    return box;
}

QWidget* TTaulukkovelho::buildContentGroup() {
    auto* box = new QGroupBox(QStringLiteral("Taulukon sisältö"), this);
    auto* g = new QGridLayout(box);
    Edit1 = new TEdit(QStringLiteral("Tuvaro light taulukko"), box);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("Taulukon otsikko"));
    Edit2 = new TEdit(QStringLiteral("Solu"), box);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setToolTip(QStringLiteral("Solujen teksti"));
    CheckBox1 = new QCheckBox(QStringLiteral("Lisää soluun numero"), box);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    addRow(g, QStringLiteral("Otsikko"), Edit1);
    addRow(g, QStringLiteral("Teksti"), Edit2);
    // Takes the next free row and spans both columns, as the check box carries its own caption.
    g->addWidget(CheckBox1, g->rowCount(), 0, 1, 2);
    return box;
}

QWidget* TTaulukkovelho::buildBottomStrip() {
    auto* strip = new QWidget(this);
    auto* h = new QHBoxLayout(strip);
    h->addStretch();
    Seuraava = new QPushButton(QStringLiteral("&Rakenna taulukko"), strip);
    Seuraava->setObjectName(QStringLiteral("Seuraava"));
    Seuraava->setToolTip(QStringLiteral("Rakenna taulukko"));
    Button1 = new QPushButton(QStringLiteral("&Sulje"), strip);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Sulje"));
    // Stands to the left of Seuraava but is created after it, so Tab still reaches Seuraava first.
    h->addWidget(Button1);
    h->addWidget(Seuraava);
    return strip;
}

// The handlers take no arguments. Each reads the current value from its widget, so a new control
// needs its pointer set before it is connected here.
void TTaulukkovelho::connectHandlers() {
    connectGuarded(ScrollBar1, &QScrollBar::valueChanged, this, &TTaulukkovelho::ScrollBar1Change);
    connectGuarded(ScrollBar2, &QScrollBar::valueChanged, this, &TTaulukkovelho::ScrollBar2Change);
    connectGuarded(UpDown1, &TUpDown::Click, this, &TTaulukkovelho::UpDown1Click);
    connectGuarded(ToolButton1, &QToolButton::clicked, this, &TTaulukkovelho::ToolButton1Click);
    connectGuarded(ToolButton2, &QToolButton::clicked, this, &TTaulukkovelho::ToolButton2Click);
    connectGuarded(ToolButton3, &QToolButton::clicked, this, &TTaulukkovelho::ToolButton3Click);
    connectGuarded(SpeedButton6, &QPushButton::clicked, this, &TTaulukkovelho::SpeedButton6Click);
    connectGuarded(SpeedButton4, &QPushButton::clicked, this, &TTaulukkovelho::SpeedButton4Click);
    connectGuarded(SpeedButton7, &QPushButton::clicked, this, &TTaulukkovelho::SpeedButton7Click);
    connectGuarded(SpeedButton1, &QPushButton::clicked, this, &TTaulukkovelho::SpeedButton1Click);
    connectGuarded(SpeedButton2, &QPushButton::clicked, this, &TTaulukkovelho::SpeedButton2Click);
    connectGuarded(SpeedButton3, &QPushButton::clicked, this, &TTaulukkovelho::SpeedButton3Click);
    connectGuarded(Button1, &QPushButton::clicked, this, &TTaulukkovelho::Button1Click);
    connectGuarded(Seuraava, &QPushButton::clicked, this, &TTaulukkovelho::SeuraavaClick);
}

// The horizontal bar sets the columns, the vertical one the rows. Resizing the grid also changes
// what spec() reports, while Label3 is only for display.
void TTaulukkovelho::ScrollBar1Change() {
    StringGrid1->setColumnCount(ScrollBar1->value());
    Label3->setText(QString::number(ScrollBar1->value()));
}

void TTaulukkovelho::ScrollBar2Change() {
    StringGrid1->setRowCount(ScrollBar2->value());
    Label4->setText(QString::number(ScrollBar2->value()));
}

// Updates the label that spec() reads, then redraws because a change to or from 0 switches the
// grid lines.
void TTaulukkovelho::UpDown1Click() {
    Label8->setText(QString::number(UpDown1->position()));
    colourPreview();
}

// These three texts double as keys: spec() compares them letter by letter, so a changed wording
// must be changed there too.
void TTaulukkovelho::ToolButton1Click() { Label10->setText(QStringLiteral("Vasemmalle")); }
void TTaulukkovelho::ToolButton2Click() { Label10->setText(QStringLiteral("Keskelle")); }
void TTaulukkovelho::ToolButton3Click() { Label10->setText(QStringLiteral("Oikealle")); }
// The result can be ignored, because spec() reads the dialog's font when the table is built.
void TTaulukkovelho::SpeedButton6Click() { FontDialog1.Execute(); }
// Button and dialog numbers differ: SpeedButton4 opens ColorDialog1, 7 opens 2, 1 opens 3, 2 opens
// 4 and 3 opens 5.
void TTaulukkovelho::SpeedButton4Click() { ColorDialog1.Execute(); }
void TTaulukkovelho::SpeedButton1Click() { ColorDialog3.Execute(); }
void TTaulukkovelho::SpeedButton2Click() { ColorDialog4.Execute(); }
void TTaulukkovelho::SpeedButton3Click() { ColorDialog5.Execute(); }

void TTaulukkovelho::SpeedButton7Click() {
    // Only the background colour appears in the preview, so this is the one colour handler that
    // redraws, and only after the dialog was accepted.
    if (ColorDialog2.Execute()) colourPreview();
}

// The preview grid shows the background colour and the border width as its line width.
void TTaulukkovelho::colourPreview() {
    // name() gives the colour in the "#rrggbb" form that style sheets accept, so the default
    // 0xFFFFFF becomes "#ffffff".
    StringGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: %1; gridline-color: black; }")
                                   .arg(convert::toQColor(ColorDialog2.Color).name()));
    // Widths 1 to 5 look alike in the preview; only 0 removes the lines.
    StringGrid1->setShowGrid(UpDown1->position() > 0);
}

TableSpec TTaulukkovelho::spec() const {
    TableSpec s;
    s.columns = StringGrid1->columnCount();
    s.rows = StringGrid1->rowCount();
    s.border = Label8->text();
    const QString a = Label10->text();
    s.align = a == "Vasemmalle" ? "left" : a == "Keskelle" ? "center" : a == "Oikealle" ? "right" : "";
    s.face = FontDialog1.Font.family();
    s.fontPoints = FontDialog1.Font.pointSize();
    s.fontColour = convert::colorToRGB(ColorDialog1.Color);
    s.background = convert::colorToRGB(ColorDialog2.Color);
    s.borderColour = convert::colorToRGB(ColorDialog3.Color);
    s.borderLight = convert::colorToRGB(ColorDialog4.Color);
    s.borderDark = convert::colorToRGB(ColorDialog5.Color);
    s.title = Edit1->text();
    s.cellText = Edit2->text();
    s.numberCells = CheckBox1->isChecked();
    return s;
}

void TTaulukkovelho::Button1Click() { hide(); }

void TTaulukkovelho::SeuraavaClick() {
    const QString table = buildTable(spec());
    TColorMemo* editor = MainForm->ColorMemo1;
    MainForm->InsertDialogText(editor->selStart(), 0, table);
    editor->setSelStart(editor->selStart() - 20);  // at the end of the last row
    hide();
}

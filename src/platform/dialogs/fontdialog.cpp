#include "platform/dialogs/fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/text/convert.h"

namespace {

// Texts Qt's own font dialog has, so its Finnish translation serves ours too.
QString qtText(const char* context, const char* text) { return QCoreApplication::translate(context, text); }


QIcon swatch(quint32 rgb) {
    QPixmap pm(24, 12);
    pm.fill(convert::toQColor(qint32(rgb)));
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return QIcon(pm);
}

enum StyleIndex { Regular, Bold, Italic, BoldItalic };

QComboBox* combo(QWidget* parent, const char* name, bool editable) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

}  // namespace

const QList<FontColourDialog::BasicColour>& FontColourDialog::basicColours() {
    static const QList<BasicColour> colors{
        {"Musta", 0x000000},      {"Viininpunainen", 0x000080}, {"Vihreä", 0x008000},  {"Oliivi", 0x008080},
        {"Laivastonsininen", 0x800000}, {"Violetti", 0x800080}, {"Sinivihreä", 0x808000}, {"Harmaa", 0x808080},
        {"Hopea", 0xC0C0C0},      {"Punainen", 0x0000FF},       {"Limetti", 0x00FF00}, {"Keltainen", 0x00FFFF},
        {"Sininen", 0xFF0000},    {"Fuksia", 0xFF00FF},         {"Vedensininen", 0xFFFF00}, {"Valkoinen", 0xFFFFFF}};
    return colors;
}

FontColourDialog::FontColourDialog(const QFont& font, qint32 color, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(qtText("QFontDialog", "Select Font"));
    auto* grid = new QGridLayout(this);
    Family = combo(this, "Family", true);
    Family->addItems(QFontDatabase::families());
    Family->setEditText(font.family());
    Style = combo(this, "Style", false);
    Style->addItems({qtText("QFontDatabase", "Normal"), qtText("QFontDatabase", "Bold"),
                     qtText("QFontDatabase", "Italic"), qtText("QFontDatabase", "Bold Italic")});
    Style->setCurrentIndex((font.bold() ? Bold : Regular) + (font.italic() ? Italic : Regular));
    Size = combo(this, "Size", true);
    for (int s : QFontDatabase::standardSizes()) Size->addItem(QString::number(s));
    Size->setValidator(new QIntValidator(1, 512, Size));
    Size->setEditText(QString::number(font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF())));
    const QStringList captions{qtText("QFontDialog", "&Font"), qtText("QFontDialog", "Font st&yle"),
                               qtText("QFontDialog", "&Size")};
    const QList<QComboBox*> boxes{Family, Style, Size};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(captions[i], this);
        l->setBuddy(boxes[i]);
        grid->addWidget(l, 0, i);
        grid->addWidget(boxes[i], 1, i);
    }
    auto* effects = new QGroupBox(qtText("QFontDialog", "Effects"), this);
    auto* ev = new QGridLayout(effects);
    StrikeOut = new QCheckBox(qtText("QFontDialog", "Stri&keout"), effects);
    StrikeOut->setObjectName(QStringLiteral("StrikeOut"));
    StrikeOut->setChecked(font.strikeOut());
    Underline = new QCheckBox(qtText("QFontDialog", "&Underline"), effects);
    Underline->setObjectName(QStringLiteral("Underline"));
    Underline->setChecked(font.underline());
    Color = combo(effects, "Color", false);
    fillColours(convert::colorToRGB(color));
    auto* colourLabel = new QLabel(QStringLiteral("&Väri:"), effects);
    colourLabel->setBuddy(Color);
    ev->addWidget(StrikeOut, 0, 0, 1, 2);
    ev->addWidget(Underline, 1, 0, 1, 2);
    ev->addWidget(colourLabel, 2, 0);
    ev->addWidget(Color, 2, 1);
    grid->addWidget(effects, 2, 0);
    auto* sampleBox = new QGroupBox(qtText("QFontDialog", "Sample"), this);
    Sample = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->setAlignment(Qt::AlignCenter);
    Sample->setMinimumSize(160, 60);
    (new QVBoxLayout(sampleBox))->addWidget(Sample);
    grid->addWidget(sampleBox, 2, 1, 1, 2);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(Buttons, 3, 0, 1, 3);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QComboBox* c : {Family, Style, Size, Color}) connect(c, &QComboBox::currentTextChanged, this, &FontColourDialog::showSample);
    for (QCheckBox* c : {StrikeOut, Underline}) connect(c, &QCheckBox::toggled, this, &FontColourDialog::showSample);
    showSample();
}

// The 16 colours, and the given one after them when it is none of those; the given one is chosen.
void FontColourDialog::fillColours(quint32 given) {
    for (const BasicColour& c : basicColours()) Color->addItem(swatch(c.rgb), QString::fromUtf8(c.name), c.rgb);
    int index = Color->findData(given);
    if (index < 0) {
        Color->addItem(swatch(given), QStringLiteral("Mukautettu"), given);
        index = Color->count() - 1;
    }
    Color->setCurrentIndex(index);
}

QFont FontColourDialog::selectedFont() const {
    QFont f(Family->currentText().trimmed());
    const int points = Size->currentText().toInt();
    if (points > 0) f.setPointSize(points);
    const int style = Style->currentIndex();
    f.setBold(style == Bold || style == BoldItalic);
    f.setItalic(style == Italic || style == BoldItalic);
    f.setUnderline(Underline->isChecked());
    f.setStrikeOut(StrikeOut->isChecked());
    return f;
}

quint32 FontColourDialog::selectedColour() const { return Color->currentData().toUInt(); }

void FontColourDialog::showSample() {
    Sample->setFont(selectedFont());
    QPalette pal = Sample->palette();
    pal.setColor(QPalette::WindowText, convert::toQColor(qint32(selectedColour())));
    Sample->setPalette(pal);
}

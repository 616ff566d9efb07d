#include "settings/tasetukset.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/editor/colormemo.h"
#include "platform/widgets/enhpanel.h"
#include "platform/text/errors.h"
#include "platform/widgets/icons.h"
#include "platform/desktop/windowkind.h"

// The constructor does not assign this, so code that runs during construction must use its own
// this pointer.
TAsetukset* Asetukset = nullptr;

namespace {

// Hands back the pointer with its own type, so a control can be created, named and stored in its
// member in one expression.
template <typename T>
T* named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QToolButton* speedButton(QWidget* parent, const QString& name, const QString& hint, const char* glyph) {
    auto* b = named(new QToolButton(parent), name);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    setGlyph(b, QLatin1String(glyph));
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QLabel(caption, parent), name);
}

}  // namespace

TAsetukset::TAsetukset(QWidget* parent) : TForm(QStringLiteral("Asetukset"), QStringLiteral("Asetukset"), parent) {
    setWindowKind(this, WindowKind::ToolWindow);
    resize(497, 315);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = named(new TPageControl(this), QStringLiteral("PageControl1"));
    TabSheet1 = named(new QWidget(PageControl1), QStringLiteral("TabSheet1"));
    TabSheet2 = named(new QWidget(PageControl1), QStringLiteral("TabSheet2"));
    TabSheet3 = named(new QWidget(PageControl1), QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Yleiset"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Värikoodaus"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Tuvaro_dat.dat"));
    EnhPanel1 = named(new TEnhPanel(this), QStringLiteral("EnhPanel1"));
    auto* strip = new QHBoxLayout(EnhPanel1);
    BitBtn1 = named(new QPushButton(QStringLiteral("Sulje"), EnhPanel1), QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Sulje"));
    strip->addStretch(1);
    strip->addWidget(BitBtn1);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(EnhPanel1);
    buildGeneralPage();
    buildColourPage();
    buildFilePage();
    SettingsPath = settingsfile::path();
    connectHandlers();
    FormCreate();
}

void TAsetukset::buildGeneralPage() {
    auto* g = new QGridLayout(TabSheet1);
    auto addSwitch = [&](int row, QToolButton*& b, const char* name, const char* hint, QLabel*& l, const char* lname,
                         const char* caption, const char* glyph) {
        b = speedButton(TabSheet1, QString::fromLatin1(name), QString::fromUtf8(hint), glyph);
        l = label(TabSheet1, QString::fromLatin1(lname), QString::fromUtf8(caption));
        g->addWidget(b, row, 0);
        g->addWidget(l, row, 1);
    };
    addSwitch(0, SpeedButton1, "SpeedButton1", "Työkalupalkki päällä/pois", Label1, "Label1", "Työkalupalkki",
              "configure-toolbars");
    addSwitch(1, SpeedButton12, "SpeedButton12", "Tagipalkki päällä/pois", Label14, "Label14", "Tagipalkki päällä/pois",
              "tag");
    addSwitch(2, SpeedButton2, "SpeedButton2", "Tiedostonhallinta päällä/pois", Label2, "Label2",
              "Tiedostonhallinta päällä/pois", "system-file-manager");
    addSwitch(3, SpeedButton3, "SpeedButton3", "Tagipaneli päällä/pois", Label3, "Label3", "Tagipaneli päällä/pois",
              "view-list-tree");
    addSwitch(4, SpeedButton5, "SpeedButton5", "Tilapaneli päällä/pois", Label5, "Label5", "Tilapaneli päällä/pois",
              "show-menu");
    addSwitch(5, SpeedButton11, "SpeedButton11", "Esikatselu päällä/pois", Label13, "Label13",
              "Esikatselu avattaessa päällä/pois", "document-preview");
    addSwitch(6, SpeedButton4, "SpeedButton4", "Projekti-ikkuna päällä/pois", Label4, "Label4",
              "Projekti-ikkuna päällä/pois", "project-development");
    addSwitch(7, SpeedButton8, "SpeedButton8", "Alkuruutu päällä/pois", Label6, "Label6", "Alkuruutu päällä/pois",
              "view-presentation");
    addSwitch(8, SpeedButton6, "SpeedButton6", "Muuta fontin ominaisuuksia", Label7, "Label7", "Fontin ominaisuudet",
              "preferences-desktop-font");
    addSwitch(9, SpeedButton7, "SpeedButton7", "Muistion taustan väri", Label8, "Label8", "Muistion väri",
              "format-fill-color");

    Label9 = label(TabSheet1, QStringLiteral("Label9"), QStringLiteral("Selain 1:"));
    Edit1 = named(new TEdit(TabSheet1), QStringLiteral("Edit1"));
    Edit1->holdPaths();
    SpeedButton9 = speedButton(TabSheet1, QStringLiteral("SpeedButton9"), QStringLiteral("Etsi selaimen 1 polku"),
                               "document-open-folder");
    Label11 = label(TabSheet1, QStringLiteral("Label11"), QStringLiteral("Nimi:"));
    Edit3 = named(new TEdit(QStringLiteral("Selain1"), TabSheet1), QStringLiteral("Edit3"));
    Edit3->setToolTip(QStringLiteral("Kirjoita selaimen 1 nimi"));
    Label10 = label(TabSheet1, QStringLiteral("Label10"), QStringLiteral("Selain 2:"));
    Edit2 = named(new TEdit(TabSheet1), QStringLiteral("Edit2"));
    Edit2->holdPaths();
    SpeedButton10 = speedButton(TabSheet1, QStringLiteral("SpeedButton10"), QStringLiteral("Etsi selaimen 2 polku"),
                                "document-open-folder");
    Label12 = label(TabSheet1, QStringLiteral("Label12"), QStringLiteral("Nimi:"));
    Edit4 = named(new TEdit(QStringLiteral("Selain2"), TabSheet1), QStringLiteral("Edit4"));
    Edit4->setToolTip(QStringLiteral("Kirjoita selaimen 2 nimi"));
    int row = 0;
    for (QWidget* w : {static_cast<QWidget*>(Label9), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(SpeedButton9),
                       static_cast<QWidget*>(Label11), static_cast<QWidget*>(Edit3)})
        g->addWidget(w, row++, 2);
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(SpeedButton10),
                       static_cast<QWidget*>(Label12), static_cast<QWidget*>(Edit4)})
        g->addWidget(w, row++, 2);
    Edit5 = named(new TEdit(TabSheet1), QStringLiteral("Edit5"));
    Edit5->hide();
    OpenDialog1.kind = PromptKind::OpenFile;
    OpenDialog1.filters = {{QStringLiteral("Ohjelmatiedostot"), QStringLiteral("*")}};
}

void TAsetukset::buildFilePage() {
    auto* v = new QVBoxLayout(TabSheet3);
    Memo1 = named(new TMemo(TabSheet3), QStringLiteral("Memo1"));
    Memo1->setAnsiOnly(false);  // the lines hold paths, which keep every character
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setToolTip(QStringLiteral(
        "HUOM! Tuvaro.dat - tiedoston muokkaaminen saattaa aiheuttaa virheita ohjelman toiminnassa!"));
    Memo2 = named(new TMemo(TabSheet3), QStringLiteral("Memo2"));
    Memo2->hide();
    Memo2->setLines(settingsfile::defaults());
    BitBtn5 = named(new QPushButton(QStringLiteral("Palauta"), TabSheet3), QStringLiteral("BitBtn5"));
    BitBtn5->setToolTip(QStringLiteral("Palauta alkuperäiset asetukset"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Avaa"), TabSheet3), QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Avaa levylle talletettu Tuvaro_data.dat - tiedosto"));
    BitBtn3 = named(new QPushButton(QStringLiteral("Tallenna"), TabSheet3), QStringLiteral("BitBtn3"));
    BitBtn3->setToolTip(QStringLiteral("Talleta nykyiset asetukset Tuvaro_data.dat - tiedostoon"));
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(BitBtn5);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    v->addWidget(Memo1, 1);
    v->addWidget(Memo2);
    v->addLayout(buttons);
}

void TAsetukset::connectHandlers() {
    connectGuarded(BitBtn1, &QPushButton::clicked, this, &TAsetukset::BitBtn1Click);
    connectGuarded(BitBtn2, &QPushButton::clicked, this, &TAsetukset::BitBtn2Click);
    connectGuarded(BitBtn3, &QPushButton::clicked, this, &TAsetukset::BitBtn3Click);
    connectGuarded(BitBtn5, &QPushButton::clicked, this, &TAsetukset::BitBtn5Click);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TAsetukset::SpeedButton1Click);
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, &TAsetukset::SpeedButton2Click);
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, &TAsetukset::SpeedButton3Click);
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, &TAsetukset::SpeedButton4Click);
    connectGuarded(SpeedButton12, &QToolButton::clicked, this, &TAsetukset::SpeedButton12Click);
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, &TAsetukset::SpeedButton5Click);
    connectGuarded(SpeedButton11, &QToolButton::clicked, this, &TAsetukset::SpeedButton11Click);
    connectGuarded(SpeedButton8, &QToolButton::clicked, this, &TAsetukset::SpeedButton8Click);
    connectGuarded(SpeedButton6, &QToolButton::clicked, this, &TAsetukset::SpeedButton6Click);
    connectGuarded(SpeedButton7, &QToolButton::clicked, this, &TAsetukset::SpeedButton7Click);
    connectGuarded(SpeedButton9, &QToolButton::clicked, this, &TAsetukset::SpeedButton9Click);
    connectGuarded(SpeedButton10, &QToolButton::clicked, this, &TAsetukset::SpeedButton10Click);
    // textChanged fires for setText as well as for typing, so code that puts a new name into the
    // edit also runs the handler. The clicked signals above come only from a button being clicked.
    connectGuarded(Edit3, &QLineEdit::textChanged, this, &TAsetukset::Edit3Change);
    connectGuarded(Edit4, &QLineEdit::textChanged, this, &TAsetukset::Edit4Change);
}

// The load waits for the message loop, so that every window exists and the main window is shown.
void TAsetukset::FormCreate() {
    // The first load uses the handler of the "Avaa" button, so loading at start and loading by
    // hand take the same path.
    postCall(this, [this] { BitBtn2Click(); });
}

void TAsetukset::BitBtn1Click() {
    // The window is hidden, not destroyed, so its controls and Memo1 keep their contents. Going
    // back to page 0 makes the next showing start at "Yleiset".
    hide();
    PageControl1->setActivePageIndex(0);
}

// Gives a copy of the list; changes to it reach Memo1 only through setSettingsLines.
SettingsLines TAsetukset::settingsLines() const { return SettingsLines(Memo1->lines()); }

// Replaces the text only: m_loaded stays as it was and no line is applied to the windows from
// here.
void TAsetukset::setSettingsLines(const SettingsLines& lines) { Memo1->setLines(lines.lines()); }

void TAsetukset::setLiveLine(int i, const QString& text) {
    SettingsLines s = settingsLines();
    // setLine would ignore a bad index anyway, but returning here saves rewriting Memo1 with the
    // same text. With 477 lines, index 476 is the last that changes anything.
    if (i < 0 || i >= s.count()) return;
    s.setLine(i, text);
    setSettingsLines(s);
}

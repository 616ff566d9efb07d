#include "wizards/tsivuvelho_sivu4.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text/errors.h"
#include "platform/widgets/icons.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/wizardframe.h"

// The constructor does not assign this pointer. Its creator has to, before a neighbouring page
// navigates here or readChoices reads through it.
TSivuvelho_sivu4* Sivuvelho_sivu4 = nullptr;

namespace {

constexpr int kTextWidth = 150;

QList<FileFilter> pictureFilters() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return {{QStringLiteral("Kaikki"), patterns.join(QLatin1Char(';'))}};
}

QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& text, const QString& hint,
                           const QString& glyph) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    setGlyph(b, glyph);
    return b;
}

QLabel* preview(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFixedSize(87, 63);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setScaledContents(true);
    // The page keeps the preview's place, so a chosen picture moves nothing.
    QSizePolicy keep = l->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    l->setSizePolicy(keep);
    l->hide();
    return l;
}

void addPictureColumn(QGridLayout* grid, int column, QLabel* caption, QLabel* image, const QList<QToolButton*>& buttons) {
    auto* row = new QHBoxLayout;
    for (QToolButton* b : buttons) row->addWidget(b);
    row->addStretch();
    grid->addWidget(caption, 0, column);
    grid->addWidget(image, 1, column);
    grid->addLayout(row, 2, column);
}

// Shows the chosen picture; one the platform cannot load is reported, its name stays chosen.
void choosePicture(Prompt& dialog, QLabel* image) {
    // Any answer but Ok leaves the preview as it was.
    if (prompts().ask(dialog) != Answer::Ok) return;
    // Comes before the load check, so after a failed load the label is visible with its earlier
    // pixmap, or empty if it never had one.
    image->show();
    const QImage picture(dialog.fileName);
    if (picture.isNull()) throw EError(QStringLiteral("Cannot load the picture \"%1\".").arg(dialog.fileName));
    image->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace

TSivuvelho_sivu4::TSivuvelho_sivu4(QWidget* parent)
    : TForm(QStringLiteral("Sivuvelho_sivu4"), QStringLiteral("Ohjattu sivun luominen: Kuvat & teksti"), parent) {
    const WizardFrame f = buildWizardFrame(
        this, QStringLiteral("Valitse sopiva alkukuva ja/tai taustakuva sivullesi. Voit myös lisätä sivulle otsikon "
                             "kirjoittamalla sen sivun alaosassa olevaan kenttään. Otsikon alle voit kirjoittaa "
                             "tekstiä joka tulee otsikon alle edellisessä osiossa asettamillasi asetuksilla."));
    for (Prompt* p : {&OpenPictureDialog1, &OpenPictureDialog2}) {
        p->kind = PromptKind::OpenPicture;
        p->filters = pictureFilters();
    }
    auto* h = new QHBoxLayout(f.area);
    h->addWidget(buildPictures(f.area));
    h->addWidget(buildTexts(f.area), 1);

    Button3 = f.left;
    Button2 = f.middle;
    Button1 = f.right;
    fitWizardFrame(this);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TSivuvelho_sivu4::SpeedButton1Click);
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, &TSivuvelho_sivu4::SpeedButton2Click);
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, &TSivuvelho_sivu4::SpeedButton3Click);
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, &TSivuvelho_sivu4::SpeedButton4Click);
    connectGuarded(Button3, &QPushButton::clicked, this, &TSivuvelho_sivu4::Button3Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &TSivuvelho_sivu4::Button2Click);
    connectGuarded(Button1, &QPushButton::clicked, this, &TSivuvelho_sivu4::Button1Click);
}

QWidget* TSivuvelho_sivu4::buildPictures(QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Kuvat"), parent);
    auto* grid = new QGridLayout(box);
    SpeedButton1 = pictureButton(box, QStringLiteral("SpeedButton1"), QStringLiteral("..."),
                                 QStringLiteral("Valitse kuva dokumentin alkuun"), QStringLiteral("insert-image"));
    SpeedButton3 = pictureButton(box, QStringLiteral("SpeedButton3"), QStringLiteral("X"),
                                 QStringLiteral("Poista alkukuva"), QStringLiteral("edit-delete"));
    SpeedButton2 = pictureButton(box, QStringLiteral("SpeedButton2"), QStringLiteral("..."),
                                 QStringLiteral("Lisää kuva dokumentin taustalle"), QStringLiteral("insert-image"));
    SpeedButton4 = pictureButton(box, QStringLiteral("SpeedButton4"), QStringLiteral("X"),
                                 QStringLiteral("Poista taustakuva"), QStringLiteral("edit-delete"));
    Image1 = preview(box, QStringLiteral("Image1"));
    Image2 = preview(box, QStringLiteral("Image2"));
    // Each picture in its own column, its buttons under it: the texts beside get the room.
    addPictureColumn(grid, 0, new QLabel(QStringLiteral("Alkukuva:"), box), Image1, {SpeedButton1, SpeedButton3});
    addPictureColumn(grid, 1, new QLabel(QStringLiteral("Taustakuva:"), box), Image2, {SpeedButton2, SpeedButton4});
    grid->setRowStretch(3, 1);
    return box;
}

QWidget* TSivuvelho_sivu4::buildTexts(QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Tekstit"), parent);
    auto* grid = new QGridLayout(box);
    Edit1 = new TEdit(box);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("Kirjoita otsikko"));
    ComboBox1 = new QComboBox(box);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->lineEdit()->setValidator(new AnsiValidator(ComboBox1));
    ComboBox1->setToolTip(QStringLiteral("Valitse otsikon koko"));
    ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    ComboBox1->setCurrentIndex(1);
    Memo2 = new TMemo(box);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setToolTip(QStringLiteral("Kirjoita dokumenttiin tekstiä"));
    grid->addWidget(new QLabel(QStringLiteral("Otsikko:"), box), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Otsikon koko:"), box), 1, 0);
    grid->addWidget(ComboBox1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Teksti:"), box), 2, 0, Qt::AlignTop);
    grid->addWidget(Memo2, 2, 1);
    // Room for a heading and a few lines of text; the page grows where the fonts need more.
    Edit1->setMinimumWidth(kTextWidth);
    Memo2->setMinimumSize(kTextWidth, 80);
    return box;
}

// Each button passes its own dialog and preview. The file name kept in OpenPictureDialog1 later
// becomes startPicture, and the one in OpenPictureDialog2 becomes backgroundPicture.
void TSivuvelho_sivu4::SpeedButton1Click() { choosePicture(OpenPictureDialog1, Image1); }
void TSivuvelho_sivu4::SpeedButton2Click() { choosePicture(OpenPictureDialog2, Image2); }
// Removing hides the preview only: the chosen name still goes into the pages.
void TSivuvelho_sivu4::SpeedButton3Click() { Image1->hide(); }
void TSivuvelho_sivu4::SpeedButton4Click() { Image2->hide(); }

// This page closes before its neighbour is shown, so the two are not on screen together.
void TSivuvelho_sivu4::Button3Click() {
    close();
    showCentred(Sivuvelho_sivu3);
}

void TSivuvelho_sivu4::Button2Click() {
    close();
    showCentred(Sivuvelho_sivu5);
}

// Ends the wizard by closing page one as well as this page.
void TSivuvelho_sivu4::Button1Click() {
    close();
    Sivuvelho_sivu1->close();
}

#include "wizards/tsivuvelho_sivu5.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/tmainform.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/errors.h"
#include "wizards/htmlcolor.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/wizardframe.h"

TSivuvelho_sivu5* Sivuvelho_sivu5 = nullptr;

TSivuvelho_sivu5::TSivuvelho_sivu5(QWidget* parent)
    : TForm(QStringLiteral("Sivuvelho_sivu5"), QStringLiteral("Ohjattu sivun luominen: Linkit"), parent) {
    const WizardFrame f = buildWizardFrame(
        this,
        QStringLiteral("Kirjoita haluamasi linkki vasemmalla olevaan ja sen osoite oikealla olevaan kenttään. Jos "
                       "olet valinnut kehyksellisen sivun luomisen, nämä linkit ilmestyvät linkit-sivulle. Jos taas "
                       "ole valinnut kehyksettömän sivun luomisen, nämä linkit tulevat pääsivusi alaosaan."),
        QStringLiteral("&Rakenna sivu"), QStringLiteral("Rakenna sivu"));
    auto* box = new QGroupBox(QStringLiteral("Linkkien nimet/osoitteet"), f.area);
    auto* grid = new QGridLayout(box);
    TEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    for (int i = 0; i < 10; ++i) {
        auto* e = new TEdit(box);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        const bool description = i % 2 == 0;
        e->setToolTip(description ? QStringLiteral("Kirjoita linkin selite") : QStringLiteral("Kirjoita linkki"));
        const QString label = description ? QStringLiteral("Linkki %1:").arg(i / 2 + 1) : QStringLiteral("Linkin osoite:");
        grid->addWidget(new QLabel(label, box), i / 2, description ? 0 : 2);
        grid->addWidget(e, i / 2, description ? 1 : 3);
        *edits[i] = e;
    }
    Edit1->setText(QStringLiteral("Tässä on esimerkki:"));
    Edit2->setText(QStringLiteral("www.example.com"));
    (new QVBoxLayout(f.area))->addWidget(box);

    Button3 = f.left;
    Button2 = f.middle;
    Button1 = f.right;
    fitWizardFrame(this);
    connectGuarded(Button3, &QPushButton::clicked, this, &TSivuvelho_sivu5::Button3Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &TSivuvelho_sivu5::Button2Click);
    connectGuarded(Button1, &QPushButton::clicked, this, &TSivuvelho_sivu5::Button1Click);
}

SiteChoices TSivuvelho_sivu5::readChoices() const {
    SiteChoices c;
    const TSivuvelho_sivu1* p1 = Sivuvelho_sivu1;
    c.layout = p1->frameLayout();
    c.framesVisible = p1->CheckBox1->isChecked();
    c.folder = p1->Edit1->text();
    const QCheckBox* checks[] = {Sivuvelho_sivu2->CheckBox3, Sivuvelho_sivu2->CheckBox4, Sivuvelho_sivu2->CheckBox5};
    const TEdit* names[] = {Sivuvelho_sivu2->Edit3, Sivuvelho_sivu2->Edit4, Sivuvelho_sivu2->Edit5};
    for (int n = 0; n < 3; ++n) c.ownPages[n] = {checks[n]->isChecked(), names[n]->text()};

    const TSivuvelho_sivu3* p3 = Sivuvelho_sivu3;
    c.fontName = p3->Label11->text();
    c.fontPoints = p3->Label12->text();
    const QFont& font = p3->FontDialog1.font;
    c.bold = font.bold();
    c.italic = font.italic();
    c.underline = font.underline();
    c.strikeOut = font.strikeOut();
    c.backgroundChosen = convert::controlColour(p3->Memo2) != htmlcolor::clWindow;
    c.background = qint32(p3->ColorDialog1.colour);
    c.textColour = convert::controlFontColour(p3->Memo2);
    c.link = convert::controlFontColour(p3->Label1);
    c.visitedLink = convert::controlFontColour(p3->Label2);
    c.activeLink = convert::controlFontColour(p3->Label3);

    const TSivuvelho_sivu4* p4 = Sivuvelho_sivu4;
    c.backgroundPicture = p4->OpenPictureDialog2.fileName;
    c.startPicture = p4->OpenPictureDialog1.fileName;
    c.heading = p4->Edit1->text();
    c.headingLevel = p4->ComboBox1->currentText();
    c.text = p4->Memo2->text();

    const TEdit* descriptions[] = {Edit1, Edit3, Edit5, Edit7, Edit9};
    const TEdit* addresses[] = {Edit2, Edit4, Edit6, Edit8, Edit10};
    for (int i = 0; i < 5; ++i) c.links[i] = {descriptions[i]->text(), addresses[i]->text()};
    return c;
}

void TSivuvelho_sivu5::Button3Click() {
    close();
    showCentred(Sivuvelho_sivu4);
}

void TSivuvelho_sivu5::Button2Click() {
    // Taken once, so that composing, naming the files and saving all work from the same values.
    const SiteChoices choices = readChoices();
    // Buffers outlives the click, and the lines of an earlier build must be gone before compose
    // adds new ones.
    Buffers.clear();
    Button3->setEnabled(false);
    Button2->setEnabled(false);
    // The clock is passed as a function, so compose reads the time itself when it needs it.
    sitegen::compose(choices, Buffers, [] { return QDateTime::currentDateTime(); });
    // Must follow compose, because files() takes its content from the filled Buffers. An exception
    // from here or from compose skips the lines below and leaves the page open.
    sitegen::save(choices.folder, sitegen::files(choices, Buffers));
    close();
    clickIfEnabled(MainForm->Button1, [] { MainForm->Button1Click(); });
}

void TSivuvelho_sivu5::Button1Click() {
    Sivuvelho_sivu1->close();
    close();
}

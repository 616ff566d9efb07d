#include "wizards/tsivuvelho_sivu3.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/widgets/controlcolour.h"
#include "platform/widgets/controls.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "wizards/htmlcolor.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/wizardframe.h"

TSivuvelho_sivu3* Sivuvelho_sivu3 = nullptr;

namespace {

// A choice from the list of the item already shown changes no text but still counts as a change.
class LinkTypeCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Picking a different item closes the list, changes the text, which clears the flag and runs
    // the change, and then fires activated, which finds the flag down and returns. Picking the
    // item already shown changes no text, so the flag is still up when activated comes and the
    // change runs from there.
    bool choiceKeepsText = false;  // the list closed and the text has not changed since
    void hidePopup() override {
        // Set before the base call, and it relies on the list closing before the choice is
        // reported.
        choiceKeepsText = true;
        QComboBox::hidePopup();
    }
};

QLabel* linkLabel(QWidget* parent, const QString& name, const QString& caption, qint32 color) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    convert::setControlFontColour(l, color);
    return l;
}

QLabel* valueLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

TSivuvelho_sivu3::TSivuvelho_sivu3(QWidget* parent)
    : TForm(QStringLiteral("Sivuvelho_sivu3"), QStringLiteral("Ohjattu sivun luominen : Fontit ja värit"), parent) {
    const WizardFrame f = buildWizardFrame(
        this, QStringLiteral("Valitse sivullesi haluamasi fontti, fontin koko ja tehosteet painamalla ko.nappia "
                             "sivulla. Voit myös määrittää aktiivisen, passiivisen ja vieraillun linkin värit "
                             "valitsemalla ko.linkin alasvetovalikosta ja valitsemalla linkin värin ilmestyvästä "
                             "värivalikosta. "));
    FontDialog1.kind = PromptKind::Font;
    FontDialog1.font = QFont(QStringLiteral("MS Sans Serif"), 8);
    FontDialog1.colour = quint32(htmlcolor::clWindowText);
    ColorDialog1.kind = PromptKind::Colour;
    ColorDialog3.kind = PromptKind::Colour;
    auto* h = new QHBoxLayout(f.area);
    h->addWidget(buildPreview(f.area));
    h->addWidget(buildChoices(f.area));

    Button3 = f.left;
    Button2 = f.middle;
    Button1 = f.right;
    fitWizardFrame(this);
    connectGuarded(Button6, &QPushButton::clicked, this, &TSivuvelho_sivu3::Button6Click);
    connectGuarded(Button5, &QPushButton::clicked, this, &TSivuvelho_sivu3::Button5Click);
    auto* linkType = static_cast<LinkTypeCombo*>(ComboBox1);
    connectGuardedFn(ComboBox1, &QComboBox::editTextChanged, this, [this, linkType] {
        linkType->choiceKeepsText = false;
        ComboBox1Change();
    });
    connectGuardedFn(ComboBox1, &QComboBox::activated, this, [this, linkType] {
        if (!linkType->choiceKeepsText) return;  // a changed text has run the change already
        linkType->choiceKeepsText = false;
        ComboBox1Change();
    });
    connectGuarded(Button3, &QPushButton::clicked, this, &TSivuvelho_sivu3::Button3Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &TSivuvelho_sivu3::Button2Click);
    connectGuarded(Button1, &QPushButton::clicked, this, &TSivuvelho_sivu3::Button1Click);
}

QWidget* TSivuvelho_sivu3::buildPreview(QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Esikatselu"), parent);
    auto* form = new QFormLayout(box);
    Label11 = valueLabel(box, QStringLiteral("Label11"), QStringLiteral("Arial"));
    Label12 = valueLabel(box, QStringLiteral("Label12"), QStringLiteral("8"));
    form->addRow(QStringLiteral("fontti:"), Label11);
    form->addRow(QStringLiteral("koko:"), Label12);
    Memo2 = new TMemo(box);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setText(QStringLiteral("Teksti näyttää tältä"));
    Memo2->setReadOnly(true);
    convert::setControlColour(Memo2, htmlcolor::clWindow);
    convert::setControlFontColour(Memo2, htmlcolor::clWindowText);
    form->addRow(Memo2);
    return box;
}

QWidget* TSivuvelho_sivu3::buildChoices(QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Valintakontrollit"), parent);
    auto* v = new QVBoxLayout(box);
    Button6 = new QPushButton(QStringLiteral("Fontin ominaisuudet"), box);
    Button6->setObjectName(QStringLiteral("Button6"));
    Button6->setToolTip(QStringLiteral("Fontin ominaisuudet"));
    Button5 = new QPushButton(QStringLiteral("Taustan väri"), box);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setToolTip(QStringLiteral("Dokumentin taustan väri"));
    ComboBox1 = new LinkTypeCombo(box);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Text typed and confirmed with Enter does not join the list, which stays at the three link
    // types.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->lineEdit()->setValidator(new AnsiValidator(ComboBox1));
    ComboBox1->setToolTip(QStringLiteral("Valitse linkin tyyppi"));
    ComboBox1->addItems({QStringLiteral("Passiivisen linkin väri"), QStringLiteral("Vieraillun linkin väri"),
                         QStringLiteral("Aktiivisen linkin väri")});
    // No item is current although the first one's text is shown. Picking that item leaves the text
    // as it is, so it reaches the handler through activated.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QStringLiteral("Passiivisen linkin väri"));
    Label1 = linkLabel(box, QStringLiteral("Label1"), QStringLiteral("Passiivinen linkki"), 0xFF0000);
    Label2 = linkLabel(box, QStringLiteral("Label2"), QStringLiteral("Vierailtu linkki"), 0x800000);
    Label3 = linkLabel(box, QStringLiteral("Label3"), QStringLiteral("Aktiivinen linkki"), 0xFFFF00);
    // The element type is spelled out because the pointers are of different classes. The order is
    // the order from top to bottom.
    for (QWidget* w : std::initializer_list<QWidget*>{Button6, Button5, ComboBox1, Label1, Label2, Label3}) v->addWidget(w);
    return box;
}

void TSivuvelho_sivu3::Button6Click() {
    if (prompts().ask(FontDialog1) == Answer::Ok) {
        Memo2->setFont(FontDialog1.font);
        convert::setControlFontColour(Memo2, qint32(FontDialog1.colour));
    }
    Label11->setText(FontDialog1.font.family());
    const int points = FontDialog1.font.pointSize() > 0 ? FontDialog1.font.pointSize() : qRound(FontDialog1.font.pointSizeF());
    Label12->setText(QString::number(points));
}

void TSivuvelho_sivu3::Button5Click() {
    if (prompts().ask(ColorDialog1) == Answer::Ok) convert::setControlColour(Memo2, qint32(ColorDialog1.colour));
}

void TSivuvelho_sivu3::ComboBox1Change() {
    const QString text = ComboBox1->currentText();
    QLabel* target = nullptr;
    if (text == QStringLiteral("Passiivisen linkin väri")) target = Label1;
    else if (text == QStringLiteral("Vieraillun linkin väri")) target = Label2;
    else if (text == QStringLiteral("Aktiivisen linkin väri")) target = Label3;
    if (!target) return;
    if (prompts().ask(ColorDialog3) == Answer::Ok) convert::setControlFontColour(target, qint32(ColorDialog3.colour));
}

// Goes to page one even when the user came through page two, so the page names are reached again
// by pressing next there.
void TSivuvelho_sivu3::Button3Click() {
    hide();
    showCentred(Sivuvelho_sivu1);
}

void TSivuvelho_sivu3::Button2Click() {
    close();
    showCentred(Sivuvelho_sivu4);
}

void TSivuvelho_sivu3::Button1Click() { close(); }

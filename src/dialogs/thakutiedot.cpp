#include "dialogs/thakutiedot.h"

#include <algorithm>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/dialogparts.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/dialogs/prompts.h"
#include "platform/desktop/windowkind.h"

using namespace dialogparts;

THakutiedot* Hakutiedot = nullptr;

namespace {

// Last start position tried; a word starting at 100 still matches, its last letter being at 103.
constexpr int kLastExamined = 100;

}  // namespace

THakutiedot::THakutiedot(QWidget* parent)
    : TForm(QStringLiteral("Hakutiedot"), QStringLiteral("Hakutietojen lisäys"), parent) {
    setWindowKind(this, WindowKind::ToolWindow);
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Label1 = named(new QLabel(QStringLiteral("Sivun kuvaus:"), this), "Label1");
    Label2 = named(new QLabel(QStringLiteral("HTML-dokumentin tekijä:"), this), "Label2");
    Label3 = named(new QLabel(QStringLiteral("HTML-dokumentin nimi:"), this), "Label3");
    Label4 = named(new QLabel(QStringLiteral("Hakusanat joilla haluat sivun löytyvän:"), this), "Label4");
    Edit1 = named(new TEdit(QStringLiteral("Maailman paras sivu!"), this), "Edit1");
    Edit2 = named(new TEdit(QStringLiteral("Maija Meikäläinen"), this), "Edit2");
    Edit3 = named(new TEdit(QStringLiteral("Maija Meikäläisen kotisivu"), this), "Edit3");
    Edit4 = named(new TEdit(QStringLiteral("kotisivu, harrastukset, valokuvaus, retkeily"), this), "Edit4");
    form->addRow(Label1, Edit1);
    form->addRow(Label2, Edit2);
    form->addRow(Label3, Edit3);
    form->addRow(Label4, Edit4);
    v->addLayout(form);
    const InsertionStrip strip = insertionStrip(this);
    EnhPanel1 = strip.panel;
    BitBtn3 = strip.clear;
    BitBtn2 = strip.add;
    BitBtn1 = strip.close;
    v->addWidget(EnhPanel1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    Edit1->setFocus();
    adjustSize();
    centreOnScreen(this);

    connectGuarded(BitBtn1, &QPushButton::clicked, this, &THakutiedot::BitBtn1Click);
    connectGuarded(BitBtn2, &QPushButton::clicked, this, &THakutiedot::BitBtn2Click);
    connectGuarded(BitBtn3, &QPushButton::clicked, this, &THakutiedot::BitBtn3Click);
}

QString THakutiedot::MetaBlock() const {
    // Of the two leading line breaks the first ends the line of the insertion point and the second
    // leaves the empty line. The robots element is fixed and takes no field. No break follows it,
    // so the text behind the insertion point continues on that line.
    return QStringLiteral("\r\n\r\n<META name=\"description\" content=\"") + Edit1->text() +
           QStringLiteral("\">\r\n<META name=\"Author\" content=\"") + Edit2->text() +
           QStringLiteral("\">\r\n<META name=\"Title\" content=\"") + Edit3->text() +
           QStringLiteral("\">\r\n<META name=\"keywords\" content=\"") + Edit4->text() +
           QStringLiteral("\">\r\n<META name=\"robots\" content=\"all\">");
}

// The first "HTML" or "html" starting at positions 1 to 100 of the editor's text; -1 without one.
// The text itself is examined: a caret put between CR and LF would move on and find it one early.
int THakutiedot::findHtml() const {
    const QString text = MainForm->ColorMemo1->text();
    const int last = std::min<int>(kLastExamined, int(text.size()) - 1);
    for (int p = 1; p <= last; ++p) {
        const QStringView four = QStringView(text).mid(p, 4);
        if (four == QLatin1String("HTML") || four == QLatin1String("html")) return p;
    }
    return -1;
}

void THakutiedot::BitBtn2Click() {
    TColorMemo* m = MainForm->ColorMemo1;
    if (m->text().isEmpty()) {
        showInformation(QStringLiteral("Tyhjä dokumentti, lisää HTML-runko!"));
        MainForm->PageControl1->setActivePageIndex(1);
    } else if (const int p = findHtml(); p >= 0) {
        // With <HTML> at the very start p is 1: the letters fill 1 to 4 and > is at 5, so 1 + 5 =
        // 6 is the place just behind the tag.
        m->setSelStart(p + 5);
        MainForm->InsertDialogText(MetaBlock());
    }
    // Reached also when no html word was found and nothing was inserted, since the search has
    // moved the selection by then.
    m->setSelStart(0);
    close();
}

void THakutiedot::BitBtn1Click() { close(); }

void THakutiedot::BitBtn3Click() {
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
}

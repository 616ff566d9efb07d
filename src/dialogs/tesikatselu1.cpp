#include "dialogs/tesikatselu1.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/docking.h"
#include "platform/text/errors.h"
#include "settings/tasetukset.h"
#include "platform/desktop/windowkind.h"

TEsikatselu1* Esikatselu1 = nullptr;

namespace {

template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* barButton(QWidget* bar, const char* name, const QString& caption, const QString& hint) {
    auto* b = named(new QPushButton(caption, bar), name);
    b->setToolTip(hint);
    b->setFixedSize(92, 24);
    return b;
}

}  // namespace

TEsikatselu1::TEsikatselu1(QWidget* parent)
    : TForm(QStringLiteral("Esikatselu1"), QStringLiteral("Avattavan tiedoston esikatselu"), parent) {
    setWindowKind(this, WindowKind::ToolWindow, Qt::WindowStaysOnTopHint);
    setMinimumSize(400, 200);
    resize(600, 400);
    QFont f(QStringLiteral("Fixedsys"));
    f.setStyleHint(QFont::TypeWriter);
    setFont(f);
    buildBody();
    buildButtonBar();
    auto* docking = new TDocking(this);
    docking->dock(Panel2, Dock::Bottom);
    docking->dock(Panel4, Dock::Bottom);
    docking->dock(Panel3, Dock::Client);
    connectGuarded(BitBtn1, &QPushButton::clicked, this, &TEsikatselu1::BitBtn1Click);
    connectGuarded(BitBtn4, &QPushButton::clicked, this, &TEsikatselu1::BitBtn4Click);
    connectGuarded(BitBtn2, &QPushButton::clicked, this, &TEsikatselu1::BitBtn2Click);
    connectGuarded(BitBtn3, &QPushButton::clicked, this, &TEsikatselu1::BitBtn3Click);
    connectGuarded(CheckBox1, &QCheckBox::clicked, this, &TEsikatselu1::CheckBox1Click);
}

// The rich edit and the browser share the body; one of them is shown at a time.
void TEsikatselu1::buildBody() {
    Panel3 = named(new QWidget(this), "Panel3");
    auto* stack = new QVBoxLayout(Panel3);
    stack->setContentsMargins(0, 0, 0, 0);
    EsiRichEdit1 = named(new TMemo(Panel3), "EsiRichEdit1");
    EsiRichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EsiRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EsiRichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text takes focus by a click, but the Tab key passes it by.
    EsiRichEdit1->setFocusPolicy(Qt::ClickFocus);
    WebBrowser1 = TWebBrowser::create(Panel3);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // The preview starts as text: the browser is switched off and its widget hidden, so the layout
    // gives the whole body to the memo.
    WebBrowser1->setBrowserVisible(false);
    WebBrowser1->hide();
    stack->addWidget(EsiRichEdit1);
    stack->addWidget(WebBrowser1);

    Panel4 = named(new QFrame(this), "Panel4");
    // The cast is valid because the line that creates Panel4 makes a QFrame; the member itself has
    // a more general type.
    static_cast<QFrame*>(Panel4)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->setFixedHeight(19);
    auto* strip = new QHBoxLayout(Panel4);
    strip->setContentsMargins(2, 0, 2, 0);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Esikatselu"), Panel4), "CheckBox1");
    CheckBox1->setToolTip(QStringLiteral("Esikatselu päällä/pois"));
    Label1 = named(new QLabel(QStringLiteral("Tiedosto:"), Panel4), "Label1");
    Label2 = named(new QLabel(Panel4), "Label2");
    Label2->setToolTip(QStringLiteral("Esikatseltavan tiedoston polku"));
    strip->addWidget(CheckBox1);
    strip->addWidget(Label1);
    // The stretch factor gives the path all the width that the check box and caption leave.
    strip->addWidget(Label2, 1);
}

void TEsikatselu1::buildButtonBar() {
    Panel2 = named(new QWidget(this), "Panel2");
    Panel2->setFixedHeight(34);
    EnhPanel1 = named(new TEnhPanel(Panel2), "EnhPanel1");
    (new TDocking(Panel2))->dock(EnhPanel1, Dock::Client);
    auto* bar = new QHBoxLayout(EnhPanel1);
    bar->setContentsMargins(5, 5, 5, 5);
    BitBtn1 = barButton(EnhPanel1, "BitBtn1", QStringLiteral("&Sulje"), QStringLiteral("Sulje"));
    BitBtn4 = barButton(EnhPanel1, "BitBtn4", QStringLiteral("&Uusi sivu"),
                        QStringLiteral("Avaa esikatseltava tiedosto uudella sivulla"));
    BitBtn2 = barButton(EnhPanel1, "BitBtn2", QStringLiteral("&Avaa"), QStringLiteral("Avaa tiedosto"));
    BitBtn3 = barButton(EnhPanel1, "BitBtn3", QStringLiteral("&Liitä"),
                        QStringLiteral("Liitä tiedosto nykyiseen dokumenttiin"));
    // The order in this list is the order on the bar, left to right; the stretch after it keeps
    // the buttons at the left.
    for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn2, BitBtn3}) bar->addWidget(b);
    bar->addStretch(1);
}

// Hidden, not deleted, so the global instance remains usable.
void TEsikatselu1::BitBtn1Click() { hide(); }

void TEsikatselu1::BitBtn2Click() {
    // The menu item goes along with its handler, so that its enabled state can decide whether the
    // handler runs. The preview hides afterwards in either case.
    clickIfEnabled(MainForm->Avaa1, [] { MainForm->Avaa1Click(); });
    hide();
}

void TEsikatselu1::BitBtn4Click() {
    clickIfEnabled(MainForm->Avaauudellasivulla1, [] { MainForm->Avaauudellasivulla1Click(); });
    hide();
}

void TEsikatselu1::BitBtn3Click() {
    // A picture has no text to insert, so a tag naming the selected file goes in instead, for
    // example <IMG SRC="kuva1.jpg">. This branch returns before the question about unsaved
    // changes.
    if (PreviewPicture()) {
        insertIntoDocument(QStringLiteral("<IMG SRC=\"") + MainForm->ListSelectedFile() + QStringLiteral("\">"));
        hide();
        // Turns the browser off, so the picture is not left showing in the hidden window.
        WebBrowser1->setBrowserVisible(false);
        return;
    }
    // Asked only if the current page has changes. Any answer but Ok leaves the page untouched and
    // the preview open.
    if (MainForm->Pages[MainForm->currentTab()].Modified &&
        messageBox(QStringLiteral("  Haluatko littää tallentamatta edellistä?"), QStringLiteral("!"), MsgIcon::None,
                   mbOk | mbCancel) != Answer::Ok)
        return;
    // Inserts what the preview memo holds, not a fresh reading of the file.
    insertIntoDocument(EsiRichEdit1->text());
    hide();
}

// The text lands at the start of the editor's selection, which is kept, and the caret ends after it.
void TEsikatselu1::insertIntoDocument(const QString& text) {
    MainForm->InsertDialogText(MainForm->ColorMemo1->selStart(), 0, text);
}

void TEsikatselu1::CheckBox1Click() {
    // Updates the settings window's label to match the box, so Asetukset must exist before the box
    // is clicked.
    Asetukset->Label13->setText(CheckBox1->isChecked() ? QStringLiteral("Esikatselu avattaessa päällä")
                                                       : QStringLiteral("Esikatselu avattaessa pois"));
}

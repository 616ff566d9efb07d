#include "dialogs/tsplash.h"

#include <QPlainTextEdit>

#include "dialogs/productlook.h"
#include "dialogs/taboutbox.h"
#include "editor/tmainform.h"
#include "platform/text/errors.h"
#include "platform/dialogs/prompts.h"
#include "platform/desktop/windowkind.h"

TSplash* Splash = nullptr;

namespace {

const char* const kCredits =
    "Tuvaro light v2.0\n\nHTML-editori ja sivuvelho kotisivujen tekijöille\n\n"
    "Suunnittelu ja ohjelmointi\nTuvaro-tiimi\n\nKäyttöliittymä\nTuvaro-tiimi\n\n"
    "Testaus\nTuvaro-käyttäjät\n\nKiitos, että käytät\nTuvaro lightia!\n";

QWidget* panel(QWidget* parent, const char* name, const QRect& r) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r);
    return w;
}

// Sets both roles because a plain widget paints its background with Window and a text edit with
// Base.
void fill(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

}  // namespace

TSplash::TSplash(QWidget* parent) : TForm(QStringLiteral("Splash"), QStringLiteral("Tuvaro light"), parent) {
    setWindowKind(this, WindowKind::Borderless, Qt::WindowStaysOnTopHint);
    setFixedSize(377, 278);
    buildContents();
    Timer1 = new TTimer(this);
    Timer1->setInterval(1000);
    connectGuarded(Timer1, &TTimer::timeout, this, &TSplash::Timer1Timer);
    connectGuarded(BitBtn1, &QPushButton::clicked, this, &TSplash::BitBtn1Click);
    connectGuarded(BitBtn4, &QPushButton::clicked, this, &TSplash::BitBtn4Click);
    connectGuarded(Label1, &TLabel::Click, this, &TSplash::Label1Click);
    connectGuarded(Label1, &TLabel::MouseMove, this, &TSplash::Label1MouseMove);
    connectGuarded(Image2, &TLabel::MouseMove, this, &TSplash::Image2MouseMove);
    Timer1->start();
    move(265, 7000);
    show();
}

void TSplash::buildContents() {
    Panel1 = panel(this, "Panel1", QRect(0, 0, 377, 278));
    Panel3 = panel(Panel1, "Panel3", QRect(0, 0, 377, 49));
    Image2 = new TLabel(Panel3);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, 377, 49);
    Image2->setPixmap(productlook::banner(377, 49));
    Image2->setMouseTracking(true);
    Label1 = productlook::homePageLink(Panel3);
    Label1->move(265, 2);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 48, 377, 201);
    Image1->setPixmap(productlook::picture(377, 201));
    Image1->lower();  // its edge rows lie under the banner and the button strip
    Panel4 = panel(Panel1, "Panel4", QRect(192, 67, 161, 162));
    fill(Panel4, QColor(175, 193, 190));
    Memo1 = new QPlainTextEdit(Panel4);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(3, 170, 190, 760);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    Memo1->setFocusPolicy(Qt::NoFocus);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    Memo1->setFont(f);
    fill(Memo1, QColor(174, 193, 191));
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Text, QColor(21, 84, 117));
    Memo1->setPalette(pal);
    Memo1->setPlainText(QString::fromUtf8(kCredits));
    Panel2 = panel(Panel1, "Panel2", QRect(0, 248, 377, 30));
    EnhPanel1 = new TEnhPanel(Panel2);
    EnhPanel1->setGradient(QColor(21, 85, 117), QColor(192, 192, 192));
    EnhPanel1->setObjectName(QStringLiteral("EnhPanel1"));
    EnhPanel1->setGeometry(0, 0, 377, 30);
    BitBtn1 = new QPushButton(QStringLiteral("&Sulje"), EnhPanel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(221, 4, 75, 24);
    BitBtn4 = new QPushButton(QStringLiteral("&Tiedot"), EnhPanel1);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setGeometry(299, 4, 75, 24);
}

// With Timer1Tag at 0 a tick only sets the 1 ms interval; the following ticks move the memo up one
// pixel each. From y 170 it takes 841 moves to reach -671, where the memo jumps to 240 and the tag
// returns to 0. The tenth jump clicks BitBtn1.
void TSplash::Timer1Timer() {
    if (Timer1Tag == 0) {
        Timer1->setInterval(1);
        Timer1Tag = 1;
        return;
    }
    Memo1->move(Memo1->x(), Memo1->y() - 1);
    if (Memo1->y() < -670) {
        Memo1->move(Memo1->x(), 240);
        if (++WrapCount == 10) clickIfEnabled(BitBtn1, [this] { BitBtn1Click(); });
        Timer1Tag = 0;
    }
}

void TSplash::BitBtn1Click() { close(); }

void TSplash::BitBtn4Click() {
    execModal(AboutBox);
    close();
}

void TSplash::Label1Click() {
    clickIfEnabled(MainForm->Kotisivu1, [] { MainForm->Kotisivu1Click(); });
    close();
}

void TSplash::Label1MouseMove() { productlook::setLinkHover(Label1, true); }

void TSplash::Image2MouseMove() { productlook::setLinkHover(Label1, false); }

void TSplash::hideEvent(QHideEvent* e) {
    Timer1->stop();  // nothing starts it again
    TForm::hideEvent(e);
}

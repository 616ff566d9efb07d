#include "dialogs/taboutbox.h"

#include <QPlainTextEdit>

#include "dialogs/productlook.h"
#include "editor/tmainform.h"
#include "platform/text/errors.h"
#include "platform/desktop/windowbounds.h"
#include "platform/desktop/windowkind.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : TForm(QStringLiteral("AboutBox"), QStringLiteral("Tiedot"), parent) {
    setWindowKind(this, WindowKind::ToolWindow, Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    setFixedSize(401, 405);
    setCursor(Qt::ArrowCursor);
    Image1 = new TLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 404, 51);
    Image1->setPixmap(productlook::banner(404, 51));
    Image1->setMouseTracking(true);
    Label1 = productlook::homePageLink(this);
    Label1->move(288, 2);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(2, 52, 399, 320);
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(QStringLiteral("HTML-editori/wizard kotisivujen nopeaan ja vaivattomaan tuottamiseen."));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 405 - 31, 401, 31);
    EnhPanel1 = new TEnhPanel(Panel1);
    EnhPanel1->setGradient(QColor(21, 85, 117), QColor(192, 192, 192));
    EnhPanel1->setObjectName(QStringLiteral("EnhPanel1"));
    EnhPanel1->setGeometry(0, 0, 401, 31);
    BitBtn1 = new QPushButton(QStringLiteral("&Sulje"), EnhPanel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(322, 4, 75, 24);
    connectGuarded(BitBtn1, &QPushButton::clicked, this, &TAboutBox::BitBtn1Click);
    connectGuarded(Label1, &TLabel::Click, this, &TAboutBox::Label1Click);
    connectGuarded(Label1, &TLabel::MouseMove, this, &TAboutBox::Label1MouseMove);
    connectGuarded(Image1, &TLabel::MouseMove, this, &TAboutBox::Image1MouseMove);
}

void TAboutBox::showEvent(QShowEvent* e) {
    windowbounds::centreOnScreen(this);
    TForm::showEvent(e);
}

void TAboutBox::BitBtn1Click() { close(); }

void TAboutBox::Label1Click() {
    // Goes through the main window's own menu item and handler, so the link and the menu share one
    // path. The box closes afterwards in either case.
    clickIfEnabled(MainForm->Kotisivu1, [] { MainForm->Kotisivu1Click(); });
    close();
}

void TAboutBox::Label1MouseMove() { productlook::setLinkHover(Label1, true); }

void TAboutBox::Image1MouseMove() { productlook::setLinkHover(Label1, false); }

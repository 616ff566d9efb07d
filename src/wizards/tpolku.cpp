#include "wizards/tpolku.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusTipEvent>

#include "platform/text/errors.h"
#include "platform/desktop/windowbounds.h"
#include "wizards/tsivuvelho_sivu1.h"

TPolku* Polku = nullptr;

TPolku::TPolku(QWidget* parent) : TForm(QStringLiteral("Polku"), QStringLiteral("Polku"), parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    Combo = new SystemComboBox(this);
    Combo->setObjectName(QStringLiteral("Combo"));
    Tree = new SystemTreeView(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    Combo->setTree(Tree);
    Label1 = new QLabel(QStringLiteral("Polku:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->holdPaths();
    Button2 = new QPushButton(QStringLiteral("&OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Peruuta"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    resize(457, 304);

    connectGuardedFn(Tree, &SystemTreeView::clicked, this, [this] { TreeClick(); });
    connectGuarded(Button2, &QPushButton::clicked, this, &TPolku::Button2Click);
    connectGuarded(Button1, &QPushButton::clicked, this, &TPolku::Button1Click);
}

void TPolku::showStartFolder() {
    QString folder = Sivuvelho_sivu1->Edit1->text();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    if (Tree->setSelectedFolder(folder)) Tree->expand(Tree->currentIndex());
}

void TPolku::TreeClick() { Edit1->setText(Tree->selectedFolder()); }

void TPolku::Button2Click() {
    // Written before accept, so the page has the path when the modal call returns. An empty text
    // is copied too, and the page's next button then opens this dialog again.
    Sivuvelho_sivu1->Edit1->setText(Edit1->text());
    accept();
}

void TPolku::Button1Click() { reject(); }

void TPolku::FormResize() {
    const int w = width(), h = height();
    const int status = StatusBar1->sizeHint().height();
    // The top of the button row. With h = 304 and a status bar 20 high it is 252: the tree runs
    // from 26 to 248, the buttons from 254 to 279, and the bar starts at 284.
    const int bottom = h - status - 32;
    Combo->setGeometry(0, 0, w - 8, 22);
    Tree->setGeometry(0, 26, w - 8, bottom - 30);
    Label1->setGeometry(6, bottom + 6, 40, 21);
    Edit1->setGeometry(48, bottom + 4, w - 193, 21);
    Button2->setGeometry(w - 140, bottom + 2, 64, 25);
    Button1->setGeometry(w - 72, bottom + 2, 64, 25);
    StatusBar1->setGeometry(0, h - status, w, status);
}

// Shows status tips sent to this dialog in its own bar. Returning true stops the event here, so it
// does not travel on to a parent window.
bool TPolku::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        StatusBar1->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return TForm::event(e);
}

void TPolku::resizeEvent(QResizeEvent* e) {
    TForm::resizeEvent(e);
    runGuarded([this] { FormResize(); });
}

void TPolku::showEvent(QShowEvent* e) {
    TForm::showEvent(e);
    windowbounds::centreOnScreen(this);
}

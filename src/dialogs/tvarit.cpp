#include "dialogs/tvarit.h"

#include <QEvent>

#include "dialogs/colourtable.h"
#include "dialogs/tmerkit.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"

TVarit* Varit = nullptr;

TVarit::TVarit(QWidget* parent) : TForm(QStringLiteral("Varit"), QStringLiteral("Varit"), parent) {
    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    setUpPalette(this, ListView1, QSize(155, 172), 11);
    // The names flow in rows, each as wide as it is: a grid cell wide enough for the longest
    // name would leave the palette one name wide.
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setFlow(QListView::LeftToRight);
    ListView1->setWrapping(true);
    ListView1->setSpacing(1);
    ListView1->addItems(colourNames());
}

// An item can be current without being selected, so both are checked.
QString TVarit::currentName() const {
    const QListWidgetItem* item = ListView1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool TVarit::eventFilter(QObject* watched, QEvent* e) {
    if (watched == ListView1->viewport()) {
        hotTrack(ListView1, e);
        if (e->type() == QEvent::MouseMove) runGuarded([this] { ListView1MouseMove(); });
        if (e->type() == QEvent::MouseButtonRelease) runGuarded([this] { ListView1Click(); });
    }
    return TForm::eventFilter(watched, e);
}

void TVarit::ListView1MouseMove() {
    const QString name = currentName();
    if (name.isEmpty()) return;
    MainForm->StatusPanel0->setText(QStringLiteral("Lisää väri: ") + name);
    ListView1->setToolTip(QStringLiteral("Lisää väri: ") + name);
}

void TVarit::ListView1Click() {
    const QString name = currentName();
    if (!name.isEmpty()) {
        hide();
        MainForm->Label147->setText(name);
    }
    // Runs even when no name is selected; Label147 then keeps its earlier text.
    clickIfEnabled(MainForm->ToolButton66, [] { MainForm->ToolButton66Click(); });
    MainForm->ColorMemo1->setFocus();
}

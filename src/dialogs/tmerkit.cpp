#include "dialogs/tmerkit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/entities.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/widgets/eventhook.h"
#include "platform/desktop/windowkind.h"

TMerkit* Merkit = nullptr;

namespace {

// The characters of the palette (Windows-1252 codes), in the order of the entity table.
QList<int> characterCodes() {
    // The ranges below leave out 196, 197, 214, 215, 228, 229, 246 and 247, which stand in this
    // first row, so no code comes twice.
    QList<int> codes{32, 228, 196, 246, 214, 229, 197, 34, 38, 60, 62, 177, 215, 247};
    for (int c : {161, 162, 163, 164, 165, 166, 167, 169, 174, 185, 178, 179, 188, 189, 190, 171, 187, 168, 172, 173,
                  170, 175, 176, 180, 181, 182, 183, 184, 186, 191})
        codes << c;
    for (const auto& [from, to] : {std::pair{192, 195}, {198, 213}, {216, 227}, {230, 245}, {248, 253}})
        for (int c = from; c <= to; ++c) codes << c;
    return codes;
}

QList<int> rowTops(QListWidget* list) {
    QList<int> tops;
    for (int i = 0; i < list->count(); ++i) {
        const int top = list->visualItemRect(list->item(i)).top();
        if (!tops.contains(top)) tops << top;
    }
    std::sort(tops.begin(), tops.end());
    return tops;
}

void layOutItems(TForm* form, QListWidget* list) {
    form->layout()->activate();
    list->doItemsLayout();
}

void fitRows(TForm* form, QListWidget* list) {
    if (list->count() < 2) return;
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layOutItems(form, list);
    const QList<int> tops = rowTops(list);
    const int pitch = tops.size() > 1 ? tops[1] - tops[0] : 0;
    const int excess = list->visualItemRect(list->item(list->count() - 1)).bottom() + 1 - list->viewport()->height();
    if (excess <= 0 || pitch == 0) return;  // all shown, or one row: nothing to count rows by
    // Less than a row more shows them all; more scrolls, over whole rows.
    if (excess < pitch) {
        form->setFixedHeight(form->height() + excess);
        return;
    }
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layOutItems(form, list);
    const QList<int> scrolled = rowTops(list);
    const int rows = (list->viewport()->height() - scrolled[0]) / pitch;
    form->setFixedHeight(form->height() - list->viewport()->height() + scrolled[0] + rows * pitch);
}

// The items are laid out only once the list has its size, when it is first shown.
void fitPaletteRows(TForm* form, QListWidget* list) {
    onEvent(form, QEvent::Show, list, [form, list] { fitRows(form, list); });
}

}  // namespace

void setUpPalette(TForm* form, QListWidget* list, const QSize& clientSize, int fontPixels) {
    setWindowKind(form, WindowKind::Borderless);
    form->setFixedSize(clientSize);
    auto* v = new QVBoxLayout(form);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(list);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setFrameShape(QFrame::NoFrame);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    list->setPalette(p);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(fontPixels);
    list->setFont(f);
    list->setMouseTracking(true);
    list->viewport()->installEventFilter(form);
    fitPaletteRows(form, list);
}

// Hot tracking: the item under the resting mouse becomes the selected one.
void hotTrack(QListWidget* list, QEvent* e) {
    if (e->type() != QEvent::MouseMove) return;
    // Beside the items itemAt() gives null and the previous selection stays.
    if (QListWidgetItem* item = list->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
        list->setCurrentItem(item);
}

TMerkit::TMerkit(QWidget* parent) : TForm(QStringLiteral("Merkit"), QStringLiteral("Merkit"), parent) {
    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // ListView1 must be set by now, as eventFilter() reads it once the filter is installed.
    setUpPalette(this, ListView1, QSize(150, 172), 13);
    ListView1->setGridSize(QSize(15, 16));
    const QList<int> codes = characterCodes();
    const QStringList& entities = entityNames();
    // Both lists must keep the same order, or characters get the wrong entities; the loop ends
    // with the shorter one. Codes from 161 up equal their Unicode values, so QChar needs no
    // conversion.
    for (int i = 0; i < codes.size() && i < entities.size(); ++i) {
        auto* item = new QListWidgetItem(QString(QChar(codes[i])), ListView1);
        item->setData(Qt::UserRole, entities[i]);
    }
}

QString TMerkit::currentCharacter() const {
    const QListWidgetItem* item = ListView1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

QString TMerkit::currentEntity() const {
    const QListWidgetItem* item = ListView1->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

bool TMerkit::eventFilter(QObject* watched, QEvent* e) {
    if (watched == ListView1->viewport()) {
        hotTrack(ListView1, e);
        if (e->type() == QEvent::MouseMove) runGuarded([this] { ListView1MouseMove(); });
        if (e->type() == QEvent::MouseButtonRelease) runGuarded([this] { ListView1Click(); });
    }
    return TForm::eventFilter(watched, e);
}

void TMerkit::ListView1MouseMove() {
    const QString c = currentCharacter();
    if (!c.isEmpty()) {
        MainForm->StatusPanel0->setText(QStringLiteral("Lisää merkki: ") + c);
        ListView1->setToolTip(QStringLiteral("Lisää merkin ") + c + QStringLiteral(" entiteetti"));
    }
}

void TMerkit::InsertEntity() {
    const QString c = currentCharacter();
    if (c.isEmpty()) return;
    // A single & in a Qt caption marks a shortcut letter; doubled, it shows as the character.
    MainForm->Panel18->setText(c == QLatin1String("&") ? QStringLiteral("&&") : c);
    MainForm->InsertDialogText(currentEntity());
    // Hiding keeps the selected item, so a later InsertEntity() can repeat it.
    hide();
}

void TMerkit::ListView1Click() {
    InsertEntity();
    // Focus returns to the editor even if no item was selected and nothing was inserted.
    MainForm->ColorMemo1->setFocus();
}

#include <QVBoxLayout>

#include "editor/tmainform.h"

namespace {

// The item is checkable but joins no action group here, so Qt does not clear its neighbours when
// it gets its tick.
QAction* sizeItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    return a;
}

}  // namespace

void TMainForm::buildSettingsHandOff() {
    FontDialog1.kind = PromptKind::Font;
    ColorDialog2.kind = PromptKind::Colour;
    PopupMenu6 = new QMenu(this);
    PopupMenu6->setObjectName(QStringLiteral("PopupMenu6"));
    Viiva11 = sizeItem(PopupMenu6, "Viiva11", QStringLiteral("Viiva &1"));
    Viiva21 = sizeItem(PopupMenu6, "Viiva21", QStringLiteral("Viiva &2"));
    Viiva31 = sizeItem(PopupMenu6, "Viiva31", QStringLiteral("Viiva &3"));
    Viiva41 = sizeItem(PopupMenu6, "Viiva41", QStringLiteral("Viiva &4"));
    Viiva51 = sizeItem(PopupMenu6, "Viiva51", QStringLiteral("Viiva &5"));
    PopupMenu7 = new QMenu(this);
    PopupMenu7->setObjectName(QStringLiteral("PopupMenu7"));
    Tyhjalue11 = sizeItem(PopupMenu7, "Tyhjalue11", QStringLiteral("Tyhjä alue &1"));
    Tyhjalue21 = sizeItem(PopupMenu7, "Tyhjalue21", QStringLiteral("Tyhjä alue &2"));
    Tyhjalue31 = sizeItem(PopupMenu7, "Tyhjalue31", QStringLiteral("Tyhjä alue &3"));
    Tyhjalue41 = sizeItem(PopupMenu7, "Tyhjalue41", QStringLiteral("Tyhjä alue &4"));
    Tyhjalue51 = sizeItem(PopupMenu7, "Tyhjalue51", QStringLiteral("Tyhjä alue &5"));
    Projektipuu1 = Tyokalut1->addAction(QStringLiteral("&Projekti-ikkuna"));
    Projektipuu1->setObjectName(QStringLiteral("Projektipuu1"));
    Projektipuu1->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    Projektipuu1->setCheckable(true);
}

// isHidden looks at each widget's own flag, whereas isVisible would also be false while the window
// itself is not shown. Both parts must be on: with ToolBar2 shown and Panel8 hidden the answer is
// false.
bool TMainForm::smallToolBarShown() const { return !ToolBar2->isHidden() && !Panel8->isHidden(); }

// Both widgets are switched together so that smallToolBarShown gives back the value set here.
void TMainForm::setSmallToolBarShown(bool on) {
    ToolBar2->setVisible(on);
    Panel8->setVisible(on);
}

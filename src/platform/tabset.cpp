#include "platform/tabset.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/controls.h"

TTabSet::TTabSet(QWidget* parent) : QTabBar(parent) {
    setFocusPolicy(Qt::NoFocus);
    setExpanding(false);
    setUsesScrollButtons(true);
    setDrawBase(false);
}

void TTabSet::setTabIndex(int index) {
    if (index < 0 || index >= count() || index == currentIndex() || m_switching) return;
    // Makes a setTabIndex call from a Change handler return at once; it is cleared before Click,
    // whose handlers may switch again.
    m_switching = true;
    emit Change(index);
    {
        QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    m_switching = false;
    emit Click();
}

int TTabSet::addTabCaption(const QString& caption) {
    QSignalBlocker block(this);
    return addTab(literalText(caption));
}

void TTabSet::setTabText(int index, const QString& caption) { QTabBar::setTabText(index, literalText(caption)); }

QString TTabSet::tabText(int index) const { return fromLiteralText(QTabBar::tabText(index)); }

void TTabSet::deleteLastTab() {
    if (count() == 0) return;
    {
        QSignalBlocker block(this);
        // Selects the neighbour before removal: with 3 tabs, index 1.
        setCurrentIndex(count() - 1 > 0 ? count() - 2 : 0);
        removeTab(count() - 1);
    }
    emit Click();
}

void TTabSet::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const int i = tabAt(e->position().toPoint());
        if (i >= 0) setTabIndex(i);
        return;
    }
    QTabBar::mousePressEvent(e);
}

void TTabSet::wheelEvent(QWheelEvent* e) { e->ignore(); }

void TTabSet::keyPressEvent(QKeyEvent* e) { e->ignore(); }

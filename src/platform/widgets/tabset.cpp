#include "platform/widgets/tabset.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionTab>

#include "platform/widgets/controls.h"

TTabSet::TTabSet(QWidget* parent) : QTabBar(parent) {
    setFocusPolicy(Qt::NoFocus);
    setExpanding(false);
    setUsesScrollButtons(true);
    setDrawBase(false);
}

void TTabSet::setTabIndex(int index) {
    if (index < 0 || index >= count() || index == currentIndex() || m_switching) return;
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

void TTabSet::paintEvent(QPaintEvent* e) {
    m_painting = true;
    QTabBar::paintEvent(e);
    m_painting = false;
}

// Qt's painting asks every tab for its style option, and each option measures its caption; with
// 100 pages most tabs lie out of sight, and for those painting reads nothing but the place. The
// last tab and the one at the left edge may mark the bar's cut ends and keep their whole option.
void TTabSet::initStyleOption(QStyleOptionTab* option, int index) const {
    if (m_painting && isLeftToRight() && index != currentIndex() && index != count() - 1) {
        const QRect r = tabRect(index);
        if (r.right() < -1 || r.left() > width()) {
            option->rect = r;
            option->state = QStyle::State_Enabled;
            return;
        }
    }
    QTabBar::initStyleOption(option, index);
}

#include "platform/widgets/hiddentabbar.h"

#include <QEvent>

#include "platform/widgets/wrappingtabbar.h"

HiddenTabBar::HiddenTabBar(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setExpanding(false);
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    hide();
}

QSize HiddenTabBar::sizeHint() const { return m_rows ? m_rows->sizeHint() : QTabBar::sizeHint(); }

QSize HiddenTabBar::minimumSizeHint() const { return m_rows ? m_rows->minimumSizeHint() : QTabBar::minimumSizeHint(); }

// A tab text's "&" grabs a mnemonic in the base class; here it must not act.
bool HiddenTabBar::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut) return true;
    return QTabBar::event(e);
}

void HiddenTabBar::tabInserted(int index) {
    QTabBar::tabInserted(index);
    if (m_rows) m_rows->relayout();
}

void HiddenTabBar::tabRemoved(int index) {
    QTabBar::tabRemoved(index);
    if (m_rows) m_rows->relayout();
}

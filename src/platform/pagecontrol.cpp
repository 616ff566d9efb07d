#include "platform/pagecontrol.h"

#include <QResizeEvent>

#include "platform/wrappingtabbar.h"

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!m_byProgram) emit Change();
    });
}

// For a widget that is not a page, indexOf gives -1 and the range test ignores the call.
void TPageControl::setActivePage(QWidget* page) { setActivePageIndex(indexOf(page)); }

void TPageControl::setActivePageIndex(int index) {
    if (index < 0 || index >= count()) return;
    m_byProgram = true;
    setCurrentIndex(index);
    m_byProgram = false;
}

void TPageControl::setMultiLine(bool on) {
    if (count() > 0 || on == (m_wrapping != nullptr)) return;
    m_wrapping = on ? new WrappingTabBar(this) : nullptr;
    setTabBar(on ? m_wrapping : new QTabBar(this));
}

void TPageControl::resizeEvent(QResizeEvent* e) {
    QTabWidget::resizeEvent(e);
    emit Resize();
}

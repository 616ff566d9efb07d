/*
 * Holds m_byProgram up around setCurrentIndex, whose currentChanged signal arrives before that
 * call returns, so the connected lambda can tell the program's page switch and keep Change quiet.
 */
#include "platform/pagecontrol.h"

#include <QResizeEvent>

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

void TPageControl::resizeEvent(QResizeEvent* e) {
    QTabWidget::resizeEvent(e);
    emit Resize();
}

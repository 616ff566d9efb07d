#include "platform/widgets/pagecontrol.h"

#include <QResizeEvent>
#include <memory>
#include <utility>

#include "platform/widgets/hiddentabbar.h"
#include "platform/widgets/rowspanestyle.h"
#include "platform/widgets/wrappingtabbar.h"

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!m_byProgram) emit Change();
    });
}

TPageControl::~TPageControl() { dropRows(); }

void TPageControl::setActivePage(QWidget* page) { setActivePageIndex(indexOf(page)); }

void TPageControl::setActivePageIndex(int index) {
    if (index < 0 || index >= count()) return;
    m_byProgram = true;
    setCurrentIndex(index);
    m_byProgram = false;
}

// The tab bar keeps the tabs, hidden; the rows show them where the style, told their size, lays
// the bar out.
void TPageControl::setMultiLine(bool on) {
    if (count() > 0 || on == (m_wrapping != nullptr)) return;
    if (!on) {
        dropRows();
        setTabBar(new QTabBar(this));
        return;
    }
    auto* tabs = new HiddenTabBar(this);
    setTabBar(tabs);
    m_wrapping = new WrappingTabBar(tabs, this);
    tabs->setRows(m_wrapping);
    m_paneStyle = new RowsPaneStyle(m_wrapping);
    setStyle(m_paneStyle);
    setFocusProxy(m_wrapping);
}

// The widget does not own its style: it lets go of it before it is deleted. The rows are
// forgotten first, as their deletion raises events here.
void TPageControl::dropRows() {
    if (!m_wrapping) return;
    static_cast<HiddenTabBar*>(tabBar())->setRows(nullptr);
    const std::unique_ptr<WrappingTabBar> rows(std::exchange(m_wrapping, nullptr));
    setStyle(nullptr);
    delete std::exchange(m_paneStyle, nullptr);
}

// The base class lays the hidden bar out on many occasions, each followed by an event here.
bool TPageControl::event(QEvent* e) {
    const bool done = QTabWidget::event(e);
    if (m_wrapping && m_wrapping->geometry() != tabBar()->geometry()) m_wrapping->setGeometry(tabBar()->geometry());
    return done;
}

void TPageControl::resizeEvent(QResizeEvent* e) {
    QTabWidget::resizeEvent(e);
    emit Resize();
}

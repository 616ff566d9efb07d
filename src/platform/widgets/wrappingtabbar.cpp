#include "platform/widgets/wrappingtabbar.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include "platform/widgets/hiddentabbar.h"

namespace {

// The hot-light colour of the platform's tracked tabs.
const QColor kHotText(0, 102, 204);

}  // namespace

WrappingTabBar::WrappingTabBar(HiddenTabBar* tabs, QWidget* parent) : QWidget(parent), m_tabs(tabs) {
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    connect(tabs, &QTabBar::currentChanged, this, [this] { relayout(); });
}

// Measured and drawn as the tab bar that keeps the tabs would do it.
QSize WrappingTabBar::tabSize(int index) const {
    QStyleOptionTab opt;
    m_tabs->initStyleOption(&opt, index);
    const QFontMetrics fm = fontMetrics();
    const QStyle* s = style();
    const QSize text(fm.horizontalAdvance(m_tabs->tabText(index)) + s->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, m_tabs),
                     fm.height() + s->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, m_tabs));
    return s->sizeFromContents(QStyle::CT_TabBarTab, &opt, text, m_tabs);
}

// The page control gives the bar its whole width.
int WrappingTabBar::offeredWidth() const { return parentWidget() ? parentWidget()->width() : width(); }

// Rows fill from the left; with more than one row each row is widened to the full width, and the
// rows turn so that the selected tab's row comes last, next to the page.
WrappingTabBar::Layout WrappingTabBar::layoutFor(int width) const {
    Layout out;
    QList<QList<int>> rows;
    QList<int> widths;
    int x = 0;
    for (int i = 0; i < m_tabs->count(); ++i) {
        const QSize size = tabSize(i);
        const int w = std::min(size.width(), std::max(width, 1));
        out.rowHeight = std::max(out.rowHeight, size.height());
        if (rows.isEmpty() || (x > 0 && x + w > width)) {
            rows.append(QList<int>());
            x = 0;
        }
        rows.last().append(i);
        widths.append(w);
        x += w;
    }
    out.rows = int(rows.size());
    out.rects.resize(m_tabs->count());
    int selectedRow = 0;
    for (int r = 0; r < out.rows; ++r)
        if (rows[r].contains(m_tabs->currentIndex())) selectedRow = r;
    const int h = out.rowHeight;
    for (int r = 0; r < out.rows; ++r) {
        int used = 0;
        for (int i : rows[r]) used += widths[i];
        const int extra = out.rows > 1 ? std::max(width - used, 0) : 0;
        const int y = ((r - selectedRow - 1 + out.rows) % out.rows) * h;
        int left = 0;
        for (int k = 0; k < rows[r].size(); ++k) {
            const int i = rows[r][k];
            const int w = widths[i] + extra * (k + 1) / int(rows[r].size()) - extra * k / int(rows[r].size());
            out.rects[i] = QRect(left, y, w, h);
            left += w;
        }
    }
    return out;
}

QSize WrappingTabBar::sizeHint() const {
    const Layout l = layoutFor(offeredWidth());
    return QSize(offeredWidth(), l.rows * l.rowHeight);
}

QSize WrappingTabBar::minimumSizeHint() const {
    int widest = 0;
    for (int i = 0; i < m_tabs->count(); ++i) widest = std::max(widest, tabSize(i).width());
    return QSize(std::min(widest, offeredWidth()), sizeHint().height());
}

void WrappingTabBar::relayout() {
    const Layout l = layoutFor(width());
    const bool rowsChanged = l.rows != m_rows;
    m_rects = l.rects;
    m_rows = l.rows;
    if (underMouse()) m_hot = tabAt(mapFromGlobal(QCursor::pos()));  // the rows may have turned
    if (rowsChanged) updateGeometry();
    update();
}

const QTabBar* WrappingTabBar::tabs() const { return m_tabs; }

QRect WrappingTabBar::tabRect(int index) const {
    return index >= 0 && index < m_rects.size() ? m_rects[index] : QRect();
}

int WrappingTabBar::tabAt(const QPoint& pos) const {
    for (int i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].contains(pos)) return i;
    return -1;
}

void WrappingTabBar::setHot(int index) {
    if (index == m_hot) return;
    m_hot = index;
    update();
}

// The arrow keys and the wheel step through the tabs as the tab bar steps; what it leaves goes
// on to the page control from there.
void WrappingTabBar::keyPressEvent(QKeyEvent* e) {
    QCoreApplication::sendEvent(m_tabs, e);
    e->accept();
}

void WrappingTabBar::wheelEvent(QWheelEvent* e) {
    QCoreApplication::sendEvent(m_tabs, e);
    e->accept();
}

void WrappingTabBar::paintTab(QPainter& p, int i) const {
    QStyleOptionTab opt;
    m_tabs->initStyleOption(&opt, i);
    opt.rect = m_rects[i];
    opt.text.clear();
    opt.state.setFlag(QStyle::State_MouseOver, i == m_hot);
    opt.state.setFlag(QStyle::State_HasFocus, i == m_tabs->currentIndex() && hasFocus());
    style()->drawControl(QStyle::CE_TabBarTabShape, &opt, &p, m_tabs);
    p.setPen(i == m_hot ? kHotText : palette().color(QPalette::WindowText));
    const QRect text = m_rects[i].adjusted(2, 0, -2, 0);
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(m_tabs->tabText(i), Qt::ElideRight, text.width()));
}

void WrappingTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int current = m_tabs->currentIndex();
    for (int i = 0; i < m_tabs->count(); ++i)
        if (i != current && i < m_rects.size()) paintTab(p, i);
    if (current >= 0 && current < m_rects.size()) paintTab(p, current);  // drawn last, over its neighbours
}

void WrappingTabBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int i = tabAt(e->position().toPoint());
    if (i >= 0 && m_tabs->isTabEnabled(i)) m_tabs->setCurrentIndex(i);
    e->accept();
}

void WrappingTabBar::mouseMoveEvent(QMouseEvent* e) {
    setHot(tabAt(e->position().toPoint()));
    e->accept();
}

void WrappingTabBar::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void WrappingTabBar::leaveEvent(QEvent* e) {
    setHot(-1);
    QWidget::leaveEvent(e);
}

void WrappingTabBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

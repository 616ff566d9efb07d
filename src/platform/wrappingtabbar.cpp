#include "platform/wrappingtabbar.h"

#include <QCursor>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {

// The hot-light colour of the platform's tracked tabs.
const QColor kHotText(0, 102, 204);

}  // namespace

WrappingTabBar::WrappingTabBar(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setExpanding(false);
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    setMouseTracking(true);
    connect(this, &QTabBar::currentChanged, this, [this] { relayout(); });
}

QSize WrappingTabBar::tabSize(int index) const {
    QStyleOptionTab opt;
    initStyleOption(&opt, index);
    const QFontMetrics fm = fontMetrics();
    const QSize text(fm.horizontalAdvance(tabText(index)) + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this),
                     fm.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, text, this);
}

int WrappingTabBar::rowHeight() const {
    int h = 0;
    for (int i = 0; i < count(); ++i) h = std::max(h, tabSize(i).height());
    return h;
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
    for (int i = 0; i < count(); ++i) {
        const int w = std::min(tabSize(i).width(), std::max(width, 1));
        if (rows.isEmpty() || (x > 0 && x + w > width)) {
            rows.append(QList<int>());
            x = 0;
        }
        rows.last().append(i);
        widths.append(w);
        x += w;
    }
    out.rows = int(rows.size());
    out.rects.resize(count());
    int selectedRow = 0;
    for (int r = 0; r < out.rows; ++r)
        if (rows[r].contains(currentIndex())) selectedRow = r;
    const int h = rowHeight();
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
    return QSize(offeredWidth(), l.rows * rowHeight());
}

QSize WrappingTabBar::minimumSizeHint() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, tabSize(i).width());
    return QSize(std::min(widest, offeredWidth()), sizeHint().height());
}

void WrappingTabBar::relayout() {
    const Layout l = layoutFor(width());
    const bool rowsChanged = l.rows != m_rows;
    m_rects = l.rects;
    m_rows = l.rows;
    if (underMouse()) m_hot = rowTabAt(mapFromGlobal(QCursor::pos()));  // the rows may have turned
    if (rowsChanged) updateGeometry();
    update();
}

QRect WrappingTabBar::rowTabRect(int index) const {
    return index >= 0 && index < m_rects.size() ? m_rects[index] : QRect();
}

int WrappingTabBar::rowTabAt(const QPoint& pos) const {
    for (int i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].contains(pos)) return i;
    return -1;
}

void WrappingTabBar::setHot(int index) {
    if (index == m_hot) return;
    m_hot = index;
    update();
}

// A tab text's "&" grabs a mnemonic in the base class; here it must not act.
bool WrappingTabBar::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut) return true;
    return QTabBar::event(e);
}

void WrappingTabBar::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QList<int> order;
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex()) order.append(i);
    if (currentIndex() >= 0) order.append(currentIndex());  // drawn last, over its neighbours
    for (int i : order) {
        if (i >= m_rects.size()) continue;
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        opt.rect = m_rects[i];
        opt.text.clear();
        opt.state.setFlag(QStyle::State_MouseOver, i == m_hot);
        p.drawControl(QStyle::CE_TabBarTabShape, opt);
        p.setPen(i == m_hot ? kHotText : palette().color(QPalette::WindowText));
        const QRect text = m_rects[i].adjusted(2, 0, -2, 0);
        p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                   fontMetrics().elidedText(tabText(i), Qt::ElideRight, text.width()));
    }
}

void WrappingTabBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int i = rowTabAt(e->position().toPoint());
    if (i >= 0 && isTabEnabled(i)) setCurrentIndex(i);
    e->accept();
}

void WrappingTabBar::mouseMoveEvent(QMouseEvent* e) {
    setHot(rowTabAt(e->position().toPoint()));
    e->accept();
}

void WrappingTabBar::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void WrappingTabBar::leaveEvent(QEvent* e) {
    setHot(-1);
    QTabBar::leaveEvent(e);
}

void WrappingTabBar::resizeEvent(QResizeEvent* e) {
    QTabBar::resizeEvent(e);
    relayout();
}

void WrappingTabBar::tabLayoutChange() {
    QTabBar::tabLayoutChange();
    relayout();
}

#include "platform/widgets/stringgrid.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/widgets/celltext.h"

namespace {
constexpr int kSizingSlack = 3;  // pixels either side of a column border that grab it
constexpr int kTextIndent = 2;
}  // namespace

TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    setColCount(5);
    setRowCount(5);
    updateScrollBars();
}

void TStringGrid::setColCount(int n) {
    n = qMax(1, n);
    while (m_colWidths.size() < n) {
        m_colWidths << 64;
        m_cells << QStringList();
    }
    m_colWidths.resize(n);
    m_cells.resize(n);
    if (m_col >= n) m_col = n - 1;
    updateScrollBars();
    viewport()->update();
}

void TStringGrid::setRowCount(int n) {
    m_rowCount = qMax(m_fixedRows + 1, n);
    for (QStringList& c : m_cells)
        if (c.size() > m_rowCount) c.resize(m_rowCount);
    m_row = qBound(m_fixedRows, m_row, m_rowCount - 1);
    m_topRow = qBound(m_fixedRows, m_topRow, maxTopRow());
    updateScrollBars();
    viewport()->update();
}

void TStringGrid::setFixedRows(int n) {
    m_fixedRows = qBound(0, n, m_rowCount - 1);
    m_row = qMax(m_row, m_fixedRows);
    m_topRow = qBound(m_fixedRows, m_topRow, maxTopRow());
    updateScrollBars();
    viewport()->update();
}

void TStringGrid::setDefaultRowHeight(int h) {
    m_rowHeight = qMax(1, h);
    updateScrollBars();
    viewport()->update();
}

int TStringGrid::colWidths(int col) const { return col >= 0 && col < colCount() ? m_colWidths[col] : 0; }

void TStringGrid::setColWidths(int col, int width) {
    if (col < 0 || col >= colCount() || m_colWidths[col] == width) return;
    m_colWidths[col] = qMax(0, width);
    updateScrollBars();
    viewport()->update();
}

void TStringGrid::widenColFor(int col, const QString& text) {
    const int needed = fontMetrics().horizontalAdvance(text) + 2 * kTextIndent + gridLineWidth();
    if (needed > colWidths(col)) setColWidths(col, needed);
}

QString TStringGrid::cells(int col, int row) const {
    if (col < 0 || col >= colCount() || row < 0 || row >= m_cells[col].size()) return {};
    return m_cells[col][row];
}

void TStringGrid::setCells(int col, int row, const QString& text) {
    if (col < 0 || col >= colCount() || row < 0 || row >= m_rowCount) return;
    QStringList& c = m_cells[col];
    if (c.size() <= row) c.resize(row + 1);
    if (c[row] == text) return;
    c[row] = text;
    viewport()->update();
}

void TStringGrid::setRow(int row) {
    if (row >= m_fixedRows && row < m_rowCount) moveTo(m_col, row);
}

void TStringGrid::setTopRow(int row) {
    m_topRow = qBound(m_fixedRows, row, maxTopRow());
    verticalScrollBar()->setValue(m_topRow);
    viewport()->update();
}

void TStringGrid::setScrollBars(ScrollBars s) {
    m_scrollBars = s;
    const bool h = s == ScrollBars::Horizontal || s == ScrollBars::Both;
    const bool v = s == ScrollBars::Vertical || s == ScrollBars::Both;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateScrollBars();
}

int TStringGrid::totalWidth() const {
    int w = 0;
    for (int cw : m_colWidths) w += cw + gridLineWidth();
    return w;
}

int TStringGrid::colLeft(int col) const {
    int x = 0;
    for (int c = 0; c < col; ++c) x += m_colWidths[c] + gridLineWidth();
    return x;
}

int TStringGrid::visibleRows() const { return qMax(1, (viewport()->height() - fixedHeight()) / pitch()); }

int TStringGrid::maxTopRow() const { return qMax(m_fixedRows, m_rowCount - visibleRows()); }

void TStringGrid::updateScrollBars() {
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, qMax(0, totalWidth() - viewport()->width()));
    h->setPageStep(qMax(1, viewport()->width()));
    h->setSingleStep(8);
    QScrollBar* v = verticalScrollBar();
    m_topRow = qBound(m_fixedRows, m_topRow, maxTopRow());
    v->setRange(m_fixedRows, maxTopRow());
    v->setPageStep(visibleRows());
    v->setSingleStep(1);
    v->setValue(m_topRow);
}

void TStringGrid::scrollContentsBy(int, int) {
    m_topRow = qBound(m_fixedRows, verticalScrollBar()->value(), maxTopRow());
    viewport()->update();
}

void TStringGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void TStringGrid::mouseToCell(int x, int y, int& col, int& row) const {
    col = row = -1;
    if (x < 0 || y < 0 || x >= viewport()->width() || y >= viewport()->height()) return;
    int r = y < fixedHeight() ? y / pitch() : m_topRow + (y - fixedHeight()) / pitch();
    int xx = x + horizontalScrollBar()->value();
    int c = -1;
    for (int i = 0, left = 0; i < colCount(); ++i) {
        left += m_colWidths[i] + gridLineWidth();
        if (xx < left) {
            c = i;
            break;
        }
    }
    if (c < 0 || r >= m_rowCount) return;
    col = c;
    row = r;
}

QRect TStringGrid::cellRect(int col, int row) const {
    if (col < 0 || col >= colCount() || row < 0 || row >= m_rowCount) return {};
    int y;
    if (row < m_fixedRows) y = row * pitch();
    else if (row >= m_topRow) y = fixedHeight() + (row - m_topRow) * pitch();
    else return {};
    return QRect(colLeft(col) - horizontalScrollBar()->value(), y, m_colWidths[col], m_rowHeight);
}

bool TStringGrid::moveTo(int col, int row, bool scroll) {
    bool canSelect = true;
    emit SelectCell(col, row, canSelect);
    if (!canSelect) return false;
    m_col = col;
    m_row = row;
    if (scroll) scrollIntoView(row);
    viewport()->update();
    return true;
}

void TStringGrid::scrollIntoView(int row) {
    if (row < m_topRow) setTopRow(row);
    else if (row >= m_topRow + visibleRows()) setTopRow(row - visibleRows() + 1);
}

int TStringGrid::sizingBorderAt(const QPoint& p) const {
    if (!m_colSizing || p.y() < 0 || p.y() >= fixedHeight()) return -1;
    const int xx = p.x() + horizontalScrollBar()->value();
    for (int c = 0; c < colCount(); ++c) {
        const int border = colLeft(c) + m_colWidths[c];
        if (qAbs(xx - border) <= kSizingSlack) return c;
    }
    return -1;
}

void TStringGrid::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    m_lastDown = p;
    if (e->button() == Qt::RightButton) {
        // The pop-up opens at the press here and takes the release: record the point now.
        emit MouseUp(Qt::RightButton, p.x(), p.y());
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    m_clickPending = true;
    m_sizingCol = sizingBorderAt(p);
    if (m_sizingCol >= 0) return;
    int c, r;
    mouseToCell(p.x(), p.y(), c, r);
    // A clicked row is already in sight; not scrolling keeps the press point on it for the click.
    if (r >= m_fixedRows && c >= 0) moveTo(c, r, false);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (m_sizingCol >= 0) {
        const int left = colLeft(m_sizingCol) - horizontalScrollBar()->value();
        setColWidths(m_sizingCol, qMax(1, p.x() - left));
        return;
    }
    viewport()->setCursor(sizingBorderAt(p) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        m_sizingCol = -1;
        const bool clicked = m_clickPending && viewport()->rect().contains(p);
        m_clickPending = false;
        if (clicked) emit Click();
    }
    emit MouseUp(e->button(), p.x(), p.y());
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    m_lastDown = e->position().toPoint();
    m_clickPending = false;  // the release of a double-click is no click
    emit DblClick();
}

void TStringGrid::keyPressEvent(QKeyEvent* e) {
    int target = -1;
    switch (e->key()) {
    case Qt::Key_Up: target = m_row - 1; break;
    case Qt::Key_Down: target = m_row + 1; break;
    case Qt::Key_PageUp: target = m_row - visibleRows(); break;
    case Qt::Key_PageDown: target = m_row + visibleRows(); break;
    case Qt::Key_Home: target = m_fixedRows; break;
    case Qt::Key_End: target = m_rowCount - 1; break;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    target = qBound(m_fixedRows, target, m_rowCount - 1);
    if (target != m_row) moveTo(m_col, target);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* e) {
    if (!m_popupMenu) {
        e->ignore();  // the parent's menu opens instead
        return;
    }
    m_popupMenu->popup(e->globalPos());
    e->accept();
}

void TStringGrid::paintCell(QPainter& p, int col, int row, const QRect& r) const {
    const bool fixed = row < m_fixedRows;
    const bool selected = !fixed && row == m_row;
    const QPalette& pal = palette();
    if (fixed) p.fillRect(r, pal.button());
    else if (selected) p.fillRect(r, pal.highlight());
    p.setPen(selected ? pal.highlightedText().color() : pal.text().color());
    const QRect textRect = r.adjusted(kTextIndent, 0, 0, 0);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               celltext::shownPart(cells(col, row), p.font(), p.device(), textRect.width()));
    p.setPen(fixed ? pal.dark().color() : pal.mid().color());
    p.drawLine(r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
    p.drawLine(r.left(), r.bottom() + 1, r.right() + 1, r.bottom() + 1);
}

void TStringGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setFont(font());
    const int height = viewport()->height();
    const int width = viewport()->width();
    auto paintRow = [&](int row) {
        for (int c = 0; c < colCount(); ++c) {
            const QRect r = cellRect(c, row);
            if (r.right() >= 0 && r.left() < width) paintCell(p, c, row, r);
        }
    };
    for (int row = 0; row < m_fixedRows; ++row) paintRow(row);
    for (int row = m_topRow; row < m_rowCount; ++row) {
        if (fixedHeight() + (row - m_topRow) * pitch() >= height) break;
        paintRow(row);
    }
}

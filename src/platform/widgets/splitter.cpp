#include "platform/widgets/splitter.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <algorithm>

TSplitter::TSplitter(Dock side, QWidget* parent) : QWidget(parent), m_side(side) {
    setCursor(horizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void TSplitter::setControls(QWidget* sized, QWidget* opposite) {
    m_sized = sized;
    m_opposite = opposite;
}

int TSplitter::sizeFor(int delta) const {
    if (!m_sized) return 0;
    const bool grows = m_side == Dock::Left || m_side == Dock::Top;
    const int start = size(m_sized);
    const int wanted = start + (grows ? delta : -delta);
    const int lo = std::max(1, horizontal() ? m_sized->minimumWidth() : m_sized->minimumHeight());
    // The other pane gives up room only down to minSize; a pane already smaller gives none.
    const int hi = m_opposite ? start + std::max(0, size(m_opposite) - minSize) : std::max(wanted, lo);
    return std::clamp(wanted, lo, std::max(lo, hi));
}

void TSplitter::dragBy(int delta) {
    if (!m_sized) return;
    const int n = sizeFor(delta);
    if (horizontal()) m_sized->resize(n, m_sized->height());
    else m_sized->resize(m_sized->width(), n);
    emit Moved();
}

void TSplitter::mousePressEvent(QMouseEvent* e) {
    // With its control hidden (collapsed) the splitter has nothing to size.
    if (e->button() != Qt::LeftButton || !m_sized || m_sized->isHidden()) return;
    m_dragging = true;
    m_pressAt = along(e->position().toPoint());
}

void TSplitter::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragging) showLine(along(e->position().toPoint()) - m_pressAt);
}

void TSplitter::mouseReleaseEvent(QMouseEvent* e) {
    if (!m_dragging || e->button() != Qt::LeftButton) return;
    m_dragging = false;
    if (m_line) m_line->hide();
    dragBy(along(e->position().toPoint()) - m_pressAt);
}

// The line shows where the splitter will stand when the drag ends.
void TSplitter::showLine(int delta) {
    if (!m_sized || !parentWidget()) return;
    if (!m_line) m_line = new QRubberBand(QRubberBand::Line, parentWidget());
    const int shift = sizeFor(delta) - size(m_sized);
    const bool grows = m_side == Dock::Left || m_side == Dock::Top;
    QRect r = geometry();
    r.translate(horizontal() ? (grows ? shift : -shift) : 0, horizontal() ? 0 : (grows ? shift : -shift));
    m_line->setGeometry(r);
    m_line->show();
    m_line->raise();
}

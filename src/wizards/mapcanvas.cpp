#include "wizards/mapcanvas.h"

#include <QMouseEvent>
#include <QPainter>

TMapOverlay::TMapOverlay(QWidget* parent) : QWidget(parent) {
    // Sends move events with no button held too, so MouseMove can report a hovering pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    reset();
}

// Fits the image to the widget, at least 1 by 1 pixel, and copies the old drawing to the top-left
// corner. Shrinking crops it for good: growing again brings back transparent pixels.
void TMapOverlay::ensureSize() {
    const QSize s = size().expandedTo(QSize(1, 1));
    if (m_image.size() == s) return;
    QImage grown(s, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
}

void TMapOverlay::reset() {
    m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    m_pen = QPoint(0, 0);
    update();
}

void TMapOverlay::line(QPoint from, QPoint to) {
    ensureSize();
    QPainter p(&m_image);
    p.setPen(QPen(m_colour, 1));
    p.drawLine(from, to);
    update();
}

void TMapOverlay::lineTo(QPoint to) {
    line(m_pen, to);
    m_pen = to;
}

void TMapOverlay::drawRectangle(QPoint a, QPoint b) {
    ensureSize();
    QPainter p(&m_image);
    p.setPen(QPen(m_colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(a, b).normalized());
    update();
}

void TMapOverlay::drawEllipse(const QRect& bounds) {
    ensureSize();
    QPainter p(&m_image);
    p.setPen(QPen(m_colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(bounds);
    update();
}

void TMapOverlay::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, m_image); }

void TMapOverlay::resizeEvent(QResizeEvent* e) {
    ensureSize();
    QWidget::resizeEvent(e);
}

void TMapOverlay::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit MouseDown(e->button(), p.x(), p.y());
}

void TMapOverlay::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit MouseMove(e->buttons(), p.x(), p.y());
}

void TMapOverlay::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit MouseUp(e->button(), p.x(), p.y());
}

TMapBand::TMapBand(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TMapBand::setShape(Shape s) {
    m_shape = s;
    update();
}

void TMapBand::setPenColor(const QColor& c) {
    m_colour = c;
    update();
}

void TMapBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(m_colour, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_shape == Shape::Rectangle) {
        p.drawRect(r);
    } else {
        const int d = qMin(r.width(), r.height());
        p.drawEllipse(QRect(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    }
}

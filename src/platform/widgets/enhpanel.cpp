#include "platform/widgets/enhpanel.h"

#include <QLinearGradient>
#include <QPainter>

TEnhPanel::TEnhPanel(QWidget* parent) : QWidget(parent) {}

void TEnhPanel::setGradient(const QColor& from, const QColor& to) {
    m_from = from;
    m_to = to;
    update();
}

void TEnhPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().topRight());
    g.setColorAt(0, m_from);
    g.setColorAt(1, m_to);
    p.fillRect(rect(), g);
}

#include "platform/widgets/updown.h"

#include <QBoxLayout>

TUpDown::TUpDown(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    auto* layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* down = new QToolButton(this);
    auto* up = new QToolButton(this);
    down->setArrowType(orientation == Qt::Horizontal ? Qt::LeftArrow : Qt::DownArrow);
    up->setArrowType(orientation == Qt::Horizontal ? Qt::RightArrow : Qt::UpArrow);
    layout->addWidget(down);
    layout->addWidget(up);
    connect(down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    connect(up, &QToolButton::clicked, this, [this] { stepBy(1); });
}

void TUpDown::setPosition(int p) { m_position = qBound(m_min, p, m_max); }

void TUpDown::setRange(int min, int max) {
    m_min = min;
    m_max = max;
    setPosition(m_position);
}

void TUpDown::stepBy(int delta) {
    setPosition(m_position + delta);
    emit Click();
}

#include "platform/widgets/docking.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <algorithm>

TDocking::TDocking(QWidget* host) : QObject(host), m_host(host) { host->installEventFilter(this); }

void TDocking::dock(QWidget* child, Dock side, bool autoSize) {
    m_docked.append({child, side, autoSize});
    child->installEventFilter(this);
    arrange();
}

void TDocking::arrange() {
    if (m_arranging) return;
    m_arranging = true;
    QRect r = m_host->contentsRect();
    for (Dock side : {Dock::Top, Dock::Bottom, Dock::Left, Dock::Right, Dock::Client}) {
        for (const Docked& d : m_docked) {
            if (d.side != side || !d.widget || d.widget->isHidden()) continue;
            QWidget* w = d.widget;
            const int h = d.autoSize ? std::max(0, w->sizeHint().height()) : w->height();
            switch (side) {
            case Dock::Top: w->setGeometry(r.left(), r.top(), r.width(), h); r.setTop(r.top() + h); break;
            case Dock::Bottom: w->setGeometry(r.left(), r.bottom() + 1 - h, r.width(), h); r.setBottom(r.bottom() - h); break;
            case Dock::Left: w->setGeometry(r.left(), r.top(), w->width(), r.height()); r.setLeft(r.left() + w->width()); break;
            case Dock::Right: w->setGeometry(r.right() + 1 - w->width(), r.top(), w->width(), r.height()); r.setRight(r.right() - w->width()); break;
            case Dock::Client: w->setGeometry(r.left(), r.top(), std::max(0, r.width()), std::max(0, r.height())); break;
            }
        }
    }
    m_arranging = false;
}

bool TDocking::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
        if (watched == m_host || !m_arranging) arrange();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched != m_host) arrange();
        break;
    case QEvent::LayoutRequest: arrange(); break;
    default: break;
    }
    return false;
}

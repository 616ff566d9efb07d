#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/widgets/docking.h"

class QRubberBand;

// The platform's splitter: a bar docked beside a control that the user drags to size it.
// It never snaps the control shut: the new size stays between the control's minimum (at
// least 1 px) and what leaves the pane on the other side minSize pixels. The size changes
// when the drag ends (a line shows the place meanwhile), and Moved is raised then, once.
class TSplitter : public QWidget {
    Q_OBJECT
public:
    // side: the side the splitter and its control are docked to.
    TSplitter(Dock side, QWidget* parent = nullptr);
    void setControls(QWidget* sized, QWidget* opposite);
    int minSize = 30;

    // The control's size a drag by delta pixels gives.
    int sizeFor(int delta) const;
    // Does what a drag by delta pixels does: sizes the control, then raises Moved.
    void dragBy(int delta);

signals:
    void Moved();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool horizontal() const { return m_side == Dock::Left || m_side == Dock::Right; }
    int along(const QPoint& p) const { return horizontal() ? p.x() : p.y(); }
    int size(const QWidget* w) const { return horizontal() ? w->width() : w->height(); }
    void showLine(int delta);

    Dock m_side;
    QPointer<QWidget> m_sized;
    QPointer<QWidget> m_opposite;
    QRubberBand* m_line = nullptr;
    bool m_dragging = false;
    int m_pressAt = 0;
};

#pragma once
#include <QList>
#include <QRect>
#include <QWidget>

class HiddenTabBar;
class QTabBar;

// The platform's multi-line page tabs: the tabs flow onto as many rows as the width needs, the
// row of the selected tab lies next to the page, and the tab under the mouse is highlighted.
// Texts are drawn as they are: "&" is no mnemonic here. A widget of its own that shows the tabs
// its page control keeps in a hidden tab bar, so that no second geometry stands beside its own.
class WrappingTabBar : public QWidget {
    Q_OBJECT
public:
    WrappingTabBar(HiddenTabBar* tabs, QWidget* parent);

    // Where tab i lies now, in the bar's coordinates.
    QRect tabRect(int index) const;
    int tabAt(const QPoint& pos) const;
    int rowCount() const { return m_rows; }
    int hotTab() const { return m_hot; }
    const QTabBar* tabs() const;
    // Lays the tabs out again after they changed.
    void relayout();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Layout {
        QList<QRect> rects;
        int rows = 0;
        int rowHeight = 0;  // the tallest tab's
    };
    Layout layoutFor(int width) const;
    QSize tabSize(int index) const;
    int offeredWidth() const;
    void setHot(int index);
    void paintTab(QPainter& p, int index) const;

    HiddenTabBar* m_tabs;
    QList<QRect> m_rects;
    int m_rows = 0;
    int m_hot = -1;
};

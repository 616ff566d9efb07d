#pragma once
#include <QList>
#include <QRect>
#include <QTabBar>

// The platform's multi-line page tabs: the tabs flow onto as many rows as the width needs, the
// row of the selected tab lies next to the page, and the tab under the mouse is highlighted.
// Texts are drawn as they are: "&" is no mnemonic here.
class WrappingTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit WrappingTabBar(QWidget* parent = nullptr);

    // Where tab i lies now, in the bar's coordinates.
    QRect rowTabRect(int index) const;
    int rowTabAt(const QPoint& pos) const;
    int rowCount() const { return m_rows; }
    int hotTab() const { return m_hot; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void tabLayoutChange() override;

private:
    struct Layout {
        QList<QRect> rects;
        int rows = 0;
    };
    Layout layoutFor(int width) const;
    QSize tabSize(int index) const;
    int rowHeight() const;
    int offeredWidth() const;
    void relayout();
    void setHot(int index);

    QList<QRect> m_rects;
    int m_rows = 0;
    int m_hot = -1;
};

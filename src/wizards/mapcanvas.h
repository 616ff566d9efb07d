#pragma once
#include <QImage>
#include <QWidget>

// The image-map editor's overlay: a transparent canvas over the picture that keeps what is
// drawn on it and a pen position, and reports the mouse in its own pixels.
class TMapOverlay : public QWidget {
    Q_OBJECT
public:
    explicit TMapOverlay(QWidget* parent = nullptr);

    void reset();  // an empty picture, pen back at 0,0
    QPoint penPos() const { return m_pen; }
    void setPenColor(const QColor& c) { m_colour = c; }
    void moveTo(QPoint p) { m_pen = p; }
    void lineTo(QPoint p);
    void line(QPoint from, QPoint to);
    void drawRectangle(QPoint a, QPoint b);
    void drawEllipse(const QRect& bounds);
    QImage picture() const { return m_image; }

signals:
    void MouseDown(Qt::MouseButton button, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, int x, int y);
    void MouseUp(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ensureSize();
    QImage m_image;
    QPoint m_pen;
    QColor m_colour = Qt::yellow;
};

// The rubber band: a dotted outline, rectangle or circle, that lets the mouse through.
class TMapBand : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Rectangle, Circle };
    explicit TMapBand(QWidget* parent = nullptr);
    Shape shape() const { return m_shape; }
    void setShape(Shape s);
    void setPenColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Shape m_shape = Shape::Rectangle;
    QColor m_colour = Qt::yellow;
};

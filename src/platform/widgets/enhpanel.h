#pragma once
#include <QColor>
#include <QWidget>

// A panel filled with a colour gradient from left to right (the header and button strips).
class TEnhPanel : public QWidget {
    Q_OBJECT
public:
    explicit TEnhPanel(QWidget* parent = nullptr);
    void setGradient(const QColor& from, const QColor& to);
    QColor startColor() const { return m_from; }
    QColor endColor() const { return m_to; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_from = QColor(0, 0, 128);    // navy
    QColor m_to = QColor(192, 192, 192);  // silver
};

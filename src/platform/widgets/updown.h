#pragma once
#include <QToolButton>
#include <QWidget>

// The platform's up-down control: two arrow buttons that step a position between bounds and
// raise Click after each step.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(Qt::Orientation orientation, QWidget* parent = nullptr);
    int position() const { return m_position; }
    void setPosition(int p);
    void setRange(int min, int max);
    void stepBy(int delta);  // what a press of an arrow does

signals:
    void Click();

private:
    int m_position = 0;
    int m_min = 0;
    int m_max = 100;
};

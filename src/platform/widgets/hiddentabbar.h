#pragma once
#include <QTabBar>

class WrappingTabBar;

// A page control's own tab bar while its tabs wrap: it keeps the tabs, their texts and the current
// one for the page control, stays hidden, and gives the page control the size of the rows that
// show them.
class HiddenTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit HiddenTabBar(QWidget* parent);
    void setRows(WrappingTabBar* rows) { m_rows = rows; }
    // The style option a tab is drawn with, as the bar would draw it.
    using QTabBar::initStyleOption;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    WrappingTabBar* m_rows = nullptr;
};

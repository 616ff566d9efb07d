#pragma once
#include <QTabWidget>

class RowsPaneStyle;
class WrappingTabBar;

// The platform's page control: the user's page switch raises Change; a page change made by
// the program (setActivePage) raises nothing.
class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);
    ~TPageControl() override;
    int activePageIndex() const { return currentIndex(); }
    QWidget* activePage() const { return currentWidget(); }
    void setActivePage(QWidget* page);
    void setActivePageIndex(int index);
    // Tabs on as many rows as the width needs, highlighted under the mouse. Before the first page.
    void setMultiLine(bool on);
    // The multi-line tabs, nullptr while the tabs keep to one row.
    WrappingTabBar* wrappingTabs() const { return m_wrapping; }

signals:
    void Change();
    void Resize();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void dropRows();
    bool m_byProgram = false;
    WrappingTabBar* m_wrapping = nullptr;
    RowsPaneStyle* m_paneStyle = nullptr;
};

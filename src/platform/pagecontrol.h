#pragma once
#include <QTabWidget>

// The platform's page control: the user's page switch raises Change; a page change made by
// the program (setActivePage) raises nothing.
class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);
    int activePageIndex() const { return currentIndex(); }
    QWidget* activePage() const { return currentWidget(); }
    void setActivePage(QWidget* page);
    void setActivePageIndex(int index);

signals:
    void Change();
    void Resize();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool m_byProgram = false;
};

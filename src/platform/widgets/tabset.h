#pragma once
#include <QTabBar>

// The platform's tab set: every change of the selected tab, by the user or the program, raises
// Change (with the new index) before the switch and Click after it. Captions are shown as they
// are: an "&" in a file name never becomes a mnemonic that would switch tabs behind the program.
class TTabSet : public QTabBar {
    Q_OBJECT
public:
    explicit TTabSet(QWidget* parent = nullptr);

    int tabIndex() const { return currentIndex(); }
    void setTabIndex(int index);  // a change made by the program, with both events
    int addTabCaption(const QString& caption);  // appends without selecting
    void setTabText(int index, const QString& caption);
    QString tabText(int index) const;
    // Deletes the selected last tab: the new last tab is selected and only Click is raised.
    void deleteLastTab();

signals:
    void Change(int newIndex);
    void Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void initStyleOption(QStyleOptionTab* option, int index) const override;

private:
    bool m_switching = false;
    bool m_painting = false;
};

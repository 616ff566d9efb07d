#pragma once
#include <QAbstractScrollArea>
#include <QList>
#include <QStringList>

class QMenu;

// The platform's string grid: fixed header rows on top, whole-row selection, read-only cells.
// Positions are client (viewport) coordinates. The events come as the windows expect them:
// SelectCell before the current row moves (also for a press on the current row; a handler that
// leaves canSelect false keeps the old row), one Click per left-button click but none for the
// second press or the release of a double-click, DblClick anywhere in the control, MouseUp for
// every button.
class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ScrollBars { None, Horizontal, Vertical, Both };

    explicit TStringGrid(QWidget* parent = nullptr);

    int colCount() const { return int(m_colWidths.size()); }
    void setColCount(int n);
    int rowCount() const { return m_rowCount; }
    void setRowCount(int n);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int defaultRowHeight() const { return m_rowHeight; }
    void setDefaultRowHeight(int h);
    int colWidths(int col) const;
    void setColWidths(int col, int width);
    // Widens a column, where it is narrower, so that text shows whole in the grid's font.
    void widenColFor(int col, const QString& text);
    static constexpr int gridLineWidth() { return 1; }

    QString cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);

    // The current cell; a move by the program raises SelectCell like the user's.
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row);
    int topRow() const { return m_topRow; }
    void setTopRow(int row);

    void setScrollBars(ScrollBars s);
    void setColSizing(bool on) { m_colSizing = on; }
    bool colSizing() const { return m_colSizing; }
    void setPopupMenu(QMenu* menu) { m_popupMenu = menu; }
    QMenu* popupMenu() const { return m_popupMenu; }

    // The cell under a client point; -1 for a coordinate outside every cell.
    void mouseToCell(int x, int y, int& col, int& row) const;
    // The client rectangle of a cell as laid out now.
    QRect cellRect(int col, int row) const;
    // Where the last mouse button went down, in client coordinates.
    QPoint lastMouseDown() const { return m_lastDown; }

signals:
    void SelectCell(int col, int row, bool& canSelect);
    void Click();
    void DblClick();
    void MouseUp(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int pitch() const { return m_rowHeight + gridLineWidth(); }
    int fixedHeight() const { return m_fixedRows * pitch(); }
    int totalWidth() const;
    int colLeft(int col) const;  // without the horizontal scroll
    int visibleRows() const;     // scrollable rows that fit wholly
    int maxTopRow() const;
    bool moveTo(int col, int row, bool scroll = true);
    void scrollIntoView(int row);
    int sizingBorderAt(const QPoint& p) const;
    void updateScrollBars();
    void paintCell(class QPainter& p, int col, int row, const QRect& r) const;

    QList<int> m_colWidths;
    QList<QStringList> m_cells;  // per column
    int m_rowCount = 0;
    int m_fixedRows = 1;
    int m_rowHeight = 18;
    int m_row = 1;
    int m_col = 0;
    int m_topRow = 1;
    ScrollBars m_scrollBars = ScrollBars::Both;
    bool m_colSizing = false;
    int m_sizingCol = -1;
    bool m_clickPending = false;
    QPoint m_lastDown;
    QMenu* m_popupMenu = nullptr;
};

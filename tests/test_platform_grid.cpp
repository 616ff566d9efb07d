#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "platform/widgets/celltext.h"
#include "platform/widgets/stringgrid.h"

namespace {

// A shown 2-column grid with a header and 12 rows, driven through the window system like a user.
struct GridWindow {
    // Declared before grid, because grid's initializer takes its address. As the parent it also
    // deletes the grid.
    QWidget window;
    TStringGrid* grid = new TStringGrid(&window);
    QStringList events;

    explicit GridWindow(int rows = 13, int height = 300) {
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(grid);
        grid->setColCount(2);
        grid->setRowCount(rows);
        grid->setColWidths(0, 65);
        grid->setColWidths(1, 167);
        // Starts at row 0, so the header gets text too; column 0 stays empty.
        for (int r = 0; r < rows; ++r) grid->setCells(1, r, QString("item %1").arg(r));
        window.resize(260, height);
        window.show();
        // gtest's fatal assertions return from the enclosing function and can't be used in a
        // constructor, hence EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Connected after the filling and showing, so the log holds what the test itself causes.
        QObject::connect(grid, &TStringGrid::SelectCell, &window,
                         [this](int c, int r, bool&) { events << QString("select %1,%2").arg(c).arg(r); });
        QObject::connect(grid, &TStringGrid::Click, &window, [this] { events << "click"; });
        QObject::connect(grid, &TStringGrid::DblClick, &window, [this] { events << "dblclick"; });
        QObject::connect(grid, &TStringGrid::MouseUp, &window, [this](Qt::MouseButton b, int x, int y) {
            // Any button other than the left one is logged as "right".
            events << QString("up %1 %2,%3").arg(b == Qt::LeftButton ? "left" : "right").arg(x).arg(y);
        });
    }
    // QTest's window functions want window coordinates, while cellRect and mouseToCell use those
    // of the viewport.
    QPoint windowPos(QPoint client) const { return grid->viewport()->mapTo(&window, client); }
    QPoint centreOf(int col, int row) const { return grid->cellRect(col, row).center(); }
    void click(QPoint client, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(window.windowHandle(), b, {}, windowPos(client));
    }
    void doubleClick(QPoint client) { QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, windowPos(client)); }
};

}  // namespace

// A row takes 18 pixels plus a line, so row r starts at r * 19: y 18 is still row 0, 19 to 37 are
// row 1 and 38 starts row 2. The line after column 0 lies at x = 65 and counts as column 0; column
// 1 starts at 66.
TEST(StringGrid, RowsAre18PixelsWithAGridLineAndTheHeaderStaysOnTop) {
    GridWindow w(101, 200);
    TStringGrid* g = w.grid;
    struct Case { int x, y, col, row; } cases[] = {
        {5, 0, 0, 0},    {5, 18, 0, 0},   {5, 19, 0, 1},     {70, 37, 1, 1},
        {70, 38, 1, 2},  {64, 20, 0, 1},  {65, 20, 0, 1},    {66, 20, 1, 1},
        {-1, 20, -1, -1}, {5, -1, -1, -1},
    };
    for (const Case& c : cases) {
        int col, row;
        g->mouseToCell(c.x, c.y, col, row);
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
    // The header keeps pixels 0 to 18 while the rows scroll, so row 50 starts at 19, where row 1
    // was.
    g->setTopRow(50);
    int col, row;
    g->mouseToCell(5, 10, col, row);
    EXPECT_EQ(row, 0);
    g->mouseToCell(5, 19, col, row);
    EXPECT_EQ(row, 50);
    EXPECT_EQ(g->cellRect(0, 50).top(), 19);
}

TEST(StringGrid, PointsBelowTheLastRowOrRightOfTheLastColumnHitNoCell) {
    GridWindow w(4, 300);
    int col, row;
    // Four rows end at pixel 75; this is y = 78, still inside the 300 pixel window.
    w.grid->mouseToCell(5, 4 * 19 + 2, col, row);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
    // The columns now end at 65 + 1 + 20 + 1 = 87 pixels, so x = 100 lies to their right.
    w.grid->setColWidths(1, 20);
    w.grid->mouseToCell(100, 20, col, row);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
}

TEST(StringGrid, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    TStringGrid g;
    g.setColCount(2);
    g.setRowCount(3);
    g.setCells(1, 2, "x");
    g.setCells(2, 0, "lost");
    g.setCells(0, 3, "lost");
    EXPECT_EQ(g.cells(1, 2), "x");
    EXPECT_EQ(g.cells(0, 2), "");
    EXPECT_EQ(g.cells(2, 0), "");
    EXPECT_EQ(g.cells(0, 3), "");
    // Shrinking the grid puts row 2 out of range, so the text written there reads as empty.
    g.setRowCount(2);
    EXPECT_EQ(g.cells(1, 2), "");
}

TEST(StringGrid, SelectCellComesBeforeTheMoveAndAlsoForTheCurrentRow) {
    GridWindow w;
    TStringGrid* g = w.grid;
    EXPECT_EQ(g->row(), 1);
    int rowSeen = -1;
    QObject::connect(g, &TStringGrid::SelectCell, &w.window, [&](int, int, bool&) { rowSeen = g->row(); });
    w.click(w.centreOf(1, 3));
    EXPECT_EQ(rowSeen, 1);  // still the old row while the handler runs
    EXPECT_EQ(g->row(), 3);
    w.click(w.centreOf(1, 3));
    EXPECT_EQ(w.events.filter("select").size(), 2);
    // The row must still be 3 after this click, since the Down key below is expected to select 4.
    w.click(w.centreOf(1, 0));  // the header selects nothing
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(w.events.filter("select"), QStringList({"select 1,3", "select 1,3", "select 1,4"}));
    EXPECT_EQ(g->row(), 4);
}

TEST(StringGrid, APartlyShownRowStaysUnderThePressPointUntilTheClick) {
    GridWindow w(101, 19 * 6 + 9);  // five rows and half of the sixth under the header
    TStringGrid* g = w.grid;
    int clickedRow = -1;
    QObject::connect(g, &TStringGrid::Click, &w.window, [&] {
        int c;
        // Hit tests the press point again inside Click. Had the grid scrolled on the press,
        // another row would lie under that point by now.
        g->mouseToCell(g->lastMouseDown().x(), g->lastMouseDown().y(), c, clickedRow);
    });
    // Two pixels above the lower edge, inside the cut-off row. Its number is asked from the grid,
    // not fixed here.
    const QPoint p(70, g->viewport()->height() - 2);
    int col, row;
    g->mouseToCell(p.x(), p.y(), col, row);
    ASSERT_GT(row, 1);
    w.click(p);
    EXPECT_EQ(g->row(), row);
    EXPECT_EQ(clickedRow, row);
    QTest::keyClick(g, Qt::Key_Down);  // the keyboard scrolls the new row into sight
    EXPECT_GT(g->topRow(), 1);
}

TEST(StringGrid, ARefusedSelectionKeepsTheOldRow) {
    GridWindow w;
    // Row 5 is refused both to the mouse and to the keyboard: Down from row 4 asks for 5 and stays
    // at 4.
    QObject::connect(w.grid, &TStringGrid::SelectCell, &w.window, [](int, int r, bool& can) { can = r != 5; });
    w.click(w.centreOf(1, 4));
    w.click(w.centreOf(1, 5));
    EXPECT_EQ(w.grid->row(), 4);
    QTest::keyClick(w.grid, Qt::Key_Down);
    EXPECT_EQ(w.grid->row(), 4);
}

TEST(StringGrid, ADoubleClickGivesOneClickThenTheDoubleClickAndNoSecondSelection) {
    GridWindow w;
    const QPoint p = w.centreOf(1, 2);
    w.doubleClick(p);
    const QString up = QString("up left %1,%2").arg(p.x()).arg(p.y());
    // The double click is reported at the second press, so it stands before the second release and
    // after the complete first click.
    EXPECT_EQ(w.events, QStringList({"select 1,2", "click", up, "dblclick", up}));
}

TEST(StringGrid, DoubleClickOnTheHeaderOrBelowTheRowsStillCounts) {
    GridWindow w(4, 300);
    w.doubleClick(w.centreOf(1, 0));
    // y = 4 * 19 + 30 = 106, below the last row, which ends at 75.
    w.doubleClick(QPoint(20, 4 * 19 + 30));
    EXPECT_EQ(w.events.count("dblclick"), 2);
    EXPECT_EQ(w.events.count("click"), 2);  // the first release of each
    EXPECT_TRUE(w.events.filter("select").isEmpty());
}

TEST(StringGrid, RightButtonReportsItsPointAtThePressAndOpensTheGridMenu) {
    GridWindow w;
    QMenu menu(&w.window);
    menu.addAction("x");
    w.grid->setPopupMenu(&menu);
    const QPoint p = w.centreOf(1, 6);
    w.click(p, Qt::RightButton);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    ASSERT_FALSE(w.events.isEmpty());
    EXPECT_EQ(w.events.first(), QString("up right %1,%2").arg(p.x()).arg(p.y()));
    EXPECT_TRUE(w.events.filter("select").isEmpty());
    EXPECT_EQ(w.events.count("click"), 0);
}

TEST(StringGrid, HeaderBorderDragResizesAColumnOnlyWhenSizingIsOn) {
    GridWindow w;
    QWindow* win = w.window.windowHandle();
    auto drag = [&] {
        // x = 65 is the line that ends column 0, and y = 8 is inside the header. Moving to 100 is
        // a drag of 35 pixels, so the width goes from 65 to 100.
        QTest::mousePress(win, Qt::LeftButton, {}, w.windowPos(QPoint(65, 8)));
        QTest::mouseMove(win, w.windowPos(QPoint(100, 8)));
        QTest::mouseRelease(win, Qt::LeftButton, {}, w.windowPos(QPoint(100, 8)));
    };
    // The drag with sizing off has to come first, while the width is still the 65 set by
    // GridWindow.
    drag();
    EXPECT_EQ(w.grid->colWidths(0), 65);
    w.grid->setColSizing(true);
    drag();
    EXPECT_EQ(w.grid->colWidths(0), 100);
}

TEST(StringGrid, AWideColumnScrollsSideways) {
    GridWindow w;
    w.grid->setScrollBars(TStringGrid::ScrollBars::Horizontal);
    // Column 1 alone is as wide as the grid, so column 0 makes the total too wide. Scrolled to the
    // end, column 0 is out of sight and x = 2 hits column 1.
    w.grid->setColWidths(1, w.grid->width());
    QScrollBar* h = w.grid->horizontalScrollBar();
    EXPECT_GT(h->maximum(), 0);
    h->setValue(h->maximum());
    int col, row;
    w.grid->mouseToCell(2, 20, col, row);
    EXPECT_EQ(col, 1);
}

namespace {

QImage cellDrawing(const QString& text, const QFont& font, int width) {
    QImage image(width + 40, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.drawText(QRect(2, 0, width, 24), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return image;
}

}  // namespace

// A long text is drawn as the part of it that shows in the cell, with the same pixels; one whose
// direction or line height could change with what is cut off is drawn whole.
TEST(CellText, ALongTextDrawsOnlyItsShownPartWithTheSamePixels) {
    struct Case {
        const char* name;
        QString text;
        bool cut;
    };
    QString alnum;
    for (int i = 0; i < 60000; ++i) alnum += QChar(char16_t(i % 3 ? 'a' + i * 7 % 26 : '0' + i % 10));
    const Case cases[] = {
        {"letters and digits", alnum, true},
        {"tags with blanks", QStringLiteral("<td class=\"x\">Solu</td> ").repeated(3000), true},
        {"Finnish letters and the euro", QString::fromUtf8("äyrämö €uro ").repeated(3000), true},
        {"combining marks", QString::fromUtf8("e\u0301").repeated(3000), true},
        {"a Hebrew word far on", QString(5000, QLatin1Char('<')) + QString::fromUtf8("\u05d0\u05d1\u05d2"), false},
        {"a character the font lacks", alnum + QChar(0x4E00), false},
        {"short", QStringLiteral("lyhyt teksti"), false},
    };
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    for (const Case& c : cases) {
        for (int width : {60, 420}) {
            SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(width));
            QImage device(1, 1, QImage::Format_RGB32);
            const QString part = celltext::shownPart(c.text, font, &device, width);
            EXPECT_EQ(part.size() < c.text.size(), c.cut);
            EXPECT_TRUE(c.text.startsWith(part));
            EXPECT_EQ(cellDrawing(part, font, width), cellDrawing(c.text, font, width));
        }
    }
}

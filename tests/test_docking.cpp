#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "platform/widgets/docking.h"
#include "platform/widgets/splitter.h"

namespace {

// The host owns the widget as its Qt parent. A size of 0 is passed for the direction that docking
// decides, such as the width of a top widget.
QWidget* child(QWidget* host, int w, int h) {
    auto* c = new QWidget(host);
    c->resize(w, h);
    return c;
}

}  // namespace

TEST(Docking, SidesInTheirOrderAndTheClientTakesTheRest) {
    QWidget host;
    host.resize(300, 200);
    TDocking docking(&host);
    QWidget* top = child(&host, 0, 20);
    QWidget* bottom = child(&host, 0, 10);
    QWidget* left1 = child(&host, 50, 0);
    QWidget* left2 = child(&host, 5, 0);
    QWidget* right = child(&host, 40, 0);
    QWidget* client = child(&host, 0, 0);
    // Docked out of side order: the sides still come top, bottom, left, right, client.
    docking.dock(client, Dock::Client);
    docking.dock(left1, Dock::Left);
    docking.dock(right, Dock::Right);
    docking.dock(top, Dock::Top);
    docking.dock(left2, Dock::Left);
    docking.dock(bottom, Dock::Bottom);
    host.show();
    EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 20));
    EXPECT_EQ(bottom->geometry(), QRect(0, 190, 300, 10));
    EXPECT_EQ(left1->geometry(), QRect(0, 20, 50, 170));
    EXPECT_EQ(left2->geometry(), QRect(50, 20, 5, 170));
    EXPECT_EQ(right->geometry(), QRect(260, 20, 40, 170));
    // The client starts after both left widgets at 50 + 5 = 55 and is 300 - 55 - 40 = 205 wide;
    // top and bottom leave 200 - 20 - 10 = 170 of height.
    EXPECT_EQ(client->geometry(), QRect(55, 20, 205, 170));

    // At once, not at the next layout pass; a size set while hidden is the size it returns with.
    left1->hide();
    EXPECT_EQ(left2->x(), 0);
    EXPECT_EQ(client->geometry(), QRect(5, 20, 255, 170));
    left1->resize(70, 1);
    left1->show();
    EXPECT_EQ(left1->geometry(), QRect(0, 20, 70, 170));
    EXPECT_EQ(client->x(), 75);
    host.resize(400, 200);
    EXPECT_EQ(right->x(), 360);
    // 400 less 75 on the left and 40 on the right.
    EXPECT_EQ(client->width(), 285);
}

TEST(Splitter, SizesItsControlOnReleaseWithinTheLimits) {
    QWidget host;
    host.resize(300, 100);
    TDocking docking(&host);
    QWidget* pane = child(&host, 100, 0);
    auto* splitter = new TSplitter(Dock::Left, &host);
    splitter->resize(8, 0);
    QWidget* rest = child(&host, 0, 0);
    docking.dock(pane, Dock::Left);
    docking.dock(splitter, Dock::Left);
    docking.dock(rest, Dock::Client);
    splitter->setControls(pane, rest);
    host.show();
    QSignalSpy moved(splitter, &TSplitter::Moved);

    // The pane keeps its width while the mouse moves; the release applies the whole distance, 24 -
    // 4 = 20, and sends Moved once.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(4, 50));
    QTest::mouseMove(splitter, QPoint(24, 50));
    EXPECT_EQ(pane->width(), 100);
    EXPECT_EQ(moved.size(), 0);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(24, 50));
    EXPECT_EQ(pane->width(), 120);
    EXPECT_EQ(splitter->x(), 120);
    EXPECT_EQ(moved.size(), 1);

    // The drags build on each other. The pane never gets narrower than 1, and at most 262 wide,
    // which leaves 8 for the splitter and 30 for the other control. From 262 a drag of -62 gives
    // 200.
    struct Case {
        int delta;
        int width;
    } cases[] = {{-1000, 1}, {1000, 300 - 8 - 30}, {0, 300 - 8 - 30}, {-62, 200}};
    for (const Case& c : cases) {
        splitter->dragBy(c.delta);
        EXPECT_EQ(pane->width(), c.width) << c.delta;
    }
    // A pane on the right shrinks as the splitter moves right.
    auto* right = child(&host, 60, 0);
    auto* rightSplitter = new TSplitter(Dock::Right, &host);
    rightSplitter->setControls(right, rest);
    rightSplitter->dragBy(10);
    EXPECT_EQ(right->width(), 50);
}

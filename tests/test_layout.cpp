#include <QTest>

#include "appfixture.h"
#include "dialogs/tmerkit.h"
#include "dialogs/tvarit.h"
#include "editor/tmainform.h"
#include "platform/text/textfile.h"
#include "settings/tasetukset.h"

namespace {

// y() is relative to a widget's own parent. Mapping to MainForm gives a top edge that can be
// compared with a collapse button's y(), however deep the widget is nested.
int topIn(QWidget* w) { return w->mapTo(MainForm, QPoint(0, 0)).y(); }

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// A drag of a splitter by the user: press, move, release.
void drag(QWidget* splitter, QPoint by) {
    const QPoint from(splitter->width() / 2, splitter->height() / 2);
    QTest::mousePress(splitter, Qt::LeftButton, {}, from);
    // The halfway move puts the splitter in mid-drag before the final position arrives; for {40,
    // 0} it lies 20 pixels along.
    QTest::mouseMove(splitter, from + by / 2);
    QTest::mouseMove(splitter, from + by);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, from + by);
}

}  // namespace

class LayoutTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The panels come back through their buttons rather than through show(), so the program's
        // own restore code also places the splitters and buttons.
        if (MainForm->Panel1->isHidden()) click(MainForm->BitBtn2);
        if (MainForm->Panel3->isHidden()) click(MainForm->BitBtn4);
        MainForm->PageControl1->show();
    }
};

TEST_F(LayoutTest, RegionsLieSideBySide) {
    MainForm->Panel2->show();
    MainForm->Panel15->show();
    auto* m = MainForm;
    EXPECT_EQ(m->Panel2->height(), 44);
    // The format bar is as high as its two rows of buttons need.
    EXPECT_EQ(m->Panel15->height(), 54);
    EXPECT_GE(m->Panel15->height(), m->ToolBar3Row2->geometry().bottom() + 1);
    EXPECT_EQ(m->Splitter1->width(), 8);
    EXPECT_EQ(m->Splitter3->width(), 3);
    EXPECT_EQ(m->PageControl1->minimumWidth(), 100);
    // From left to right the regions must meet without a gap: Panel1, 8 pixels of splitter,
    // Panel7, 3 pixels of splitter, PageControl1. QRect's right() and bottom() name the last pixel
    // inside, hence the + 1: a widget at x 0 with width 200 has right() 199.
    EXPECT_EQ(m->Splitter1->x(), m->Panel1->width());
    EXPECT_EQ(m->Panel7->x(), m->Panel1->width() + 8);
    EXPECT_EQ(m->Panel7->geometry().right() + 1, m->Splitter3->x());
    EXPECT_EQ(m->Splitter3->x() + 3, m->PageControl1->x());
    EXPECT_EQ(m->PageControl1->geometry().right() + 1, m->centralWidget()->width());
    EXPECT_EQ(m->Panel7->y(), m->Panel15->geometry().bottom() + 1);
    EXPECT_EQ(m->Splitter2->y(), m->Panel3->height());
    EXPECT_EQ(m->Splitter2->height(), 9);
    EXPECT_EQ(m->StatusBar1->height(), 19);
    // The buttons stand on their splitters from the start.
    EXPECT_EQ(m->BitBtn1->x(), m->Splitter1->x());
    EXPECT_EQ(m->BitBtn1->y(), topIn(m->Panel7));
    // BitBtn3 is measured from Panel1's right edge, so it has to move with Splitter1: at a panel
    // width of 200 it stands at 156.
    EXPECT_EQ(m->BitBtn3->x(), m->Panel1->width() - 44);
    EXPECT_EQ(m->BitBtn3->y(), m->Splitter2->y() + 1);
}

TEST_F(LayoutTest, CollapsedFileManagerComesBackWithItsWidth) {
    auto* m = MainForm;
    const int width = m->Panel1->width();
    click(m->BitBtn1);
    EXPECT_TRUE(m->Panel1->isHidden());
    EXPECT_TRUE(m->BitBtn1->isHidden());
    EXPECT_TRUE(m->BitBtn2->isVisible());
    EXPECT_EQ(m->Splitter1->x(), 0);
    EXPECT_EQ(m->BitBtn2->x(), 0);
    // The hidden panel still reports its old width, although its splitter has moved to the left
    // edge.
    EXPECT_EQ(m->Panel1->width(), width);
    EXPECT_EQ(m->Edit1->width(), m->Panel22->width());

    // A maximized window has to return to its normal state before resize() can set its size.
    m->showNormal();
    m->resize(640, 420);
    QApplication::processEvents();
    EXPECT_EQ(m->BitBtn2->x(), 0);
    EXPECT_EQ(m->BitBtn2->y(), topIn(m->Panel7));

    click(m->BitBtn2);
    EXPECT_TRUE(m->Panel1->isVisible());
    EXPECT_TRUE(m->BitBtn2->isHidden());
    EXPECT_EQ(m->Panel1->width(), width);
    EXPECT_EQ(m->Combo->width(), width - 2);
    EXPECT_EQ(m->FilterComboBox1->width(), width - 2);
    EXPECT_EQ(m->BitBtn1->x(), width);
    EXPECT_EQ(m->BitBtn1->y(), topIn(m->Panel7));
}

// A splitter whose panel is collapsed has nothing to size: a drag must not change the width it comes back with.
TEST_F(LayoutTest, DragWhileCollapsedKeepsTheWidth) {
    auto* m = MainForm;
    const int width = m->Panel1->width(), height = m->Panel3->height();
    click(m->BitBtn1);
    // The splitter now stands at x 0. If this drag were taken as a new size, the panel would come
    // back with something other than its old width.
    drag(m->Splitter1, {40, 0});
    click(m->BitBtn2);
    EXPECT_EQ(m->Panel1->width(), width);
    click(m->BitBtn3);
    drag(m->Splitter2, {0, 30});
    click(m->BitBtn4);
    EXPECT_EQ(m->Panel3->height(), height);
}

TEST_F(LayoutTest, CollapsedFolderTreeLeavesThePanelToTheList) {
    auto* m = MainForm;
    const int height = m->Panel3->height();
    click(m->BitBtn3);
    EXPECT_TRUE(m->Panel3->isHidden());
    EXPECT_EQ(m->Splitter2->y(), 0);
    // Panel4 takes over the room of the hidden tree: it starts right below the 9 pixels of
    // Splitter2 and reaches the bottom of Panel1.
    EXPECT_EQ(m->Panel4->y(), 9);
    EXPECT_EQ(m->Panel4->geometry().bottom() + 1, m->Panel1->height());
    EXPECT_TRUE(m->BitBtn4->isVisible());
    EXPECT_EQ(m->BitBtn4->y(), 1);

    click(m->BitBtn4);
    EXPECT_TRUE(m->BitBtn4->isHidden());
    EXPECT_EQ(m->Panel3->height(), height);
    EXPECT_EQ(m->BitBtn3->y(), height + 1);
}

TEST_F(LayoutTest, SplittersSizeWithoutCollapsingAndTheButtonsFollow) {
    auto* m = MainForm;
    const int width = m->Panel1->width();
    drag(m->Splitter1, {40, 0});
    EXPECT_EQ(m->Panel1->width(), width + 40);
    EXPECT_EQ(m->BitBtn1->x(), width + 40);
    EXPECT_EQ(m->BitBtn3->x(), width + 40 - 44);
    EXPECT_EQ(m->Combo->width(), width + 38);

    // Drags far beyond either end are clamped. Panel1 stops at 1 pixel and stays shown, so
    // dragging is no second way to collapse it; to the right, Panel7 keeps 30 pixels.
    drag(m->Splitter1, {-5000, 0});
    EXPECT_EQ(m->Panel1->width(), 1);
    EXPECT_TRUE(m->Panel1->isVisible());
    drag(m->Splitter1, {5000, 0});
    EXPECT_EQ(m->Panel7->width(), 30);

    const int height = m->Panel3->height();
    drag(m->Splitter2, {0, 25});
    EXPECT_EQ(m->Panel3->height(), height + 25);
    EXPECT_EQ(m->BitBtn3->y(), height + 26);
    drag(m->Splitter2, {0, -5000});
    EXPECT_EQ(m->Panel3->height(), 1);

    // PageControl1 lies to the right of this splitter, so a drag to the left gives it room. Only
    // its minimum width is checked.
    drag(m->Splitter3, {-30, 0});
    EXPECT_GE(m->PageControl1->width(), 100);
}

TEST_F(LayoutTest, ButtonsFollowTheDocumentAreaTop) {
    auto* m = MainForm;
    const bool small = m->Panel8->isVisible();
    m->Panel8->setVisible(!small);
    EXPECT_EQ(m->BitBtn1->y(), topIn(m->Panel7));
    m->Panel8->setVisible(small);
    EXPECT_EQ(m->BitBtn1->y(), topIn(m->Panel7));
}

TEST_F(LayoutTest, ResizingTheWindowClosesThePopups) {
    Merkit->show();
    Varit->show();
    MainForm->showNormal();
    MainForm->resize(700, 500);
    QApplication::processEvents();
    EXPECT_FALSE(Merkit->isVisible());
    EXPECT_FALSE(Varit->isVisible());
    EXPECT_EQ(MainForm->Edit1->width(), MainForm->Panel22->width());
}

// What "Tallenna" writes: the shown state, and the sizes as they stand, also while collapsed.
TEST_F(LayoutTest, CollapseAndRestoreKeepTheSizesTallennaWrites) {
    auto* m = MainForm;
    drag(m->Splitter1, {23, 0});
    drag(m->Splitter2, {0, 17});
    const int width = m->Panel1->width(), height = m->Panel3->height();
    auto saved = [] {
        Asetukset->BitBtn3Click();
        const QStringList lines = textfile::splitLines(textfile::read(Asetukset->SettingsPath));
        return lines.mid(25, 3);
    };
    click(m->BitBtn3);
    click(m->BitBtn1);
    EXPECT_EQ(saved(), (QStringList{"0", QString::number(width), QString::number(height)}));
    EXPECT_TRUE(m->Panel1->isHidden());
    EXPECT_TRUE(m->BitBtn2->isVisible());
    EXPECT_EQ(m->BitBtn2->x(), 0);

    click(m->BitBtn2);
    click(m->BitBtn4);
    EXPECT_EQ(saved(), (QStringList{"1", QString::number(width), QString::number(height)}));
    EXPECT_EQ(m->Panel1->width(), width);
    EXPECT_EQ(m->Panel3->height(), height);
    EXPECT_TRUE(m->BitBtn1->isVisible());
    EXPECT_EQ(m->BitBtn1->x(), width);
    EXPECT_EQ(m->BitBtn3->y(), height + 1);
}

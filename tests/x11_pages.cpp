// What the X server shows of the editor after each way of showing another page is compared with a
// fresh paint of the page shown, so a switch that leaves the old page's pixels on screen is seen.
#include <QTest>

#include "appfixture.h"
#include "dialogs/tsplash.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/textfile.h"
#include "realdisplay.h"
#include "wizards/tsivuvelho_sivu5.h"

using namespace realdisplay;

namespace {

TColorMemo* editor() { return MainForm->ColorMemo1; }

// Lines that differ from page to page all down the view.
QString pageText(const QString& mark, int lines = 80) {
    QString text;
    for (int i = 0; i < lines; ++i) text += QStringLiteral("%1 rivi %2 <B>%3</B>\r\n").arg(mark).arg(i).arg(mark);
    return text;
}

void typeInto(const QString& text) { QTest::keyClicks(editor(), text); }

void pressOnEditor(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(editor(), Qt::Key(key), modifiers);
}

void clickTab(int n) {
    QTabBar* bar = MainForm->TabSet1;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(n).center());
}

}  // namespace

class PagesOnDisplay : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(waitForFrame(MainForm));
        if (Splash->isVisible()) Splash->BitBtn1Click();  // the start screen would cover the editor
        ASSERT_TRUE(waitUntil([] { return MainForm->isActiveWindow(); }));
        editor()->setFocus();
    }
    void TearDown() override {
        for (auto& p : MainForm->Pages) p.Modified = false;
        AppFixture::TearDown();
    }

    // Two pages typed in as a user would, the second one shown.
    void typeTwoPages() {
        typeInto(QStringLiteral("AAAA first"));
        editor()->setSelText(pageText(QStringLiteral("AAAA")));
        pressOnEditor(Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(MainForm->TabSet1->count(), 2);
        typeInto(QStringLiteral("BBBB second"));
        editor()->setSelText(pageText(QStringLiteral("BBBB")));
    }

    void expectScreenShowsPage(const char* step, const QString& mark) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(editor()->text().contains(mark)) << "the page shown is not the one expected";
        QWidget* view = editor()->viewport();
        const QRect caret = editor()->cursorRect().adjusted(-3, -3, 3, 3);
        QString why;
        EXPECT_TRUE(showsFreshPaint(view, caret, &why)) << why.toStdString();
    }
};

TEST_F(PagesOnDisplay, EveryWayOfSwitchingPaintsThePageShown) {
    typeTwoPages();
    expectScreenShowsPage("typed", QStringLiteral("BBBB"));

    clickTab(0);
    expectScreenShowsPage("tab click", QStringLiteral("AAAA"));
    pressOnEditor(Qt::Key_Up, Qt::AltModifier);
    expectScreenShowsPage("Alt+Up", QStringLiteral("BBBB"));
    pressOnEditor(Qt::Key_Down, Qt::AltModifier);
    expectScreenShowsPage("Alt+Down", QStringLiteral("AAAA"));
    MainForm->Viimeinen1->trigger();
    expectScreenShowsPage("page menu, last", QStringLiteral("BBBB"));
    MainForm->Ensimminen1->trigger();
    expectScreenShowsPage("page menu, first", QStringLiteral("AAAA"));

    pressOnEditor(Qt::Key_N, Qt::ControlModifier);
    expectScreenShowsPage("Ctrl+N", QString());
    MainForm->Suljedokumentti1->trigger();
    expectScreenShowsPage("closing the last page", QStringLiteral("BBBB"));

    const QString path = tempPath(QStringLiteral("kolmas.htm"));
    textfile::writeLines(path, textfile::splitLines(pageText(QStringLiteral("CCCC"))));
    pressOnEditor(Qt::Key_N, Qt::ControlModifier);
    prompts->openFile(path);
    MainForm->FileOpenClick();
    expectScreenShowsPage("open into a new page", QStringLiteral("CCCC"));

    MainForm->InsertTemplate(1, 8);
    expectScreenShowsPage("template adding pages", QStringLiteral("titles.htm"));
}

// A page laid out at another width or with another font than the view has now.
TEST_F(PagesOnDisplay, PageShownAfterAResizeOrFontChangeIsPaintedWhole) {
    typeTwoPages();
    const int wide = editor()->width();
    MainForm->showNormal();
    ASSERT_TRUE(waitUntil([] { return !isMaximized(MainForm); }));
    MainForm->resize(MainForm->width() - 150, MainForm->height());
    ASSERT_TRUE(waitUntil([wide] { return editor()->width() != wide; }));
    clickTab(0);
    expectScreenShowsPage("resized while the other page was shown", QStringLiteral("AAAA"));

    QFont bigger = editor()->font();
    bigger.setPointSize(bigger.pointSize() + 4);
    editor()->setFont(bigger);
    clickTab(1);
    expectScreenShowsPage("font changed while the other page was shown", QStringLiteral("BBBB"));
}

TEST_F(PagesOnDisplay, SiteWizardHandOverPaintsTheSitePage) {
    typeInto(QStringLiteral("AAAA first"));
    editor()->setSelText(pageText(QStringLiteral("AAAA")));
    walkSiteWizardToPage5();
    Sivuvelho_sivu5->Button2->click();
    ASSERT_TRUE(waitUntil([] { return MainForm->isActiveWindow(); }));
    MainForm->Pagecontrol2->setActivePageIndex(0);  // from the preview back to the editor
    expectScreenShowsPage("site wizard's page", QStringLiteral("<HTML>"));
}

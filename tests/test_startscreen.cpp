#include <QElapsedTimer>
#include <QSignalSpy>

#include "app/windows.h"
#include "appfixture.h"
#include "dialogs/taboutbox.h"
#include "dialogs/tsplash.h"
#include "editor/tmainform.h"

namespace {

void tick(int n) {
    for (int i = 0; i < n; ++i) Splash->Timer1Timer();
}

}  // namespace

class StartScreen : public AppFixture {};

// The windows are built with no message loop run after them: the start screen's own timer, one
// second from its creation, cannot fire on a slow machine before the test ticks it.
class StartScreenCredits : public AppFixture {
protected:
    void SetUp() override {
        createWindows = false;
        AppFixture::SetUp();
        CreateWindows();
    }
};

TEST_F(StartScreenCredits, CreditsScrollAndTheTenthWrapClosesIt) {
    Splash->show();
    const int top = Splash->Memo1->y();
    EXPECT_EQ(top, 170);
    tick(1);  // only arms the scroller
    EXPECT_EQ(Splash->Memo1->y(), 170);
    EXPECT_EQ(Splash->Timer1->interval(), 1);
    tick(841);
    EXPECT_EQ(Splash->Memo1->y(), 240);
    EXPECT_EQ(Splash->WrapCount, 1);
    tick(1);  // idle after the wrap
    EXPECT_EQ(Splash->Memo1->y(), 240);
    for (int pass = 2; pass <= 10; ++pass) tick(912);
    EXPECT_EQ(Splash->WrapCount, 10);
    EXPECT_FALSE(Splash->isVisible());
    EXPECT_FALSE(Splash->Timer1->isActive());
}

TEST_F(StartScreen, AboutFromTheStartScreenClosesBothAndTheLinkHovers) {
    Splash->show();
    ScriptedPrompts::Expected about;
    about.kind = PromptKind::Modal;
    about.act = [](Prompt& p) { EXPECT_EQ(p.window, AboutBox); };
    prompts->expect(about);
    Splash->BitBtn4Click();
    EXPECT_FALSE(Splash->isVisible());

    // Moving over the picture has to restore this exact colour, so it is read before the hover
    // changes it.
    const QColor plain = Splash->Label1->palette().color(QPalette::WindowText);
    EXPECT_EQ(plain, QColor(117, 170, 213));
    Splash->Label1MouseMove();
    EXPECT_EQ(Splash->Label1->palette().color(QPalette::WindowText), QColor(165, 218, 248));
    Splash->Image2MouseMove();
    EXPECT_EQ(Splash->Label1->palette().color(QPalette::WindowText), plain);
}

TEST_F(StartScreen, AboutBoxFromTheHelpMenu) {
    EXPECT_EQ(MainForm->HelpAboutItem->text(), "&Tiedot...");
    ScriptedPrompts::Expected about;
    about.kind = PromptKind::Modal;
    about.act = [](Prompt& p) {
        auto* box = static_cast<TAboutBox*>(p.window);
        EXPECT_EQ(box->windowTitle(), "Tiedot");
        EXPECT_EQ(box->Memo1->toPlainText(), "HTML-editori/wizard kotisivujen nopeaan ja vaivattomaan tuottamiseen.");
    };
    prompts->expect(about);
    MainForm->HelpAboutItemClick();
}

TEST_F(StartScreen, HomePageLinkShowsTheHomePageAndCloses) {
    Splash->show();
    Splash->Label1Click();
    EXPECT_FALSE(Splash->isVisible());
    EXPECT_TRUE(MainForm->Edit1->text().endsWith("Tuvaro/index.htm")) << MainForm->Edit1->text().toStdString();
    EXPECT_EQ(MainForm->Pagecontrol2->activePageIndex(), 1);
}

TEST(PlatformTimer, IntervalsAreWholeTicksOfTheSixtyFourHertzClock) {
    const struct {
        int interval, ticks;
    } cases[] = {{0, 1}, {1, 1}, {15, 1}, {16, 2}, {31, 2}, {32, 3}, {1000, 64}};
    for (const auto& c : cases) EXPECT_EQ(TTimer::periodTicks(c.interval), c.ticks) << c.interval << " ms";
    EXPECT_DOUBLE_EQ(TTimer::clockTickAtOrAfter(0), 0);
    EXPECT_DOUBLE_EQ(TTimer::clockTickAtOrAfter(1), 15.625);
    EXPECT_DOUBLE_EQ(TTimer::clockTickAtOrAfter(15.625), 15.625);
    EXPECT_DOUBLE_EQ(TTimer::clockTickAtOrAfter(1000.5), 1015.625);
}

// Once armed, the scroller ticks at the clock's pace, not at Qt's 1 ms.
TEST_F(StartScreen, CreditsMoveAtTheClocksPace) {
    Splash->show();
    Splash->Timer1->start();
    Splash->Timer1Tag = 0;
    Splash->Timer1Timer();  // arms the 1 ms interval
    const int top = Splash->Memo1->y();
    QElapsedTimer elapsed;
    elapsed.start();
    QSignalSpy ticks(Splash->Timer1, &TTimer::timeout);
    while (ticks.count() < 16 && elapsed.elapsed() < 10000) ticks.wait(1000);
    ASSERT_EQ(ticks.count(), 16);
    EXPECT_GE(elapsed.elapsed(), qint64(15 * TTimer::kClockTickMs)) << "16 ticks of a 1 ms interval";
    EXPECT_EQ(Splash->Memo1->y(), top - 16);
}

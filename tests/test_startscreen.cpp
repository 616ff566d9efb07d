/*
 * Drives the start screen and the about box without waiting for real time: the timer handler is
 * called directly, so the scroll and its closing wrap are counted in ticks. A modal box is
 * answered from a script, so its expectation has to be queued before the click that opens it.
 */
#include <QSignalSpy>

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

TEST_F(StartScreen, CreditsScrollAndTheTenthWrapClosesIt) {
    Splash->show();
    const int top = Splash->Memo1->y();
    EXPECT_EQ(top, 170);
    tick(1);  // only arms the scroller
    EXPECT_EQ(Splash->Memo1->y(), 170);
    EXPECT_EQ(Splash->Timer1->interval(), 1);
    // At one pixel a tick, 841 ticks take the memo from 170 to -671, where it wraps to 240.
    tick(841);
    EXPECT_EQ(Splash->Memo1->y(), 240);
    EXPECT_EQ(Splash->WrapCount, 1);
    tick(1);  // idle after the wrap
    EXPECT_EQ(Splash->Memo1->y(), 240);
    // A later pass starts 70 pixels lower, so it needs 841 + 70 = 911 moving ticks, plus the idle
    // one: 912.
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

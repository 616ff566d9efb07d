#include "appfixture.h"
#include "editor/tmainform.h"
#include "realdisplay.h"

using namespace realdisplay;

class MainWindowOnDisplay : public AppFixture {};

// The window manager, not Qt, decides whether a window is maximised.
TEST_F(MainWindowOnDisplay, StartsMaximisedUnderTheWindowManager) {
    ASSERT_TRUE(waitForFrame(MainForm));
    ASSERT_TRUE(waitUntil([] { return isMaximized(MainForm); })) << wmState(MainForm).join(' ').toStdString();
    EXPECT_TRUE(workArea().contains(frameRect(MainForm))) << frameRect(MainForm).width();
}

/*
 * Checks that the program starts with exactly one page tab.
 */
#include "appfixture.h"
#include "editor/tmainform.h"

class Smoke : public AppFixture {};

TEST_F(Smoke, StartsWithOneUntitledPage) {
    EXPECT_EQ(MainForm->TabSet1->count(), 1);
}

#include <gtest/gtest.h>

#include "platform/editor/indexrange.h"

// A range widened by a change covers what changed and follows the text to its end.
TEST(IndexRange, WidensByAChangeAndFollowsTheText) {
    struct Case {
        IndexRange range;
        int at, removed, added;
        IndexRange widened;
    };
    const Case cases[] = {
        {{}, 10, 0, 5, {10, 15}},         // empty: the change alone
        {{10, 20}, 30, 0, 5, {10, 35}},   // after the end
        {{10, 20}, 0, 0, 5, {0, 25}},     // before the start: the end moves with the text
        {{10, 20}, 15, 10, 0, {10, 15}},  // a removal across the end
        {{10, 20}, 12, 2, 2, {10, 20}},   // inside, same length
        {{10, 20}, 5, 20, 1, {5, 6}},     // a removal of all of it
    };
    for (const Case& c : cases) {
        IndexRange r = c.range;
        r.widen(c.at, c.removed, c.added);
        EXPECT_EQ(r.from, c.widened.from) << c.at << " " << c.removed << " " << c.added;
        EXPECT_EQ(r.to, c.widened.to) << c.at << " " << c.removed << " " << c.added;
    }
}

TEST(IndexRange, IncludeTakesAnEmptyRangeForNothing) {
    IndexRange r;
    EXPECT_TRUE(r.isEmpty());
    EXPECT_FALSE(r.contains(0));
    r.include(3, 7);
    EXPECT_EQ(r.from, 3);
    EXPECT_EQ(r.to, 7);
    r.include(10, 12);
    r.include(1, 4);
    EXPECT_EQ(r.from, 1);
    EXPECT_EQ(r.to, 12);
    EXPECT_TRUE(r.contains(12));
    EXPECT_FALSE(r.contains(13));
}

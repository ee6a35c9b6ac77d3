// Where an input box goes so that it leaves a control (a picture it asks about) in sight.
#include "platform/dialogs.h"

#include <gtest/gtest.h>

using platform::placeClearOf;
using platform::placeOver;
using platform::Rect;

namespace {
bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}
bool inside(const Rect& r, const Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.left + r.width <= area.left + area.width &&
           r.top + r.height <= area.top + area.height;
}
} // namespace

TEST(PlacementTest, TheBoxStandsBesideThePictureOnTheFirstSideWithRoom) {
    const Rect screen{0, 0, 1920, 1080};
    struct Case {
        const char* where;
        Rect picture;
        int expectLeft, expectTop; // -1: only checked to be clear and inside
    };
    const Case cases[] = {
        {"room on the right", {600, 300, 369, 281}, 977, 340},
        {"at the right edge: on the left", {1500, 300, 369, 281}, 1092, 340},
        {"a wide picture: below", {100, 200, 1700, 300}, -1, 508},
        {"a wide picture at the bottom: above", {100, 800, 1700, 270}, -1, 592},
        {"near the top: held inside", {1500, 0, 369, 60}, 1092, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Rect box = placeClearOf(c.picture, 400, 200, screen);
        EXPECT_FALSE(overlaps(box, c.picture));
        EXPECT_TRUE(inside(box, screen));
        EXPECT_EQ(box.width, 400);
        if (c.expectLeft >= 0) {
            EXPECT_EQ(box.left, c.expectLeft);
        }
        EXPECT_EQ(box.top, c.expectTop);
    }
}

TEST(PlacementTest, WithNoRoomAnywhereTheBoxStaysOnTheScreen) {
    const Rect screen{0, 0, 800, 600};
    const Rect box = placeClearOf({50, 50, 700, 500}, 400, 200, screen);
    EXPECT_TRUE(inside(box, screen));
}

TEST(PlacementTest, ABoxOpensCentredOnItsWindowAndOnTheScreen) {
    const Rect screen{0, 0, 1280, 800};
    struct Case {
        const char* where;
        Rect window;
        int expectLeft, expectTop;
    };
    const Case cases[] = {
        {"a town in the middle", {213, 168, 643, 540}, 384, 388},
        {"a window at the right edge", {1000, 100, 400, 300}, 980, 200},
        {"a window past the bottom", {100, 700, 300, 300}, 100, 700},
        {"a window above the screen", {-200, -300, 300, 300}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Rect box = placeOver(c.window, 300, 100, screen);
        EXPECT_EQ(box.left, c.expectLeft);
        EXPECT_EQ(box.top, c.expectTop);
        EXPECT_TRUE(inside(box, screen));
    }
}

// The test of the gods: the symbol fills the right of the Underworld's window; the box stands
// over the window, above the symbol, not beside the window at the screen's edge.
TEST(PlacementTest, ABoxKeptClearOfAPictureStaysOverItsWindowWhenThereIsRoom) {
    const Rect screen{0, 0, 1280, 800};
    const Rect window{320, 150, 638, 490};
    const Rect symbol{320 + 1 + 264, 150 + 20 + 176, 369, 281};
    const Rect box = placeClearOf(symbol, 340, 120, window, screen);
    EXPECT_FALSE(overlaps(box, symbol));
    EXPECT_TRUE(inside(box, window));
    // No room over the window: clear of the picture elsewhere on the screen.
    const Rect small{600, 300, 380, 300};
    const Rect picture{610, 320, 360, 270};
    const Rect elsewhere = placeClearOf(picture, 340, 120, small, screen);
    EXPECT_FALSE(overlaps(elsewhere, picture));
    EXPECT_TRUE(inside(elsewhere, screen));
}

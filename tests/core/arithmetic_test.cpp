#include "core/arithmetic.h"

#include <gtest/gtest.h>

TEST(RoundHalfEven, RoundsTiesToEvenAndTheRestToNearest) {
    struct Case {
        double in;
        std::int64_t out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2},
                 {2.5001, 3}, {-2.6, -3}, {7.0, 7}, {1e30, INT64_MAX}, {-1e30, INT64_MIN}};
    for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(CheckedFields, ResultsOutsideTheRangeAreHeldAtItsEnds) {
    std::int32_t money = INT32_MAX - 5;
    EXPECT_TRUE(addTo(money, 5));
    EXPECT_EQ(money, INT32_MAX);
    EXPECT_FALSE(addTo(money, 1));
    EXPECT_EQ(money, INT32_MAX);
    money = INT32_MIN + 1;
    EXPECT_FALSE(addTo(money, -2));
    EXPECT_EQ(money, INT32_MIN);

    std::int16_t pushes = 32767;
    EXPECT_FALSE(addTo(pushes, 1));
    EXPECT_EQ(pushes, 32767);

    EXPECT_EQ(clampedProduct(600, 3579139), 2147483400);
    EXPECT_EQ(clampedProduct(600, 3579140), INT32_MAX);
    EXPECT_EQ(clampedProduct(-600, 3579140), INT32_MIN);

    std::int32_t strength = 0;
    EXPECT_TRUE(storeRounded(strength, 2.5));
    EXPECT_EQ(strength, 2);
    EXPECT_FALSE(storeRounded(strength, 2147483647.6));
    EXPECT_EQ(strength, INT32_MAX);
}

TEST(CheckedFields, ALoopBoundedByTheHelperEnds) {
    // A level-up style loop: it must stop once a field can no longer grow.
    std::int32_t level = 1, next = 100, experience = INT32_MAX;
    int rounds = 0;
    while (experience >= next) {
        bool ok = addTo(level, 1);
        ok = addTo(next, static_cast<std::int64_t>(100) * level) && ok;
        ++rounds;
        if (!ok) break;
    }
    EXPECT_LT(rounds, 10000);
    EXPECT_EQ(next, INT32_MAX);
}

#include "core/arithmetic.h"

#include <gtest/gtest.h>

TEST(RoundHalfEven, RoundsTiesToEvenAndTheRestToNearest) {
    struct Case {
        double in;
        std::int64_t out;
    } cases[] = {{0.5, 0},   {1.5, 2},          {2.5, 2},          {3.5, 4},    {-0.5, 0},
                 {-1.5, -2}, {-2.5, -2},        {2.4999, 2},       {2.5001, 3}, {-2.6, -3},
                 {7.0, 7},   {1e30, INT64_MAX}, {-1e30, INT64_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

// A fractional factor is applied as the rules work it: the product in double precision, then
// floored or rounded half to even. Where the double falls short of the decimal, so does the
// result: 100 x 1.15 is 114.99999999999999, 90 x 0.7 is 62.99999999999999.
TEST(ProductInDouble, FollowsTheDoubleProductAndTheRulesRounding) {
    constexpr auto Down = Rounding::Down;
    constexpr auto Even = Rounding::HalfEven;
    struct Case {
        std::int64_t value;
        double factor;
        Rounding rounding;
        std::int64_t out;
    } cases[] = {
        // the rules' own worked examples
        {100, 1.15, Down, 114}, // the talisman's boost
        {15, 0.7, Down, 10},    // the final room's bottle
        {161, 1.25, Down, 201}, // a veteran wolf's life
        {330, 1.25, Down, 412}, // the Golden Gloves
        // where the double and the decimal part
        {90, 0.7, Down, 62},
        {170, 0.7, Down, 118},
        {10000, 57 / 100.0, Down, 5699}, // the thief's share of 57 %
        {100, 29 / 100.0, Down, 28},
        // where they agree
        {10000, 19 / 100.0, Down, 1900},
        {9, 0.8, Down, 7},
        {7, 2.5, Down, 17},
        {10, 1.66, Down, 16},
        {-101, 0.5, Down, -51},
        {0, 0.7, Down, 0},
        // halves to the even neighbour
        {5, 0.5, Even, 2},
        {7, 0.5, Even, 4},
        {-5, 0.5, Even, -2},
        {301, 1.5, Even, 452},
        {303, 1.5, Even, 454},
        // beyond the 64-bit range: held at its ends
        {INT64_MAX, 1.5, Down, INT64_MAX},
        {INT64_MIN, 1.5, Down, INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(productInDouble(c.value, c.factor, c.rounding), c.out)
            << c.value << " x " << c.factor << (c.rounding == Down ? " down" : " half to even");
    }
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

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

// The game's factors are worked exactly: in binary floating point 90 x 0.7 is 62.99999...
// and 100 x 1.15 is 114.99999..., whose floors would take a point too many.
TEST(Factors, AreAppliedExactlyAndRoundedByTheRule) {
    constexpr auto Down = Rounding::Down;
    constexpr auto Even = Rounding::HalfEven;
    struct Case {
        std::int64_t value;
        std::int64_t hundredths;
        Rounding rounding;
        std::int64_t out;
    } cases[] = {
        {90, 70, Down, 63},
        {170, 70, Down, 119},
        {350, 70, Down, 245},
        {100, 115, Down, 115},
        {180, 115, Down, 207},
        {330, 125, Down, 412},
        {161, 125, Down, 201},
        {40, 80, Down, 32},
        {9, 80, Down, 7},
        {10, 110, Down, 11},
        {30, 150, Down, 45},
        {10, 166, Down, 16},
        {7, 250, Down, 17},
        {-101, 50, Down, -51},
        {-7, 70, Down, -5},
        {0, 70, Down, 0},
        {5, 50, Even, 2},
        {7, 50, Even, 4},
        {-5, 50, Even, -2},
        {-7, 50, Even, -4},
        {301, 150, Even, 452},
        {303, 150, Even, 454},
        {11, 75, Even, 8},
        {INT64_MAX, 150, Down, INT64_MAX},
        {INT64_MIN, 150, Down, INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(applyFactor(c.value, Factor{c.hundredths}, c.rounding), c.out)
            << c.value << " x " << c.hundredths << "/100" << (c.rounding == Down ? " down" : " half to even");
    }
}

TEST(Factors, ExactDivisionRoundsByTheRule) {
    struct Case {
        std::int64_t numerator, denominator;
        std::int64_t down, halfEven;
    } cases[] = {{25, 10, 2, 2},    {35, 10, 3, 4},      {26, 10, 2, 3},   {24, 10, 2, 2},
                 {-25, 10, -3, -2}, {-35, 10, -4, -4},   {-1, 100, -1, 0}, {-51, 100, -1, -1},
                 {0, 7, 0, 0},      {14999, 10000, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(divideRounded(c.numerator, c.denominator, Rounding::Down), c.down)
            << c.numerator << "/" << c.denominator;
        EXPECT_EQ(divideRounded(c.numerator, c.denominator, Rounding::HalfEven), c.halfEven)
            << c.numerator << "/" << c.denominator;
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

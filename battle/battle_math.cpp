/*
 * Fight randomness goes through the platform generator. floorWhole floors a double into a 64-bit
 * whole number without overflowing the cast.
 */
#include "battle_math.h"

#include "platform/random.h"

#include <cmath>

int drawBelow(int n) { return platform::randomInt(0, n); }

std::int64_t floorWhole(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(std::floor(v));
}

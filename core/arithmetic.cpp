/*
 * Stores 64-bit results into 32-bit, 16-bit and ScaledNumber fields held at their limits, adds
 * deltas through those stores, and turns double results into whole numbers by floor or half-even
 * rounding.
 */
#include "arithmetic.h"

#include "platform/random.h"

#include <algorithm>
#include <cmath>

bool fits32(std::int64_t v) {
    return v >= kInt32Min && v <= kInt32Max;
}

std::int32_t clamp32(std::int64_t v) {
    if (v < kInt32Min) return INT32_MIN;
    if (v > kInt32Max) return INT32_MAX;
    return static_cast<std::int32_t>(v);
}

// The field always receives the clamped value; the return says whether it was exact, e.g.
// 3000000000 stores INT32_MAX and returns false.
bool store(std::int32_t& field, std::int64_t value) {
    field = clamp32(value);
    return fits32(value);
}

bool store(ScaledNumber& field, std::int64_t value) {
    field = ScaledNumber::held(value);
    return ScaledNumber::fits(value);
}

bool store(std::int16_t& field, std::int64_t value) {
    if (value < kInt16Min) {
        field = INT16_MIN;
        return false;
    }
    if (value > kInt16Max) {
        field = INT16_MAX;
        return false;
    }
    field = static_cast<std::int16_t>(value);
    return true;
}

// Widening to 64 bits first keeps the sum from overflowing, so INT32_MAX + 1 stores INT32_MAX and
// returns false.
bool addTo(std::int32_t& field, std::int64_t delta) {
    return store(field, static_cast<std::int64_t>(field) + delta);
}

bool addTo(std::int16_t& field, std::int64_t delta) {
    return store(field, static_cast<std::int64_t>(field) + delta);
}

bool addTo(ScaledNumber& field, std::int64_t delta) {
    return store(field, static_cast<std::int64_t>(field) + delta);
}

std::int32_t clampedProduct(std::int64_t a, std::int64_t b) {
    // Operands are 32-bit values in practice; guard the 64-bit product all the same.
    if (a != 0 && (b > INT64_MAX / (a < 0 ? -a : a) || b < -(INT64_MAX / (a < 0 ? -a : a))))
        return ((a < 0) != (b < 0)) ? INT32_MIN : INT32_MAX;
    // Reached only when the 64-bit product cannot overflow, e.g. 70000 x 70000 = 4.9e9 clamps to
    // INT32_MAX.
    return clamp32(a * b);
}

int drawBelow(int n) {
    return platform::randomInt(0, n);
}

std::int64_t floorWhole(double v) {
    if (std::isnan(v)) return 0;
    // 9.2e18 sits just below INT64_MAX, about 9.22e18, so the cast below stays in range.
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(std::floor(v));
}

std::int64_t productInDouble(std::int64_t value, double factor, Rounding rounding) {
    const double product = static_cast<double>(value) * factor;
    return rounding == Rounding::Down ? floorWhole(product) : roundHalfEven(product);
}

std::int64_t roundHalfEven(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    double r = std::nearbyint(v); // the default rounding mode rounds half to even
    double f = std::floor(v);
    double diff = v - f;
    // Ties are settled by hand, apart from the rounding mode: 2.5 floors to 2 and stays, 3.5 moves
    // to 4, -2.5 moves up to -2.
    if (diff == 0.5) r = (std::fmod(f, 2.0) == 0.0) ? f : f + 1.0;
    return static_cast<std::int64_t>(r);
}

bool storeRounded(std::int32_t& field, double value) {
    // ok also fails on NaN and infinities, which roundHalfEven turns into 0 or a 64-bit end before
    // store clamps them.
    bool ok = std::isfinite(value) && value >= -2147483648.5 && value <= 2147483647.5;
    std::int64_t r = roundHalfEven(value);
    return store(field, r) && ok;
}

bool storeRounded(std::int16_t& field, double value) {
    bool ok = std::isfinite(value);
    return store(field, roundHalfEven(value)) && ok;
}

bool storeRounded(ScaledNumber& field, double value) {
    bool ok = std::isfinite(value);
    return store(field, roundHalfEven(value)) && ok;
}

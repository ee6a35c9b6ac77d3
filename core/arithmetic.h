#pragma once
// Whole-number arithmetic for the game's fields.
//
// Every change of a whole-number field is computed in 64 bits and stored through these
// helpers. A result outside the field's range is never stored: the field is set to the
// nearest end of its range instead and the helper returns false, so the caller can stop
// a loop that would otherwise run on. The game keeps running.
#include <cstdint>

constexpr std::int64_t kInt32Min = INT32_MIN;
constexpr std::int64_t kInt32Max = INT32_MAX;
constexpr std::int64_t kInt16Min = INT16_MIN;
constexpr std::int64_t kInt16Max = INT16_MAX;

// Stores value into field; false when it had to be held at a limit.
bool store(std::int32_t& field, std::int64_t value);
bool store(std::int16_t& field, std::int64_t value);
// field += delta.
bool addTo(std::int32_t& field, std::int64_t delta);
bool addTo(std::int16_t& field, std::int64_t delta);
// A product held within the 32-bit range (for class maxima and the like).
std::int32_t clampedProduct(std::int64_t a, std::int64_t b);
std::int32_t clamp32(std::int64_t v);
bool fits32(std::int64_t v);

// R(n): a whole number from 0 to n - 1, the floor of random x n, from the game's one generator.
int drawBelow(int n);
// The greatest whole number not above v (a random draw times a whole number), held within
// the 64-bit range; NaN gives 0.
std::int64_t floorWhole(double v);

// How a fraction becomes a whole number: the floor where a rule says "rounded down",
// otherwise to the nearest, halves to the even neighbour.
enum class Rounding { Down, HalfEven };

// numerator / denominator worked exactly in whole numbers, then rounded; denominator > 0.
std::int64_t divideRounded(std::int64_t numerator, std::int64_t denominator, Rounding rounding);

// A fractional factor the game applies to a whole number, held exactly in hundredths:
// x 0.7 is Factor{70}, x 1.15 is Factor{115}. Binary floating point cannot hold 0.7, and
// floor(90 x 0.7) would come out 62 instead of 63.
struct Factor {
    std::int64_t hundredths;
};
// value x factor, exact, then rounded; a product beyond 64 bits is held at the range's end.
std::int64_t applyFactor(std::int64_t value, Factor factor, Rounding rounding);

// Rounds half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as fractional results stored in
// whole-number fields are rounded. Values beyond the 64-bit range are held at its ends.
std::int64_t roundHalfEven(double v);
// Stores a fractional result rounded half to even (a number typed or read as a fraction).
bool storeRounded(std::int32_t& field, double value);
bool storeRounded(std::int16_t& field, double value);

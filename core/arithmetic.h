#pragma once
// Whole-number arithmetic for the game's fields.
//
// Every change of a whole-number field is computed in 64 bits and stored through these
// helpers. A result outside the field's range is never stored: the field is set to the
// nearest end of its range instead and the helper returns false, so the caller can stop
// a loop that would otherwise run on. The game keeps running.
#include "scaled_number.h"

#include <cstdint>

constexpr std::int64_t kInt32Min = INT32_MIN;
constexpr std::int64_t kInt32Max = INT32_MAX;
constexpr std::int64_t kInt16Min = INT16_MIN;
constexpr std::int64_t kInt16Max = INT16_MAX;

// Stores value into field; false when it had to be held at a limit: the 32-bit or 16-bit
// range, or for a ScaledNumber the range the saved game can carry.
bool store(std::int32_t& field, std::int64_t value);
bool store(std::int16_t& field, std::int64_t value);
bool store(ScaledNumber& field, std::int64_t value);
// field += delta.
bool addTo(std::int32_t& field, std::int64_t delta);
bool addTo(std::int16_t& field, std::int64_t delta);
bool addTo(ScaledNumber& field, std::int64_t delta);
// A product held within the 32-bit range (for class maxima and the like).
std::int32_t clampedProduct(std::int64_t a, std::int64_t b);
std::int32_t clamp32(std::int64_t v);
bool fits32(std::int64_t v);

// R(n): a whole number from 0 to n - 1, the floor of random x n, from the game's one generator.
int drawBelow(int n);
// The greatest whole number not above v, a result worked in double precision (a roll: the
// draw times its spread, plus its base), held within the 64-bit range; NaN gives 0.
std::int64_t floorWhole(double v);

// How a result worked in double precision becomes a whole number: the floor where a rule
// says "rounded down", otherwise the nearest, halves to the even neighbour.
enum class Rounding { Down, HalfEven };

// value x factor as the game's rules work it: the product of the whole number and the decimal
// factor in double precision, the factor being the double nearest the decimal the rule writes,
// then made whole by the rule's rounding. The double is not quite the decimal, and the rules keep
// what follows from that: 100 x 1.15 is 114.99999999999999 and floors to 114, 90 x 0.7 floors to 62.
// A product beyond the 64-bit range is held at its ends; the caller stores the result through
// store(), which holds it within the field's range.
std::int64_t productInDouble(std::int64_t value, double factor, Rounding rounding);

// Rounds half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as fractional results stored in
// whole-number fields are rounded. Values beyond the 64-bit range are held at its ends.
std::int64_t roundHalfEven(double v);
// Stores a fractional result rounded half to even (a number typed or read as a fraction).
bool storeRounded(std::int32_t& field, double value);
bool storeRounded(std::int16_t& field, double value);
bool storeRounded(ScaledNumber& field, double value);

#pragma once
// The whole-number fields that the saved game writes multiplied by its scale, and the range
// that product leaves them.
#include <algorithm>
#include <cstdint>

// The factor the saved game multiplies these fields by (docs/SAVE_FORMAT.md).
constexpr std::int64_t SaveScale = 7;
// The most such a field holds, either way: its product with SaveScale stays within the
// 32-bit range.
constexpr std::int64_t kScaledMost = INT32_MAX / SaveScale;

// A 32-bit whole number the saved game writes scaled (HP, Money, the bank's two, ...). It
// reads and is written like any whole number; what store() and addTo() (arithmetic.h) put
// into it is held within +-kScaledMost, 306783378, so that a game in play can always be
// saved. The range goes with the type: a copy of the game, or a local copy of a field,
// holds it too.
class ScaledNumber {
  public:
    constexpr ScaledNumber() = default;
    constexpr ScaledNumber(std::int32_t value) : value_(value) {}
    constexpr operator std::int32_t() const { return value_; }

    static constexpr bool fits(std::int64_t value) { return value >= -kScaledMost && value <= kScaledMost; }
    // The value the field holds when value is stored into it.
    static constexpr std::int32_t held(std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp(value, -kScaledMost, kScaledMost));
    }

  private:
    std::int32_t value_ = 0;
};

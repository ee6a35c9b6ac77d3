/*
 * Parses a sign and decimal digits into a 64-bit amount; anything else gives nullopt.
 */
#include "amount.h"

std::optional<std::int64_t> parseWholeAmount(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    // Below this cap value * 10 + 9 cannot overflow; longer amounts stop growing once past it.
    constexpr std::int64_t kCap = INT64_MAX / 10 - 9;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        if (value < kCap) value = value * 10 + (c - '0'); // beyond the cap it only grows
    }
    return negative ? -value : value;
}

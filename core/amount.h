#pragma once
// Amounts the player types at the bank and the apothecary.
#include <cstdint>
#include <optional>
#include <string>

// Reads a whole amount: an optional sign followed by decimal digits and nothing else.
// Blanks, fractions, exponents, hexadecimal, thousands separators, "inf" and "nan" are not
// amounts. The reading does not depend on the locale. A very long amount reads as a value
// far beyond what any field can hold.
std::optional<std::int64_t> parseWholeAmount(const std::string& text);

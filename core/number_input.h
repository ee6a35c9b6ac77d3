#pragma once
// Numbers the player types into the editors' boxes, read the same way whatever the system's
// locale: blanks, an optional sign, digits with an optional fraction after a point, an
// optional exponent ("1e6"), blanks. A comma, "inf", "nan" or hexadecimal is no number.
#include <cstdint>
#include <optional>
#include <string>

// The whole text as a number; nullopt when it is not one. A number too large for a double
// reads as infinity, so that any range test refuses it.
std::optional<double> parseNumber(const std::string& text);

// The number the text begins with, after leading blanks; 0 when it begins with none.
double leadingNumber(const std::string& text);

// A whole-number editor: asks in an input box with the default text, and returns the answer
// rounded half to even when it lies within min..max. Cancel returns nullopt and says nothing;
// an answer that is no number, or lies outside the range, is told so in a message box and
// returns nullopt. The caller keeps the field as it was on nullopt.
std::optional<std::int32_t> askWholeNumber(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText, std::int32_t min,
                                           std::int32_t max);

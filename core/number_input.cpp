/*
 * Reads numbers typed as text in one fixed format, whatever the system's locale. numberEnd scans
 * for the longest span that has the accepted shape. convert turns that span into a double with
 * std::from_chars, which does not depend on the locale. parseNumber needs the whole text to be one
 * number, while leadingNumber takes only the number at the start. askWholeNumber joins an input
 * box, parseNumber, half-to-even rounding and a range test, and reports each refusal in a message
 * box.
 */
#include "number_input.h"

#include "arithmetic.h"

#include "platform/dialogs.h"

#include <charconv>
#include <limits>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t skipDigits(const std::string& s, std::size_t i) {
    while (i < s.size() && isDigit(s[i]))
        ++i;
    return i;
}

// The longest number that starts at `begin`: its end, or `begin` when none starts there.
std::size_t numberEnd(const std::string& s, std::size_t begin) {
    std::size_t i = begin;
    // A sign with no digits after it ends up with digits false, so "-" or "+x" returns begin.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digitsStart = i;
    i = skipDigits(s, i);
    bool digits = i > digitsStart;
    // The point joins the number when digits come before it or after it: "5." ends at 2, ".5" ends
    // at 2, and "." alone returns begin.
    if (i < s.size() && s[i] == '.') {
        std::size_t fraction = skipDigits(s, i + 1);
        if (fraction > i + 1) digits = true;
        if (digits) i = fraction;
    }
    if (!digits) return begin;
    // An exponent is taken only if a digit follows it, so "2e" and "2e+" end at 1. parseNumber
    // then refuses the text, and leadingNumber reads 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t exponent = skipDigits(s, j);
        if (exponent > j) i = exponent;
    }
    return i;
}

// Converts a span that numberEnd accepted.
double convert(const std::string& s, std::size_t begin, std::size_t end) {
    std::size_t from = begin;
    bool negative = false;
    // std::from_chars does not accept a leading plus sign, so the sign is removed here and put
    // back at the end.
    if (s[from] == '+' || s[from] == '-') {
        negative = s[from] == '-';
        ++from;
    }
    double value = 0;
    std::errc ec = std::from_chars(s.data() + from, s.data() + end, value).ec;
    if (ec == std::errc::result_out_of_range) {
        // Beyond a double: too large reads as infinity, too small (1e-400) as 0.
        std::size_t e = s.find_first_of("eE", from);
        // The sign after the exponent letter decides: "1e-400" gives 0 and "1e400" gives infinity.
        // The negative sign is applied later, so "-1e400" gives negative infinity.
        bool tiny = e < end && e + 1 < end && s[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::size_t skipBlanks(const std::string& s, std::size_t i) {
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

} // namespace

std::optional<double> parseNumber(const std::string& text) {
    std::size_t begin = skipBlanks(text, 0);
    std::size_t end = numberEnd(text, begin);
    // Blanks may follow the number, but nothing else may: "3,5" ends at 1, skipBlanks(1) is 1 and
    // not 3, so it is refused.
    if (end == begin || skipBlanks(text, end) != text.size()) return std::nullopt;
    return convert(text, begin, end);
}

double leadingNumber(const std::string& text) {
    std::size_t begin = skipBlanks(text, 0);
    std::size_t end = numberEnd(text, begin);
    // "12abc" gives 12 and "abc" gives 0.
    return end == begin ? 0.0 : convert(text, begin, end);
}

std::optional<std::int32_t> askWholeNumber(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText, std::int32_t min,
                                           std::int32_t max) {
    std::optional<std::string> answer = platform::inputBoxRaw(prompt, title, defaultText);
    // When the box gives no answer, the function returns at once and shows no message.
    if (!answer) return std::nullopt;
    std::optional<double> number = parseNumber(*answer);
    if (!number) {
        platform::msgBox("\"" + *answer + "\" is not a number. Nothing was changed.");
        return std::nullopt;
    }
    std::int64_t whole = roundHalfEven(*number);
    // The test is made in 64 bits, so a rounded value outside the int32 range is refused before
    // the cast on the return line.
    if (whole < min || whole > max) {
        platform::msgBox("The number must lie between " + std::to_string(min) + " and " +
                         std::to_string(max) + ". Nothing was changed.");
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

// The number reader of the editors: the same reading whatever the system's locale.
#include "core/number_input.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

namespace {

// Gives the C++ global locale a decimal comma. The readings must not change, which shows
// parseNumber and leadingNumber do not take their decimal point from that locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// parseNumber accepts only a whole text that is a decimal number, blanks around it allowed.
// leadingNumber takes the number at the text's start and gives 0 when there is none, so "1e" reads
// as 1 and "2,5" as 2. inf, nan and hex are refused, and 1e-400 underflows to 0.
void expectTheGameReading() {
    struct Case {
        const char* text;
        std::optional<double> number;
        double leading;
    };
    const Case cases[] = {
        {"2.5", 2.5, 2.5},          {"  -7  ", -7.0, -7.0},      {"+3", 3.0, 3.0},
        {".5", 0.5, 0.5},           {"-.5", -0.5, -0.5},         {"5.", 5.0, 5.0},
        {"1e3", 1000.0, 1000.0},    {"2E-1", 0.2, 0.2},          {"1e", std::nullopt, 1.0},
        {"2,5", std::nullopt, 2.0}, {"4abc", std::nullopt, 4.0}, {"1 000", std::nullopt, 1.0},
        {"", std::nullopt, 0.0},    {"   ", std::nullopt, 0.0},  {"-", std::nullopt, 0.0},
        {".", std::nullopt, 0.0},   {"abc", std::nullopt, 0.0},  {"inf", std::nullopt, 0.0},
        {"nan", std::nullopt, 0.0}, {"0x10", std::nullopt, 0.0}, {"1e-400", 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseNumber(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(leadingNumber(c.text), c.leading) << '"' << c.text << '"';
    }
    // Beyond a double: infinite, so no range takes it.
    EXPECT_TRUE(std::isinf(*parseNumber("1e400")));
    EXPECT_LT(*parseNumber("-" + std::string(400, '9')), -1e300);
}

} // namespace

TEST(NumberInput, ReadsNumbersAsTheGameWritesThem) {
    expectTheGameReading();
}

TEST(NumberInput, TheSystemsDecimalCommaChangesNothing) {
    // Both the C++ global locale and the C LC_NUMERIC category are switched. The first of these C
    // locale names the machine has is used, and if it has none LC_NUMERIC is left as it was. Both
    // are restored at the end, because EXPECT failures do not return early.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // A system locale with a decimal comma, where the machine has one.
    std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) break;
    }
    expectTheGameReading();
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    std::locale::global(before);
}

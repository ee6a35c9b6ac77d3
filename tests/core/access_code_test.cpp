#include "core/access_code.h"

#include <gtest/gtest.h>

namespace {
// Types a text as key codes (letters as their capitals, other characters as themselves).
struct Typed {
    std::string text;
    int opened = 0;
};
Typed typeAll(const std::string& keys, std::string start = "") {
    Typed t{std::move(start)};
    for (char c : keys) {
        int code = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : static_cast<unsigned char>(c);
        if (feedAccessCode(t.text, code, "QUILLSANDBOXWREN")) ++t.opened;
    }
    return t;
}
} // namespace

TEST(AccessCode, PairRuleTable) {
    struct Case {
        const char* keys;
        int opened;
        const char* left;
    } cases[] = {
        {"QUILLSANDBOXWREN", 1, "QUILLSANDBOXWREN"},
        {"quillsandboxwren", 1, "QUILLSANDBOXWREN"},                 // small letters are the same keys
        {"Q1U2I3L4L5S6A7N8D9B0O X.W,R;E-N", 1, "QUILLSANDBOXWREN"},  // non-code keys change nothing
        {"QUILLSANDBOXWRENQUILLSANDBOXWREN", 1, "QUILLSANDBOXWREN"}, // once reached, keys do nothing
        {"UILLSANDBOXWREN", 0, ""},                                  // must start with the first letter
        {"QUIX", 0, ""},                                             // X never follows I: emptied
        {"QUIXLLSANDBOXWREN", 0, ""},                                // then ignored until Q again
        {"QUIXQUILLSANDBOXWREN", 1, "QUILLSANDBOXWREN"},
        {"QUILLL", 0, "QUILLL"},                       // strays without breaking a pair
        {"QUILLLSANDBOXWREN", 0, "QUILLLSANDBOXWREN"}, // and can no longer reach the code
        {"QUILLLSANDBOXWRENZQUILLSANDBOXWREN", 0, ""}, // U after N breaks a pair
        {"QUIQ", 0, "QUI"},                            // Q only stands first: ignored
        {"QUAN", 0, ""},                               // A never follows U
    };
    for (const Case& c : cases) {
        Typed t = typeAll(c.keys);
        EXPECT_EQ(t.opened, c.opened) << c.keys;
        EXPECT_EQ(t.text, c.left) << c.keys;
    }
}

TEST(AccessCode, ABrokenPairEmptiesAStrayText) {
    Typed t = typeAll("QUILLLSAN");
    EXPECT_EQ(t.text, "QUILLLSAN");
    t = typeAll("X", t.text); // X stands after O only
    EXPECT_EQ(t.text, "");
    t = typeAll("QUILLSANDBOXWREN", t.text);
    EXPECT_EQ(t.opened, 1);
}

// The saved-game file as text: its exact layout, round trips, edited and damaged files,
// and games the file cannot hold.
#include "save_game_support.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/save_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// The largest and smallest values a scaled field can carry.
constexpr std::int32_t kTop = static_cast<std::int32_t>(kInt32Max / SaveScale);
// Limits of a scaled field: the 32-bit ends divided by SaveScale, so that a value times SaveScale
// still fits in 32 bits. In the sample the factor is 7: HP 1201 is written as 8407 (field 11) and
// BankMoney 5000 as 35000 (field 1).
constexpr std::int32_t kBottom = static_cast<std::int32_t>(kInt32Min / SaveScale);

// Line 2 of sampleGame(), written out by hand from the field table of the format.
const char* kSampleLine2 = "35000,\"Knight\",59,1201,217,58,4127,\"DURNOS\",101,5,"         // 1-10
                           "8407,5000,#FALSE#,24192,-2718,14,3456,63,35,707,"               // 11-20
                           "9,31500,6,#FALSE#,77,11,12,\"Brand\",827361,#TRUE#,"            // 21-30
                           "13,-250,91,#FALSE#,-1750,-1964302,\"Palleth\",2,42,84,"         // 31-40
                           "#FALSE#,31,294,#FALSE#,30511,#TRUE#,#FALSE#,#FALSE#,#FALSE#,3," // 41-50
                           "#FALSE#,1729,#FALSE#,88,88,406,2,#FALSE#,539,#TRUE#,"           // 51-60
                           "413,#FALSE#,#FALSE#,#TRUE#,\"Got Belt\",42";                    // 61-66

// Writes the game and reads the text back. A failed write is only reported by an EXPECT, and the
// read still runs.
LoadResult readBack(const SavedGame& s) {
    SaveText file = writeSavedGame(s);
    EXPECT_TRUE(file.ok) << file.problem;
    return readSavedGame(file.text);
}

} // namespace

TEST(SaveFile, WritesTheLayoutFieldByField) {
    SaveText file = writeSavedGame(sampleGame());
    ASSERT_TRUE(file.ok) << file.problem;
    std::vector<std::string> lines = splitLines(file.text);
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines[0], "\"Real: Varnholm by Torvik Quenn\"");
    EXPECT_EQ(lines[1], kSampleLine2);
    EXPECT_EQ(lines[2], "50");
    for (int r = 0; r < kMapRows; ++r) {
        std::string row = sampleGame().Map[r];
        EXPECT_EQ(lines[3 + r], row.empty() ? "" : "\"" + row + "\"") << "row " << r;
    }
    // Every line ends with CR LF, the last one too.
    EXPECT_EQ(file.text.substr(file.text.size() - 2), "\r\n");
    // 54 of each means every line ends in CR LF and no lone CR or LF appears anywhere.
    EXPECT_EQ(std::count(file.text.begin(), file.text.end(), '\n'), 54);
    EXPECT_EQ(std::count(file.text.begin(), file.text.end(), '\r'), 54);
}

TEST(SaveFile, RoundTripForEachClassTownAndTalismans) {
    for (const char* type : {"Knight", "Wizard"}) {
        for (const char* town : kTownNames) {
            for (int talismans = 0; talismans < 128; ++talismans) {
                SavedGame s = sampleGame();
                s.CharType = type;
                // MP is kept consistent with the class, 450 per level for a Wizard and 0 for a
                // Knight, and giveTownMap gives the map the shape the chosen town requires.
                s.MP = std::string(type) == "Wizard" ? 450 * s.Level : 0;
                s.Location = town;
                giveTownMap(s, town);
                setTalismans(s, talismans);
                LoadResult back = readBack(s);
                ASSERT_EQ(back.verdict, LoadVerdict::Accepted) << back.problem;
                SCOPED_TRACE(std::string(type) + " in " + town + ", talismans " + std::to_string(talismans));
                expectSameGame(back.game, s);
            }
        }
    }
}

TEST(SaveFile, RoundTripAtTheLimitsOfTheScale) {
    struct Case {
        const char* what;
        std::function<void(SavedGame&)> set;
    };
    const std::vector<Case> cases = {
        {"negative money",
         [](SavedGame& s) {
             s.Money = -1;
             s.BankMoney = -123456;
         }},
        {"everything at the top", [](SavedGame& s) { forEachScaled(s, [](ScaledNumber& v) { v = kTop; }); }},
        {"everything at the bottom",
         [](SavedGame& s) { forEachScaled(s, [](ScaledNumber& v) { v = kBottom; }); }},
        {"strength at the ends of its range", [](SavedGame& s) { s.Strength = INT32_MIN; }},
        {"strength at the top", [](SavedGame& s) { s.Strength = INT32_MAX; }},
        {"the stone circle over the rows Tyrolia left",
         [](SavedGame& s) {
             giveTownMap(s, "Tyrolia");
             giveTownMap(s, "SCircle");
             s.Location = "SCircle";
         }},
        {"the character on the last cell of the last row",
         [](SavedGame& s) {
             // Row Char_Y + 1 = 50, column Char_X + 1 = 6, the last letter of "ZZZZZZ".
             s.Char_Y = 49;
             s.Map[50] = "ZZZZZZ";
             s.Char_X = 5;
         }},
        {"texts with commas, blanks and 8-bit letters",
         [](SavedGame& s) {
             // Commas inside quotes, blanks at both ends and a byte above 127 must come back
             // unchanged.
             s.CharName = " Sir, the \xE9lder ";
             s.SwordWord = "";
             s.QuestItem = "";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame s = sampleGame();
        c.set(s);
        LoadResult back = readBack(s);
        ASSERT_EQ(back.verdict, LoadVerdict::Accepted) << back.problem;
        expectSameGame(back.game, s);
    }
}

// Every file the game writes passes its own checks and gives back the game it was
// written from: many random games, with values drawn often from the ends of their ranges.
TEST(SaveFile, EveryWrittenFileReadsBack) {
    // A fixed seed makes the 3000 games the same on every run, and each one must write, read back
    // and compare equal with ==.
    std::mt19937 rng(27062002);
    for (int i = 0; i < 3000; ++i) {
        SavedGame s = randomGame(rng);
        SaveText file = writeSavedGame(s);
        ASSERT_TRUE(file.ok) << "game " << i << ": " << file.problem;
        LoadResult back = readSavedGame(file.text);
        ASSERT_EQ(back.verdict, LoadVerdict::Accepted) << "game " << i << ": " << back.problem;
        ASSERT_TRUE(back.game == s) << "game " << i << " came back different";
    }
}

// An edited file: what each edit leads to.
TEST(SaveFile, EditedFiles) {
    struct Case {
        const char* what;
        int field; // 1..66 of line 2
        std::string value;
        LoadVerdict verdict;
    };
    // The sample's HP is 1201 in plain field 4 and 8407 = 1201 x 7 in field 11. The copy is
    // divided by 7 and rounded: 8410 gives 1201.43 and 8404 gives 1200.57, both 1201 and accepted,
    // while 8411 gives 1201.57, that is 1202, and 8403 gives 1200.43, that is 1200, both forged.
    // Money -250 has its copy -1750, so -1400 (= -200 x 7) no longer matches. Bank money 5000
    // (field 12) against 35000 and bank potions 6 (field 23) against 42 must be exact multiples,
    // so a remainder of 1 is forged. Strength is stored twice unscaled, as 88 in fields 54 and 55.
    const std::vector<Case> cases = {
        {"plain Money changed", 32, "1000000", LoadVerdict::Forged},
        {"plain HP changed", 4, "1202", LoadVerdict::Forged},
        {"scaled HP off by less than half the factor, up", 11, "8410", LoadVerdict::Accepted},
        {"scaled HP off by less than half the factor, down", 11, "8404", LoadVerdict::Accepted},
        {"scaled HP off by more than half the factor, up", 11, "8411", LoadVerdict::Forged},
        {"scaled HP off by more than half the factor, down", 11, "8403", LoadVerdict::Forged},
        {"scaled Money scaled up with its copy", 35, "-1400", LoadVerdict::Forged},
        {"scaled bank money not an exact multiple", 1, "35001", LoadVerdict::Forged},
        {"scaled bank potions not an exact multiple", 66, "43", LoadVerdict::Forged},
        {"bank money changed", 12, "5001", LoadVerdict::Forged},
        {"bank potions changed", 23, "7", LoadVerdict::Forged},
        {"strength copy changed", 54, "89", LoadVerdict::Forged},
        {"strength changed", 55, "89", LoadVerdict::Forged},
        {"a talisman flag changed (not checked)", 64, "#FALSE#", LoadVerdict::Accepted},
        {"the name changed (not checked)", 28, "\"Other\"", LoadVerdict::Accepted},
    };
    const std::string good = writeSavedGame(sampleGame()).text;
    for (const Case& c : cases) {
        LoadResult r = readSavedGame(withField(good, c.field, c.value));
        EXPECT_EQ(r.verdict, c.verdict) << c.what << ": " << r.problem;
    }
    // A scaled value within half the factor reads back as the value it was written from.
    EXPECT_EQ(readSavedGame(withField(good, 11, "8410")).game.HP, 1201);
}

TEST(SaveFile, EachBlankFieldSetIsForged) {
    const std::string good = writeSavedGame(sampleGame()).text;
    // Each of these fields is #FALSE# in the sample, and setting any one of them to #TRUE# makes
    // the file forged.
    for (int field : {13, 24, 34, 41, 44, 47, 48, 49, 58, 62}) {
        EXPECT_EQ(readSavedGame(withField(good, field, "#TRUE#")).verdict, LoadVerdict::Forged)
            << "field " << field;
    }
}

TEST(SaveFile, EachCheckNumberChangedIsForged) {
    const std::string good = writeSavedGame(sampleGame()).text;
    const int fields[] = {7, 15, 29, 36, 45, 52};
    // Each of the six check fields must hold its entry of SaveCheckValues, in order. The entry
    // plus one is worked out in 64 bits, so even the largest entry cannot overflow, and a file
    // holding it is forged.
    for (std::size_t i = 0; i < 6; ++i) {
        std::string other = std::to_string(std::int64_t{SaveCheckValues[i]} + 1);
        EXPECT_EQ(readSavedGame(withField(good, fields[i], other)).verdict, LoadVerdict::Forged)
            << "field " << fields[i];
    }
}

TEST(SaveFile, ScaledValuesWithoutACopyAreOnlyRounded) {
    // NextLevelExp and EnemiesKilled have no copy: an edit takes the rounded quotient.
    const std::string good = writeSavedGame(sampleGame()).text;
    // Field 22 holds NextLevelExp 4500 as 31500. 31504 / 7 = 4500.57, which rounds to 4501, and
    // since nothing checks this field the edit is kept.
    LoadResult r = readSavedGame(withField(good, 22, "31504")); // NextLevelExp 4500 x 7 + 4
    ASSERT_EQ(r.verdict, LoadVerdict::Accepted) << r.problem;
    EXPECT_EQ(r.game.NextLevelExp, 4501);
}

TEST(SaveFile, HeaderMustBeExact) {
    const std::string good = writeSavedGame(sampleGame()).text;
    // The quoted text must match exactly, case included. A missing opening quote or a blank inside
    // the quotes, an empty header line, or an empty file is not a saved game.
    for (const char* header : {"\"real: varnholm by torvik quenn\"", "\"REAL: VARNHOLM BY TORVIK QUENN\"",
                               "Real: Varnholm by Torvik Quenn", "\"Real: Varnholm by Torvik Quenn \"", ""}) {
        EXPECT_EQ(readSavedGame(withLine(good, 0, header)).verdict, LoadVerdict::NotASavedGame) << header;
    }
    EXPECT_EQ(readSavedGame("").verdict, LoadVerdict::NotASavedGame);
}

// A file whose header is right but whose body cannot be read as a saved game.
TEST(SaveFile, DamagedFiles) {
    using Edit = std::function<std::string(const std::string&)>;
    struct Case {
        const char* what;
        Edit edit;
    };
    // Each case keeps the header right, so the verdict is Damaged rather than NotASavedGame.
    const std::vector<Case> cases = {
        {"only the header", [](const std::string& f) { return f.substr(0, f.find('\n') + 1); }},
        {"line 2 one field short",
         [](const std::string& f) {
             std::string line = splitLines(f)[1];
             return withLine(f, 1, line.substr(0, line.rfind(',')));
         }},
        {"line 2 one field more",
         [](const std::string& f) { return withLine(f, 1, splitLines(f)[1] + ",0"); }},
        {"extra field on the header line",
         [](const std::string& f) { return withLine(f, 0, "\"Real: Varnholm by Torvik Quenn\",1"); }},
        {"text where a number belongs", [](const std::string& f) { return withField(f, 32, "\"lots\""); }},
        {"letters where a number belongs", [](const std::string& f) { return withField(f, 4, "12a"); }},
        {"a fraction where a whole number belongs",
         [](const std::string& f) { return withField(f, 50, "3.5"); }},
        {"an empty number", [](const std::string& f) { return withField(f, 21, ""); }},
        {"a number beyond the 32-bit range",
         [](const std::string& f) { return withField(f, 55, "2147483648"); }},
        {"a number where a text belongs", [](const std::string& f) { return withField(f, 2, "5"); }},
        {"a blank field that is no Boolean", [](const std::string& f) { return withField(f, 13, "0"); }},
        {"a talisman that is no Boolean",
         [](const std::string& f) { return withField(f, 30, "\"#TRUE#\""); }},
        {"row count 49", [](const std::string& f) { return withLine(f, 2, "49"); }},
        {"row count 51", [](const std::string& f) { return withLine(f, 2, "51"); }},
        {"row count beyond 16 bits", [](const std::string& f) { return withLine(f, 2, "40000"); }},
        {"row count not a number", [](const std::string& f) { return withLine(f, 2, "\"50\""); }},
        {"last map row missing", [](const std::string& f) { return withoutLastLine(f); }},
        {"cut off inside line 2", [](const std::string& f) { return f.substr(0, f.find('\n') + 40); }},
        {"map row not in quotes", [](const std::string& f) { return withLine(f, 3 + 5, "AAAA"); }},
        {"map row with a second field",
         [](const std::string& f) { return withLine(f, 3 + 5, "\"AAAA\",\"B\""); }},
        {"map row with a carriage return inside",
         [](const std::string& f) { return withLine(f, 3 + 5, "\"AA\rBB\""); }},
        {"a text with a carriage return inside",
         [](const std::string& f) { return withField(f, 65, "\"Got\rBelt\""); }},
        {"map row with its closing quote cut off",
         [](const std::string& f) { return withLine(f, 3 + 50, "\"ZZZ"); }},
        {"something after the last row", [](const std::string& f) { return f + "\"AAAA\"\r\n"; }},
        {"Location the town selection",
         [](const std::string& f) { return withField(f, 37, "\"Townselection\""); }},
        {"Location no town", [](const std::string& f) { return withField(f, 37, "\"Nowhere\""); }},
        {"Location in other case", [](const std::string& f) { return withField(f, 37, "\"palleth\""); }},
        {"Location empty", [](const std::string& f) { return withField(f, 37, "\"\""); }},
        {"character left of the row", [](const std::string& f) { return withField(f, 50, "-1"); }},
        {"character past the row's end", [](const std::string& f) { return withField(f, 50, "500"); }},
        {"character above the map", [](const std::string& f) { return withField(f, 57, "-2"); }},
        {"character below the map", [](const std::string& f) { return withField(f, 57, "50"); }},
        {"character on an unset row", [](const std::string& f) { return withField(f, 57, "39"); }},
        // The map must have the shape of its town's: every row the town writes, as long as
        // the town writes it.
        {"a town row cut short", [](const std::string& f) { return withLine(f, 3 + 32, "\"ZZ\""); }},
        {"a town row one letter longer",
         [](const std::string& f) {
             // The closing quote is replaced by Z plus a closing quote, so the row grows by one
             // letter.
             std::string row = splitLines(f)[3 + 20];
             return withLine(f, 3 + 20, row.substr(0, row.size() - 1) + "Z\"");
         }},
        {"a town row unset", [](const std::string& f) { return withLine(f, 3 + 35, ""); }},
        {"the map of another town", [](const std::string& f) { return withField(f, 37, "\"Tyrolia\""); }},
        {"a row past the town's longer than any map's",
         [](const std::string& f) {
             return withLine(f, 3 + 44, "\"" + std::string(kSavedRowMost + 1, 'A') + "\"");
         }},
        {"a text longer than a saved game holds",
         [](const std::string& f) {
             return withField(f, 28, "\"" + std::string(kSavedTextMost + 1, 'a') + "\"");
         }},
        {"a good file followed by more empty lines than any saved game has",
         [](const std::string& f) { return f + std::string(kSavedGameMostBytes, '\n'); }},
    };
    const std::string good = writeSavedGame(sampleGame()).text;
    ASSERT_EQ(readSavedGame(good).verdict, LoadVerdict::Accepted);
    for (const Case& c : cases) {
        LoadResult r = readSavedGame(c.edit(good));
        EXPECT_EQ(r.verdict, LoadVerdict::Damaged) << c.what << ": " << r.problem;
    }
}

// With every CR removed the lines end in LF alone. One extra CR LF adds a single trailing empty
// line.
TEST(SaveFile, ToleratesLineFeedsAloneAndATrailingEmptyLine) {
    std::string text = writeSavedGame(sampleGame()).text;
    std::string lf;
    for (char c : text) {
        if (c != '\r') lf += c;
    }
    EXPECT_EQ(readSavedGame(lf).verdict, LoadVerdict::Accepted);
    EXPECT_EQ(readSavedGame(text + "\r\n").verdict, LoadVerdict::Accepted);
}

// What the reader allows beyond what the game writes (see SAVE_FORMAT.md) loads the same game,
// and that game saves back to the game's own spelling.
TEST(SaveFile, LooseSpellingLoadsTheSameGameAndSavesBack) {
    using Edit = std::function<std::string(const std::string&)>;
    struct Case {
        const char* what;
        Edit edit;
    };
    // Each loosely spelled file must load to the same game, and writing that game must give back
    // the good text byte for byte.
    const std::string good = writeSavedGame(sampleGame()).text;
    const std::vector<Case> cases = {
        {"blanks before the header",
         [](const std::string& f) { return withLine(f, 0, "  \"Real: Varnholm by Torvik Quenn\""); }},
        {"text after the header's closing quote",
         [](const std::string& f) { return withLine(f, 0, "\"Real: Varnholm by Torvik Quenn\" v2"); }},
        {"the header's closing quote missing",
         [](const std::string& f) { return withLine(f, 0, "\"Real: Varnholm by Torvik Quenn"); }},
        {"blanks around a number", [](const std::string& f) { return withField(f, 4, "  1201 "); }},
        {"leading zeros", [](const std::string& f) { return withField(f, 3, "0059"); }},
        {"blanks around a Boolean", [](const std::string& f) { return withField(f, 13, " #FALSE# "); }},
        {"text after a closing quote", [](const std::string& f) { return withField(f, 28, "\"Brand\"x"); }},
        {"blanks before the row count", [](const std::string& f) { return withLine(f, 2, " 50"); }},
    };
    const LoadResult original = readSavedGame(good);
    ASSERT_EQ(original.verdict, LoadVerdict::Accepted);
    for (const Case& c : cases) {
        LoadResult r = readSavedGame(c.edit(good));
        ASSERT_EQ(r.verdict, LoadVerdict::Accepted) << c.what << ": " << r.problem;
        EXPECT_TRUE(r.game == original.game) << c.what;
        SaveText back = writeSavedGame(r.game);
        ASSERT_TRUE(back.ok) << c.what;
        EXPECT_EQ(back.text, good) << c.what;
    }
}

// A game the file cannot hold is refused, and no text is produced for it.
TEST(SaveFile, RefusesWhatTheFileCannotHold) {
    struct Case {
        const char* what;
        std::function<void(SavedGame&)> set;
    };
    std::vector<Case> cases = {
        {"a double quote in the name", [](SavedGame& s) { s.CharName = "Bob \"the\" Bold"; }},
        {"a line break in the sword word", [](SavedGame& s) { s.SwordWord = "A\r\nB"; }},
        {"a line feed in the quest stage", [](SavedGame& s) { s.QuestItem = "A\nB"; }},
        {"a double quote in a map row", [](SavedGame& s) { s.Map[44] = "AA\"AA"; }},
        {"a name longer than a saved game holds",
         [](SavedGame& s) { s.CharName = std::string(kSavedTextMost + 1, 'a'); }},
        {"a row longer than any map's",
         [](SavedGame& s) { s.Map[44] = std::string(kSavedRowMost + 1, 'A'); }},
        {"a town row cut short", [](SavedGame& s) { s.Map[32] = "ZZ"; }},
        {"the map of another town", [](SavedGame& s) { s.Location = "Tyrolia"; }},
        {"not in a town", [](SavedGame& s) { s.Location = "Townselection"; }},
        {"off the map", [](SavedGame& s) { s.Char_X = 400; }},
        {"below the map", [](SavedGame& s) { s.Char_Y = 60; }},
    };
    // Each scaled field, set one past kTop or kBottom or to a 32-bit end, makes the write fail
    // with an empty text and a problem naming that field. s.*f.field selects the field through a
    // pointer to member.
    for (const ScaledFieldName& f : kScaledFields) {
        for (std::int32_t v : {kTop + 1, kBottom - 1, INT32_MAX, INT32_MIN}) {
            SavedGame s = sampleGame();
            s.*f.field = v;
            SaveText file = writeSavedGame(s);
            EXPECT_FALSE(file.ok) << f.name << " = " << v;
            EXPECT_TRUE(file.text.empty());
            EXPECT_NE(file.problem.find(f.name), std::string::npos) << file.problem;
        }
    }
    for (const Case& c : cases) {
        SavedGame s = sampleGame();
        c.set(s);
        SaveText file = writeSavedGame(s);
        EXPECT_FALSE(file.ok) << c.what;
        EXPECT_FALSE(file.problem.empty()) << c.what;
    }
}

// putSavedGame writes only the saved fields into g, so Facing, EnemyName and GodMode keep their
// values, and takeSavedGame reads back those same fields.
TEST(SaveFile, TakesAndPutsOnlyTheSavedFields) {
    GameState g;
    g.Facing = 2;
    g.EnemyName = "Quorona";
    g.GodMode = true;
    putSavedGame(sampleGame(), g);
    EXPECT_EQ(g.Facing, 2);
    EXPECT_EQ(g.EnemyName, "Quorona");
    EXPECT_TRUE(g.GodMode);
    expectSameGame(takeSavedGame(g), sampleGame());
}

// A saved game has a known size: the largest game the file can carry fits in
// kSavedGameMostBytes, and the reader takes no file larger than that.
TEST(SaveFile, TheLargestGameFitsTheKnownSize) {
    SavedGame s = sampleGame();
    // Every part is at its longest: Tyrolia's map with rows 36 and up filled to kSavedRowMost, all
    // four texts at kSavedTextMost, every scaled field at kBottom, Strength at INT32_MIN, and the
    // character on the last column of a longest row.
    s.Location = "Tyrolia";
    giveTownMap(s, "Tyrolia");
    for (std::size_t r = 36; r < s.Map.size(); ++r)
        s.Map[r] = std::string(kSavedRowMost, 'A');
    for (std::string* text : {&s.CharType, &s.CharName, &s.SwordWord, &s.QuestItem})
        *text = std::string(kSavedTextMost, 'w');
    forEachScaled(s, [](ScaledNumber& v) { v = kBottom; });
    s.Strength = INT32_MIN;
    s.Char_Y = 49;
    s.Char_X = static_cast<std::int32_t>(kSavedRowMost) - 1;
    SaveText file = writeSavedGame(s);
    ASSERT_TRUE(file.ok) << file.problem;
    EXPECT_LE(file.text.size(), kSavedGameMostBytes);
    // Padded with empty lines to the most, it still reads; one byte more, and it does not.
    std::string padded = file.text + std::string(kSavedGameMostBytes - file.text.size(), '\n');
    EXPECT_EQ(readSavedGame(padded).verdict, LoadVerdict::Accepted);
    EXPECT_EQ(readSavedGame(padded + "\n").verdict, LoadVerdict::Damaged);
}

// Every field the file scales is held where the file can carry it, as every whole-number
// field is held at the ends of its range: whatever play adds, the game can be saved.
TEST(SaveFile, FieldsTheFileScalesAreHeldWhereItCanCarryThem) {
    resetGameState();
    putSavedGame(sampleGame(), G);
    for (const ScaledFieldName& f : kScaledFields) {
        SCOPED_TRACE(f.name);
        ScaledNumber& field = G.*f.field;
        // The field sits at kTop even though 32 bits could hold more: addTo, store and
        // storeRounded all hold it there and report false, and a game at either end still saves.
        field = kTop - 1;
        EXPECT_TRUE(addTo(field, 1));
        EXPECT_EQ(field, kTop);
        EXPECT_FALSE(addTo(field, 1)); // one coin above what the file can hold
        EXPECT_EQ(field, kTop);
        EXPECT_FALSE(store(field, std::int64_t{INT32_MAX} + 5));
        EXPECT_EQ(field, kTop);
        EXPECT_FALSE(storeRounded(field, kTop + 0.75));
        EXPECT_EQ(field, kTop);
        EXPECT_FALSE(ScaledNumber::fits(kTop + 1));
        SaveText atTheTop = writeSavedGame(takeSavedGame(G));
        EXPECT_TRUE(atTheTop.ok) << atTheTop.problem;
        // kTop - INT32_MAX lies below kBottom, so the field is held at kBottom.
        EXPECT_FALSE(addTo(field, -std::int64_t{INT32_MAX}));
        EXPECT_EQ(field, kBottom);
        SaveText atTheBottom = writeSavedGame(takeSavedGame(G));
        EXPECT_TRUE(atTheBottom.ok) << atTheBottom.problem;
        field = 0;
    }
    // The fields the file writes once, and those it does not keep, have the whole 32-bit range.
    for (std::int32_t* field : {&G.Strength, &G.EnemyLife, &G.PlayerDamage}) {
        EXPECT_TRUE(store(*field, INT32_MAX));
        EXPECT_EQ(*field, INT32_MAX);
    }
    // The range goes with the field wherever it is: in a copy of the game, in a local copy
    // that is then written back.
    SavedGame copy = takeSavedGame(G);
    // The limit belongs to the ScaledNumber type, so it holds in a SavedGame copy and in a local
    // variable as well.
    EXPECT_FALSE(store(copy.Money, INT32_MAX));
    EXPECT_EQ(copy.Money, kTop);
    ScaledNumber money = G.Money;
    EXPECT_FALSE(addTo(money, INT32_MAX));
    G.Money = money;
    EXPECT_EQ(G.Money, kTop);
    EXPECT_TRUE(writeSavedGame(takeSavedGame(G)).ok);
    // The class maximum, stored directly, stays within what the file can hold too.
    G.Level = kTop;
    for (const char* type : {"Knight", "Wizard"}) {
        G.CharType = type;
        refillToClassMaximum();
        EXPECT_EQ(G.HP, kTop);
        EXPECT_EQ(G.MP, std::string(type) == "Wizard" ? kTop : 0);
        EXPECT_TRUE(writeSavedGame(takeSavedGame(G)).ok);
        // MP is cleared so that the Knight's pass shows refillToClassMaximum setting MP to 0
        // itself.
        G.MP = 0;
    }
    // Resets G so later tests do not start from these extreme values.
    resetGameState();
}

// The towns' own data: rows as the towns are drawn up, the places people and things stand,
// the pictures of every letter a town can hold and the letters the character may step on.
#include "map_fixture.h"

#include "map/monsters.h"

#include <set>

namespace {

// Checks the towns' static data without building any screen: row counts and widths, the all-'Z'
// border, single letters at named places, Tyrolia's repeated rows and Ogrin's ground pattern, the
// exit vortex, and that every letter a town can hold has one picture. Rows are indexed from 0 and
// columns from 1, as the landmark table gives them, and literal turns that pair into a letter of a
// town's rows. Towns are reached through allTowns, townData or a town's own accessor. Monster
// classes and pictures come from the monster module, so these checks also tie the towns to its
// tables.
struct Landmark {
    const char* town;
    int row;
    int column;
    char letter;
};

// Places the towns' descriptions name, (row, column).
const Landmark kLandmarks[] = {
    // Dalmuth: people, the sign, doors, and the nine Thieves of the rows.
    {"Dalmuth", 29, 8, '1'},
    {"Dalmuth", 27, 38, '2'},
    {"Dalmuth", 3, 17, '3'},
    {"Dalmuth", 14, 23, '4'},
    {"Dalmuth", 5, 39, '5'},
    {"Dalmuth", 4, 36, '7'},
    {"Dalmuth", 17, 17, '8'},
    {"Dalmuth", 29, 22, '9'},
    {"Dalmuth", 4, 7, 'S'},
    {"Dalmuth", 8, 40, 'G'},
    {"Dalmuth", 19, 19, 'G'},
    {"Dalmuth", 31, 8, 'J'},
    {"Dalmuth", 4, 16, 'q'},
    {"Dalmuth", 4, 18, 'q'},
    {"Dalmuth", 6, 6, 'q'},
    {"Dalmuth", 9, 41, 'q'},
    {"Dalmuth", 15, 29, 'q'},
    {"Dalmuth", 20, 14, 'q'},
    {"Dalmuth", 28, 40, 'q'},
    {"Dalmuth", 32, 8, 'q'},
    {"Dalmuth", 32, 21, 'q'},
    // Osgaloth: the castle, the houses, the inn, the lake and the monsters of the rows.
    {"Osgaloth", 3, 4, 'A'},
    {"Osgaloth", 12, 39, '5'},
    {"Osgaloth", 11, 38, '7'},
    {"Osgaloth", 11, 40, '7'},
    {"Osgaloth", 13, 38, '7'},
    {"Osgaloth", 13, 40, '7'},
    {"Osgaloth", 17, 36, '7'},
    {"Osgaloth", 17, 38, '7'},
    {"Osgaloth", 15, 37, 'G'},
    {"Osgaloth", 16, 37, 'F'},
    {"Osgaloth", 4, 42, '6'},
    {"Osgaloth", 4, 38, '2'},
    {"Osgaloth", 6, 42, 'G'},
    {"Osgaloth", 6, 19, 'J'},
    {"Osgaloth", 11, 5, '9'},
    {"Osgaloth", 13, 6, 'G'},
    {"Osgaloth", 21, 12, 'O'},
    {"Osgaloth", 18, 12, '3'},
    {"Osgaloth", 22, 23, '8'},
    {"Osgaloth", 4, 9, '7'},
    {"Osgaloth", 6, 9, '7'},
    {"Osgaloth", 13, 11, '7'},
    {"Osgaloth", 15, 9, '7'},
    {"Osgaloth", 28, 41, '1'},
    {"Osgaloth", 30, 42, 'G'},
    {"Osgaloth", 22, 34, 'a'},
    {"Osgaloth", 29, 5, 'c'},
    {"Osgaloth", 29, 9, 'c'},
    {"Osgaloth", 31, 9, 'c'},
    // Peromatica: the hall, the school and the places of the quest.
    {"Peromatica", 4, 21, '!'},
    {"Peromatica", 4, 25, '8'},
    {"Peromatica", 4, 26, '9'},
    {"Peromatica", 6, 23, 'G'},
    {"Peromatica", 7, 22, 'S'},
    {"Peromatica", 13, 9, '3'},
    {"Peromatica", 13, 21, '6'},
    {"Peromatica", 13, 35, '4'},
    {"Peromatica", 18, 8, '7'},
    {"Peromatica", 18, 13, '2'},
    {"Peromatica", 18, 19, '1'},
    {"Peromatica", 19, 37, '5'},
    {"Peromatica", 22, 22, 'G'},
    {"Peromatica", 28, 19, 'E'},
    {"Peromatica", 29, 11, 'K'},
    {"Peromatica", 31, 42, '0'},
    // Palleth.
    {"Palleth", 21, 23, 'G'},
    {"Palleth", 17, 23, '1'},
    {"Palleth", 15, 14, '8'},
    {"Palleth", 15, 32, '9'},
    {"Palleth", 22, 23, '6'},
    {"Palleth", 22, 24, 'S'},
    {"Palleth", 3, 7, '2'},
    {"Palleth", 4, 40, '3'},
    {"Palleth", 7, 40, 'G'},
    {"Palleth", 28, 6, '5'},
    {"Palleth", 31, 6, 'G'},
    {"Palleth", 28, 39, '4'},
    {"Palleth", 31, 39, 'G'},
    {"Palleth", 9, 24, 'J'},
    {"Palleth", 6, 20, 'I'},
    {"Palleth", 11, 4, 'K'},
    {"Palleth", 3, 6, 'C'},
    // Tyrolia: the palace, the houses, the prison beyond the border and its three monsters.
    {"Tyrolia", 20, 22, 'G'},
    {"Tyrolia", 15, 22, '!'},
    {"Tyrolia", 15, 21, '@'},
    {"Tyrolia", 15, 23, '@'},
    {"Tyrolia", 15, 13, '@'},
    {"Tyrolia", 15, 31, '@'},
    {"Tyrolia", 17, 13, '@'},
    {"Tyrolia", 17, 31, '@'},
    {"Tyrolia", 19, 13, '@'},
    {"Tyrolia", 19, 31, '@'},
    {"Tyrolia", 13, 22, '#'},
    {"Tyrolia", 14, 18, '#'},
    {"Tyrolia", 14, 26, '#'},
    {"Tyrolia", 21, 22, '$'},
    {"Tyrolia", 21, 21, '@'},
    {"Tyrolia", 21, 23, '@'},
    {"Tyrolia", 4, 11, '6'},
    {"Tyrolia", 6, 11, 'G'},
    {"Tyrolia", 4, 34, '7'},
    {"Tyrolia", 7, 41, 'G'},
    {"Tyrolia", 4, 6, '@'},
    {"Tyrolia", 26, 35, '1'},
    {"Tyrolia", 28, 35, 'G'},
    {"Tyrolia", 29, 5, '8'},
    {"Tyrolia", 29, 7, '9'},
    {"Tyrolia", 31, 6, 'G'},
    {"Tyrolia", 31, 9, '@'},
    {"Tyrolia", 31, 43, '%'},
    {"Tyrolia", 28, 49, '2'},
    {"Tyrolia", 30, 50, 'G'},
    {"Tyrolia", 31, 49, '@'},
    {"Tyrolia", 31, 51, '@'},
    {"Tyrolia", 8, 42, 'g'},
    {"Tyrolia", 32, 6, 'i'},
    {"Tyrolia", 32, 43, 'h'},
    {"Tyrolia", 32, 44, 'Z'},
    // The stone circle: the circle, the gate maze and its monsters.
    {"SCircle", 3, 4, '1'},
    {"SCircle", 4, 5, '2'},
    {"SCircle", 4, 4, 'I'},
    {"SCircle", 4, 14, 'P'},
    {"SCircle", 5, 13, 'H'},
    {"SCircle", 5, 14, 'H'},
    {"SCircle", 5, 15, 'H'},
    {"SCircle", 6, 13, 'j'},
    {"SCircle", 6, 14, 'k'},
    {"SCircle", 6, 15, 'l'},
    {"SCircle", 8, 11, 'I'},
    {"SCircle", 10, 9, 'I'},
    {"SCircle", 10, 13, 'I'},
    {"SCircle", 12, 11, 'I'},
    {"SCircle", 10, 11, 'V'},
    {"SCircle", 12, 9, '8'},
    {"SCircle", 12, 13, '9'},
    {"SCircle", 3, 23, 'G'},
    {"SCircle", 8, 23, 'G'},
    {"SCircle", 6, 28, 'G'},
    {"SCircle", 12, 28, 'G'},
    {"SCircle", 5, 33, 'G'},
    {"SCircle", 12, 39, 'G'},
    {"SCircle", 7, 42, 'X'},
    {"SCircle", 9, 23, '3'},
    {"SCircle", 10, 39, 'q'},
    {"SCircle", 10, 40, 'q'},
    {"SCircle", 3, 25, 'k'},
    {"SCircle", 3, 31, 'k'},
    {"SCircle", 3, 35, 'l'},
    {"SCircle", 13, 35, 'l'},
    {"SCircle", 4, 23, 'j'},
    {"SCircle", 5, 27, 'j'},
    {"SCircle", 8, 26, 'h'},
    {"SCircle", 12, 26, 'h'},
    {"SCircle", 8, 28, 'i'},
    {"SCircle", 11, 28, 'i'},
    {"SCircle", 11, 23, 'g'},
    {"SCircle", 13, 23, 'g'},
    {"SCircle", 15, 18, 'F'},
    {"SCircle", 17, 12, 'F'},
    {"SCircle", 17, 14, 'F'},
    {"SCircle", 15, 23, 'F'},
    {"SCircle", 13, 36, 'F'},
    {"SCircle", 13, 39, 'F'},
    // Ogrin: the hall, villagers, shrubs, flowers and the fixed monsters.
    {"Ogrin", 3, 4, 'A'},
    {"Ogrin", 4, 13, '8'},
    {"Ogrin", 4, 22, '9'},
    {"Ogrin", 5, 21, '4'},
    {"Ogrin", 8, 15, 'G'},
    {"Ogrin", 8, 18, 'S'},
    {"Ogrin", 26, 7, '6'},
    {"Ogrin", 18, 41, '3'},
    {"Ogrin", 20, 41, 'H'},
    {"Ogrin", 28, 37, '7'},
    {"Ogrin", 31, 42, '2'},
    {"Ogrin", 21, 14, 'i'},
    {"Ogrin", 21, 15, 'i'},
    {"Ogrin", 21, 16, 'i'},
    {"Ogrin", 21, 40, 'g'},
    {"Ogrin", 21, 42, 'h'},
    {"Ogrin", 32, 41, 'g'},
    {"Ogrin", 32, 42, 'h'},
    {"Ogrin", 32, 43, 'i'},
    {"Ogrin", 3, 43, 'E'},
    {"Ogrin", 8, 43, 'E'},
    {"Ogrin", 19, 15, 'I'},
};

// Gives '\0' for a row outside the town or a column outside 1 to the row's width, so a landmark
// placed off the map fails its comparison instead of reading past the data. Column 1 maps to the
// row's first character, so (3, 4) reads rows[3][3].
char literal(const TownData& t, int row, int column) {
    if (row < 0 || row >= static_cast<int>(t.rows.size())) return '\0';
    std::string r = t.rows[static_cast<std::size_t>(row)];
    return column >= 1 && column <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(column - 1)]
                                                               : '\0';
}

} // namespace

// The stone circle has 23 rows and every other town 36; each row is 46 wide except Tyrolia's rows
// from 24 on, which are 55 wide to hold the prison beyond the border.
TEST(TownRows, RowCountsAndLengths) {
    for (const TownData* t : allTowns()) {
        const std::string name = t->name;
        ASSERT_EQ(t->rows.size(), name == "SCircle" ? 23u : 36u) << name;
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            // For Tyrolia row 23 this expects 46 and for row 24 it expects 55; every other town
            // expects 46 on every row.
            std::size_t expected = (name == "Tyrolia" && r >= 24) ? 55u : 46u;
            EXPECT_EQ(std::string(t->rows[r]).size(), expected) << name << " row " << r;
        }
    }
}

// The top three rows and the low border rows must be all 'Z', and every row must also begin and
// end with three 'Z', framing the ground on all four sides.
TEST(TownRows, FramedByTheBorder) {
    for (const TownData* t : allTowns()) {
        const int n = static_cast<int>(t->rows.size());
        // The stone circle's rows 19 to 22 close it off below, the others' last three rows.
        const int firstLowBorder = std::string(t->name) == "SCircle" ? 19 : n - 3;
        for (int r = 0; r < n; ++r) {
            std::string row = t->rows[static_cast<std::size_t>(r)];
            if (r <= 2 || r >= firstLowBorder) {
                // find_first_not_of gives npos only when no character other than 'Z' is present,
                // so one stray letter anywhere in the row fails this check.
                EXPECT_EQ(row.find_first_not_of('Z'), std::string::npos) << t->name << " row " << r;
            }
            EXPECT_EQ(row.substr(0, 3), "ZZZ") << t->name << " row " << r;
            EXPECT_EQ(row.substr(row.size() - 3), "ZZZ") << t->name << " row " << r;
        }
    }
}

// ASSERT_NE ends the test at once on a town name townData does not know, since dereferencing its
// null result would crash.
TEST(TownRows, LandmarksStandWhereTheTownsPutThem) {
    for (const Landmark& l : kLandmarks) {
        const TownData* t = townData(l.town);
        ASSERT_NE(t, nullptr) << l.town;
        EXPECT_EQ(literal(*t, l.row, l.column), l.letter)
            << l.town << " (" << l.row << ", " << l.column << ")";
    }
}

// Tyrolia's rows 22 and 23 must match rows 10 and 11 character for character, not merely point at
// the same text. In Ogrin every ground cell inside the border follows a diagonal cycle of A, B, C
// and D. For example (3, 4) gives (3 + 4 - 7) % 4 = 0, so 'A', agreeing with its landmark, and (3,
// 5) gives 'B'.
TEST(TownRows, TyroliaRepeatsTwoRowsAndOgrinFollowsItsGroundPattern) {
    const TownData& ty = tyroliaData();
    EXPECT_STREQ(ty.rows[22], ty.rows[10]);
    EXPECT_STREQ(ty.rows[23], ty.rows[11]);
    const TownData& og = ogrinData();
    for (int r = 3; r <= 32; ++r) {
        for (int c = 4; c <= 43; ++c) {
            char l = literal(og, r, c);
            // Cells that are not ground, such as people, shrubs or walls, are skipped, so only the
            // ground letters are held to the cycle.
            if (isGroundLetter(l)) {
                EXPECT_EQ(l, "ABCD"[(r + c - 7) % 4]) << r << ", " << c;
            }
        }
    }
}

// Counts rows that hold a 'V', not the number of 'V' cells. Only the stone circle's rows show one;
// the other towns get their exit vortex at (3, 4) from their finished edits.
TEST(TownRows, NoExitVortexUntilATownIsFinished) {
    for (const TownData* t : allTowns()) {
        int vortices = 0;
        for (const char* row : t->rows)
            vortices += static_cast<int>(std::string(row).find('V') != std::string::npos);
        EXPECT_EQ(vortices, std::string(t->name) == "SCircle" ? 1 : 0) << t->name;
    }
}

// Every letter a town can come to hold by its own doing has a picture there: its rows, its
// monster classes, its finished edits, its moving figures and the letters its quests write.
TEST(TownRows, EveryLetterATownHoldsHasAPicture) {
    // Letters a town's quests may write into its map on top of what its rows already hold; they
    // join the rows, the monster classes, the finished edits and the escort letters below.
    const std::pair<const char*, const char*> questLetters[] = {
        {"Dalmuth", "A"},       {"Osgaloth", "KLRNBV"}, {"Peromatica", "JLNOPXRQdABCDV"}, {"Palleth", "RL2V"},
        {"Tyrolia", "RABCV$l"}, {"SCircle", "AE3456"},  {"Ogrin", "15kAVCR6243E"},
    };
    // The set gathers each letter once, however many of the sources name it, so a letter counts
    // once whether it comes from the rows, a quest or a monster class.
    for (const auto& [name, extra] : questLetters) {
        const TownData& t = *townData(name);
        std::set<char> letters(extra, extra + std::string(extra).size());
        for (const char* row : t.rows)
            letters.insert(row, row + std::string(row).size());
        for (const MonsterGroup& g : t.monsters) {
            std::string cls = monsterClass(g.difficulty);
            letters.insert(cls.begin(), cls.end());
        }
        // Each edit's whole letter string is taken, not only its first character, since one edit
        // may write several letters.
        for (const MapEdit& e : t.finishedEdits)
            letters.insert(e.letters, e.letters + std::string(e.letters).size());
        for (const EscortStage& e : t.escorts)
            letters.insert(e.letter);
        // Each listed picture must be non-null, and insert's second result is false when the
        // letter was already listed, which flags a duplicate entry.
        std::set<char> pictured;
        for (const LetterPicture& lp : t.letters) {
            EXPECT_NE(lp.picture, nullptr) << name << " '" << lp.letter << "'";
            EXPECT_TRUE(pictured.insert(lp.letter).second) << name << " lists '" << lp.letter << "' twice";
        }
        // Only the direction from held letters to pictures is checked; a town may list pictures
        // for letters it never holds.
        for (char c : letters)
            EXPECT_TRUE(pictured.count(c)) << name << " has no picture for '" << c << "'";
    }
}

// In each town that lists them, 'Z' must show imgblack and 'V' imgvortex, and any monster letter
// must show the picture the monster module gives it. A town that lists neither shared letter is
// not checked for them.
TEST(TownRows, SharedLettersShowTheSamePictureEverywhere) {
    const std::pair<char, const char*> shared[] = {{'Z', "imgblack"}, {'V', "imgvortex"}};
    for (const TownData* t : allTowns()) {
        for (const LetterPicture& lp : t->letters) {
            // Every listed picture is compared against both shared letters, so one pass over a
            // town's list covers 'Z' and 'V' alike.
            for (const auto& [letter, picture] : shared) {
                if (lp.letter == letter) {
                    EXPECT_STREQ(lp.picture, picture) << t->name;
                }
            }
            if (isMonsterLetter(lp.letter)) {
                EXPECT_STREQ(lp.picture, monsterPicture(lp.letter)) << t->name;
            }
        }
    }
}

// Building a town: fresh, finished, or taken over from a continued game; and the monster
// placer on its own.
#include "map_fixture.h"

#include "map/ending_village.h"
#include "map/monsters.h"

#include "core/save_file.h"
#include "core/shared_procedures.h"
#include "core/town_map_shapes.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// The cells where the map differs from the town's own rows.
std::vector<std::pair<int, int>> changedCells(const TownData& t) {
    std::vector<std::pair<int, int>> out;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const std::string row = t.rows[r];
        EXPECT_EQ(G.Map[r].size(), row.size()) << t.name << " row " << r;
        for (std::size_t c = 0; c < row.size() && c < G.Map[r].size(); ++c) {
            if (G.Map[r][c] != row[c]) out.emplace_back(static_cast<int>(r), static_cast<int>(c) + 1);
        }
    }
    return out;
}

std::string classLetters(const TownData& t) {
    std::string letters;
    for (const MonsterGroup& g : t.monsters)
        letters += monsterClass(g.difficulty);
    return letters;
}

} // namespace

TEST_F(MapTest, PlacerDrawsOnlyTheLettersOfItsClass) {
    const std::pair<const char*, const char*> classes[] = {
        {"Easy", "abc"},
        {"Normal", "def"},
        {"Strong", "ghi"},
        {"Deadly", "jkl"},
        {"WOther", "mnq"},
        {"HOther", "op"},
        {"Renegade Soldiers", "rstu"},
    };
    for (const auto& [difficulty, letters] : classes) {
        for (int r = 0; r <= 35; ++r)
            G.Map[r] = std::string(46, 'B');
        G.Difficulty = difficulty;
        for (int i = 0; i < 200; ++i)
            Add_Enemy();
        std::set<char> seen;
        int placed = 0;
        for (int r = 0; r <= 35; ++r) {
            for (std::size_t c = 0; c < G.Map[r].size(); ++c) {
                char l = G.Map[r][c];
                if (l == 'B') continue;
                EXPECT_NE(r, 0) << "row 0 is never searched";
                seen.insert(l);
                ++placed;
            }
        }
        EXPECT_EQ(seen, std::set<char>(letters, letters + std::string(letters).size())) << difficulty;
        EXPECT_GT(placed, 150) << difficulty;
    }
}

TEST_F(MapTest, PlacerWithAnUnknownClassWritesNothing) {
    for (const char* difficulty : {"easy", "", "Easy ", "Ogrin"}) {
        for (int r = 0; r <= 35; ++r)
            G.Map[r] = std::string(46, 'C');
        const auto map = G.Map;
        G.Difficulty = difficulty;
        for (int i = 0; i < 20; ++i)
            Add_Enemy();
        EXPECT_EQ(G.Map, map) << "'" << difficulty << "'";
    }
}

// With no ground anywhere (before any town was built, or on a full map) the placer ends and
// places nothing; with a single ground cell it finds that cell.
TEST_F(MapTest, PlacerEndsOnMapsWithFewOrNoGroundCells) {
    G.Difficulty = "Deadly";
    Add_Enemy(); // every row unset
    for (const std::string& row : G.Map)
        EXPECT_TRUE(row.empty());

    for (int r = 0; r <= 50; ++r)
        G.Map[r] = std::string(46, 'Z');
    G.Map[20][9] = 'D';
    G.Map[36][5] = 'A'; // below the searched rows
    G.Map[1] = std::string(30, 'Z');
    G.Map[10][39] = 'A'; // beyond the width of row 1
    const auto before = G.Map;
    Add_Enemy();
    EXPECT_TRUE(G.Map[20][9] >= 'j' && G.Map[20][9] <= 'l') << G.Map[20][9];
    Add_Enemy();
    G.Map[20][9] = 'D';
    EXPECT_EQ(G.Map, before) << "the second monster found no ground";
}

// However the cell is found, by the draws or after them among the ground cells, every
// ground cell is as likely as another.
TEST_F(MapTest, PlacerFavoursNoGroundCell) {
    G.Difficulty = "Easy";
    int first = 0, second = 0;
    for (int i = 0; i < 400; ++i) {
        for (int r = 0; r <= 35; ++r)
            G.Map[r] = std::string(46, 'W');
        G.Map[5][10] = 'A';
        G.Map[30][40] = 'C';
        Add_Enemy();
        first += G.Map[5][10] != 'A';
        second += G.Map[30][40] != 'C';
    }
    EXPECT_EQ(first + second, 400);
    EXPECT_GT(first, 150);
    EXPECT_GT(second, 150);
}

TEST_F(MapTest, FreshTownsPlaceTheirMonstersOnGround) {
    const std::map<std::string, int> placed = {{"Dalmuth", 20}, {"Osgaloth", 27}, {"Peromatica", 46},
                                               {"Palleth", 46}, {"Tyrolia", 57},  {"Ogrin", 57}};
    for (const auto& [name, count] : placed) {
        const TownData& t = *townData(name);
        TownScreen& s = enter(name);
        const std::vector<std::pair<int, int>> changed = changedCells(t);
        // Each monster takes a ground cell, so no two share one.
        EXPECT_EQ(static_cast<int>(changed.size()), count) << name;
        const std::string letters = classLetters(t);
        for (auto [r, c] : changed) {
            EXPECT_TRUE(isGroundLetter(t.rows[r][c - 1])) << name << " " << r << "," << c;
            EXPECT_NE(letters.find(cellAt(r, c)), std::string::npos) << name << " " << cellAt(r, c);
            EXPECT_LE(c, 46) << name;
        }
        EXPECT_EQ(G.Char_X, 3);
        EXPECT_EQ(G.Char_Y, 2);
        EXPECT_EQ(G.Facing, 4);
        EXPECT_EQ(G.FacingSide, 4);
        EXPECT_EQ(G.Difficulty, t.monsters.back().difficulty);
        EXPECT_EQ(s.TxtText.text(), "");
        EXPECT_TRUE(s.visible());
        EXPECT_EQ(G.QuestItem, "");
    }
}

// Right after the program starts no rows lie below the circle, so all 26 monsters land in
// it; after a town has been built, its rows 23 to 35 take some of them.
TEST_F(MapTest, StoneCirclePlacesInTheRowsItFinds) {
    enter("SCircle");
    EXPECT_EQ(changedCells(scircleData()).size(), 26u);
    for (int r = 23; r <= 50; ++r)
        EXPECT_TRUE(G.Map[r].empty());
    EXPECT_EQ(G.Char_X, 10);
    EXPECT_EQ(G.Char_Y, 9);

    town("SCircle").unload();
    enter("Dalmuth");
    clearMonsters();
    const auto dalmuthLow = G.Map;
    enter("SCircle");
    int below = 0;
    for (int r = 23; r <= 35; ++r)
        for (std::size_t c = 0; c < G.Map[r].size(); ++c)
            below += G.Map[r][c] != dalmuthLow[r][c];
    EXPECT_EQ(static_cast<int>(changedCells(scircleData()).size()) + below, 26);
    EXPECT_GT(below, 0);
}

TEST_F(MapTest, FinishedTownsMakeTheirEditsAndPlaceNoMonsters) {
    struct Case {
        const char* town;
        bool* flag;
        std::vector<MapEdit> edits;
    };
    const Case cases[] = {
        {"Dalmuth", &G.PendantOfChanneling, {{5, 39, "6"}, {3, 4, "V"}}},
        {"Osgaloth", &G.SheathOfKingAster, {{3, 4, "V"}}},
        {"Peromatica", &G.CrystalStaff, {{3, 4, "V"}}},
        {"Palleth", &G.GoldenGloves, {{3, 4, "V"}, {9, 24, "R"}, {6, 20, "L"}}},
        {"Tyrolia", &G.RingOfValor, {{3, 4, "V"}, {4, 40, "2"}, {23, 9, "3"}, {20, 22, "W"}}},
        {"SCircle", &G.XenirSword, {{4, 4, "A"}, {4, 5, "A"}}},
        {"Ogrin",
         &G.DragonStone,
         {{8, 18, "W"}, {3, 4, "V"}, {4, 15, "6"}, {4, 17, "2"}, {26, 7, "E"}, {31, 42, "C"}}},
    };
    for (bool useSword : {false, true}) {
        for (const Case& c : cases) {
            resetGameState();
            G.CharType = "Wizard";
            (useSword ? G.XenirSword : *c.flag) = true;
            G.Difficulty = "kept";
            TownScreen& s = enter(c.town);
            std::vector<std::pair<int, int>> expected;
            for (const MapEdit& e : c.edits) {
                expected.emplace_back(e.row, e.column);
                EXPECT_EQ(cellAt(e.row, e.column), e.letters[0]) << c.town;
            }
            std::vector<std::pair<int, int>> changed = changedCells(*townData(c.town));
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(changed, expected) << c.town;
            EXPECT_EQ(G.Difficulty, "kept") << c.town;
            EXPECT_EQ(G.QuestItem, std::string(c.town) == "Tyrolia" ? "Done" : "") << c.town;
            EXPECT_EQ(G.Facing, 4);
            s.unload();
        }
    }
}

// A continued game keeps its map, place and stage; the character faces right, the log is
// empty and the stage's item pictures show again.
TEST_F(MapTest, ContinuedGameInEveryTown) {
    struct Case {
        const char* town;
        const char* stage;
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {"Dalmuth", "Hay", {"imgihay"}},
        {"Dalmuth", "Egg", {"imgiegg"}},
        {"Dalmuth", "Complete", {}},
        // The paper is carried from the logger to the king's cure.
        {"Osgaloth", "Find Leaf", {"lblfind", "imgpaper", "imgleaf"}},
        {"Osgaloth", "Give Deed", {"imgdeed"}},
        {"Osgaloth", "Find Medicine", {"imgpaper"}},
        {"Osgaloth", "Kill Monster", {}},
        {"Peromatica", "Find Water", {"imgvial", "imgidstick"}},
        {"Peromatica", "Get First Mission", {"lblfind", "imgffireherb"}},
        {"Peromatica", "Get Bone", {}},
        {"Palleth", "Got Chalk", {"imgfbucket"}},
        {"Palleth", "Got Bucket", {"imgebucket"}},
        {"Tyrolia", "Talk King", {"imgstaff"}},
        {"Tyrolia", "Talk Daughter", {"imgbottle"}},
        {"Tyrolia", "Got Pill", {"imgpill"}},
        {"Tyrolia", "Done", {}},
        {"SCircle", "Black", {}},
        {"Ogrin", "Rescue Weightlifter", {"imgscythe"}},
        {"Ogrin", "Help Villager2", {}},
    };
    for (const Case& c : cases) {
        resetGameState();
        G.CharType = "Knight";
        for (int r = 0; r <= 50; ++r)
            G.Map[r] = std::string(40 + r % 7, static_cast<char>('A' + r % 4));
        G.Map[7][5] = 'q';
        G.Char_X = 12;
        G.Char_Y = 17;
        G.Facing = 2;
        G.FacingSide = 3;
        G.QuestItem = c.stage;
        const auto map = G.Map;
        TownScreen& s = continueIn(c.town);
        EXPECT_EQ(G.Map, map) << c.town;
        EXPECT_EQ(G.Char_X, 12);
        EXPECT_EQ(G.Char_Y, 17);
        EXPECT_EQ(G.QuestItem, c.stage);
        EXPECT_EQ(G.Facing, 4);
        EXPECT_EQ(G.FacingSide, 4);
        EXPECT_EQ(s.TxtText.text(), "");
        EXPECT_EQ(s.Mtextclear, 0);
        EXPECT_TRUE(s.visible());
        std::vector<std::string> visible;
        for (const auto& item : s.items)
            if (item->visible()) visible.push_back(item->name());
        if (s.lblfind && s.lblfind->visible()) visible.insert(visible.begin(), "lblfind");
        EXPECT_EQ(visible, std::vector<std::string>(c.shown.begin(), c.shown.end()))
            << c.town << " " << c.stage;
        if (s.tmrmover) {
            EXPECT_FALSE(s.tmrmover->on()) << c.town;
        }
        s.unload();
    }
}

// The gate counter is not saved: a continued circle counts the gates its saved map shows
// open, whichever they are, so the next gate asks for the talisman after theirs.
TEST_F(MapTest, ContinuedStoneCircleCountsItsOpenedGates) {
    struct Case {
        std::vector<std::pair<int, int>> opened;
        int counted;
    };
    const Case cases[] = {
        {{}, 0},
        {{{8, 23}}, 1},
        {{{8, 23}, {12, 28}, {6, 28}}, 3},
        {{{12, 39}, {5, 33}}, 2}, // not in the order of the road: the count is what matters
        {{{3, 23}, {5, 33}, {6, 28}, {8, 23}, {12, 28}, {12, 39}}, 6},
    };
    for (const Case& c : cases) {
        for (int r = 0; r <= 22; ++r)
            G.Map[r] = scircleData().rows[r];
        for (auto [row, column] : c.opened)
            setCell(row, column, 'E');
        setCell(10, 5, 'G'); // a "G" elsewhere is no gate
        G.Char_X = 10;
        G.Char_Y = 9;
        G.QuestItem = "Black";
        TownScreen& s = continueIn("SCircle");
        EXPECT_EQ(s.STalismans, c.counted) << c.opened.size();
        s.unload();
        enter("SCircle");
        EXPECT_EQ(s.STalismans, 0) << "a fresh circle has every gate closed";
        s.unload();
    }
}

// The load resets the log count, the training flag and the gates' count, and nothing else of
// the screen's own: the figure and the pushes keep their values across an unload.
TEST_F(MapTest, LoadResetsOnlyTheScreensCounters) {
    TownScreen& s = enter("SCircle");
    s.Mtextclear = 5;
    s.STalismans = 3;
    s.Rotate = 2;
    s.I_X = 29;
    s.unload();
    enter("SCircle");
    EXPECT_EQ(s.Mtextclear, 0);
    EXPECT_EQ(s.STalismans, 0);
    EXPECT_EQ(s.Rotate, 2);
    EXPECT_EQ(s.I_X, 29);
    TownScreen& o = enter("Ogrin");
    o.ATraining = true;
    o.Pushes = 12;
    o.I_X = 7;
    o.I_Y = 9;
    o.I_Previous = "C";
    o.unload();
    G.LoadingGame = true;
    o.load();
    G.LoadingGame = false;
    EXPECT_FALSE(o.ATraining);
    EXPECT_EQ(o.Pushes, 12);
    EXPECT_EQ(o.I_X, 7);
    EXPECT_EQ(o.I_Y, 9);
    EXPECT_EQ(o.I_Previous, "C");
}

// Every map of the game fits a saved game, and a town's set-up gives the map its town's
// shape over whatever the last town left, so the game saved there reads back: the stone
// circle writes rows 0 to 22 only, and the ending's village rows 0 to 9.
TEST_F(MapTest, EveryTownBuiltOverAnotherHasItsOwnShape) {
    for (const TownData* t : allTowns()) {
        for (const char* row : t->rows)
            EXPECT_LE(std::string(row).size(), kSavedRowMost) << t->name;
    }
    for (const std::string& row : EndingVillage::rows())
        EXPECT_LE(row.size(), kSavedRowMost);
    for (const char* before : {"Tyrolia", "Dalmuth"}) {
        for (const TownData* t : allTowns()) {
            SCOPED_TRACE(startCase(std::string(t->name) + " after " + before));
            enter(before);
            town(before).unload();
            enter(t->name);
            EXPECT_TRUE(hasTownMapShape(t->name, G.Map));
            SaveText file = writeSavedGame(takeSavedGame(G));
            ASSERT_TRUE(file.ok) << file.problem;
            EXPECT_EQ(readSavedGame(file.text).verdict, LoadVerdict::Accepted);
        }
    }
}

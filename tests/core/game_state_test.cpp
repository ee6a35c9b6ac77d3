/*
 * Checks the global game state G through its free functions: class maxima worked out from Level
 * and CharType, reads and writes of map cells that return no letter or refuse the write for any
 * position outside a row, and Show_Location and Hide_Location acting on screens registered by
 * name. Tests on plain functions call resetGameState first, while LocationTest relies on the
 * HeadlessTest fixture. Cells are addressed by row and a column counted from 1, and charCell reads
 * row Char_Y + 1, column Char_X + 1.
 */
#include "support/headless.h"

#include "core/game_state.h"
#include "core/save_file.h"

// Worked numbers at level 7: a Wizard has 300 HP and 450 MP per level (2100 and 3150), a Knight
// 600 HP per level (4200) and no MP, and any other type gets 0. A Knight at level 10000000 would
// have 6e9 HP, so the result is held at kScaledMost.
TEST(GameStateTest, ClassMaxima) {
    resetGameState();
    G.Level = 7;
    G.CharType = "Wizard";
    EXPECT_EQ(Max_HP(), 2100);
    EXPECT_EQ(Max_MP(), 3150);
    G.CharType = "Knight";
    EXPECT_EQ(Max_HP(), 4200);
    EXPECT_EQ(Max_MP(), 0);
    G.CharType = "Bard";
    EXPECT_EQ(Max_HP(), 0);
    G.CharType = "Knight";
    G.Level = 10000000;
    EXPECT_EQ(Max_HP(), kScaledMost); // held where a saved game can carry it
}

TEST(GameStateTest, CellsOutsideTheMapHaveNoLetterAndAreNeverWritten) {
    resetGameState();
    setMapRow(3, "ZZA");
    setMapRow(4, "ZZABCD");
    EXPECT_EQ(cellAt(3, 3), 'A');
    EXPECT_EQ(cellAt(3, 4), '\0'); // past a ragged row's end
    EXPECT_EQ(cellAt(3, 0), '\0');
    EXPECT_EQ(cellAt(-1, 1), '\0');
    EXPECT_EQ(cellAt(51, 1), '\0');
    EXPECT_EQ(cellText(7, 1), ""); // an unset row
    EXPECT_EQ(mapRow(7).size(), 0u);
    EXPECT_FALSE(setCell(3, 4, 'X'));
    EXPECT_FALSE(setCell(51, 1, 'X'));
    EXPECT_FALSE(setCell(-1, 1, 'X'));
    EXPECT_EQ(mapRow(3), "ZZA");
    // Column 5 of "ZZABCD" takes X and column 6 takes Y; the Z falls past the row's end, because
    // setCells never lengthens a row.
    setCells(4, 5, "XYZ"); // only as far as the row reaches
    EXPECT_EQ(mapRow(4), "ZZABXY");
    // charCell reads row Char_Y + 1 = 3 and column Char_X + 1 = 3, which is the 'A' of "ZZA".
    G.Char_X = 2;
    G.Char_Y = 2;
    EXPECT_EQ(charCell(), 'A');
}

class LocationTest : public HeadlessTest {};

// Counts its loads. For the town selection it also sets Location and empties QuestItem, so a test
// can tell whether Show_Location loaded that screen anew.
struct ProbeScreen : platform::Form {
    explicit ProbeScreen(const std::string& n) : Form(n) {}
    int loads = 0;
    void Form_Load() override {
        ++loads;
        if (name() == "Townselection") {
            G.Location = "Townselection";
            G.QuestItem = "";
        }
    }
};

TEST_F(LocationTest, ShowLocationLoadsTheTownSelectionAfreshAndShowsTowns) {
    ProbeScreen* towns = nullptr;
    ProbeScreen* dalmuth = nullptr;
    platform::registerScreen("Townselection", [&] {
        auto s = std::make_unique<ProbeScreen>("Townselection");
        towns = s.get();
        return s;
    });
    platform::registerScreen("Dalmuth", [&] {
        auto s = std::make_unique<ProbeScreen>("Dalmuth");
        dalmuth = s.get();
        return s;
    });
    G.Location = "Townselection";
    G.QuestItem = "Apple";
    // The town selection is loaded when shown, and the emptied QuestItem proves that its Form_Load
    // ran.
    Show_Location();
    ASSERT_TRUE(towns);
    EXPECT_TRUE(towns->visible());
    EXPECT_EQ(G.QuestItem, "");

    G.Location = "Dalmuth";
    // Dalmuth is loaded once by hand. Hiding it and showing it again reuses that screen, so loads
    // stays at 1.
    platform::screen("Dalmuth").load();
    Hide_Location();
    EXPECT_FALSE(dalmuth->visible());
    Show_Location();
    EXPECT_TRUE(dalmuth->visible());
    EXPECT_EQ(dalmuth->loads, 1);

    // No screen is registered under this name, so Show_Location and Hide_Location do nothing and
    // Dalmuth stays visible.
    G.Location = "Nowhere";
    Show_Location(); // nothing, no crash
    Hide_Location();
    EXPECT_TRUE(dalmuth->visible());
}

// Char_Y + 1 and Char_X + 1 at INT32_MAX lie outside the 32-bit range, and charCell gives no cell
// for them. Char_Y of -1 names row 0. A column one past INT32_MAX is refused, and setCells
// starting at INT32_MAX leaves the row unchanged.
TEST(GameStateCells, PositionsAtTheEndsOfTheNumberRangeNameNoCell) {
    resetGameState();
    setMapRow(0, "AB");
    G.Char_X = INT32_MAX;
    G.Char_Y = INT32_MAX;
    EXPECT_EQ(charCell(), '\0');
    G.Char_Y = -1;
    G.Char_X = 0;
    EXPECT_EQ(charCell(), 'A');
    EXPECT_FALSE(setCell(0, std::int64_t{INT32_MAX} + 1, 'X'));
    setCells(0, INT32_MAX, "XYZ");
    EXPECT_EQ(mapRow(0), "AB");
}

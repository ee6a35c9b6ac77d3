// The keys of the town screens: steps onto each town's letters, the forge key, the status
// sheet, the talk's log and the towns' own rules.
#include "map_fixture.h"

#include "platform/keys.h"

#include <array>
#include <cstdint>

namespace {

class MovementTest : public MapTest {
  protected:
    // A town with no monsters, the character on (row, column).
    TownScreen& standIn(const std::string& name, int row, int column) {
        TownScreen& t = enter(name);
        clearMonsters();
        G.Char_Y = row - 1;
        G.Char_X = column - 1;
        return t;
    }
    // Open ground in the 5 by 5 cells around the character.
    static void openGround() {
        for (int r = G.Char_Y - 1; r <= G.Char_Y + 3; ++r)
            for (int c = G.Char_X - 1; c <= G.Char_X + 3; ++c)
                setCell(r, c, 'A');
    }
    // Puts the letter above the character and tries to step onto it.
    bool stepsUpOnto(TownScreen& t, char letter) {
        const int y = G.Char_Y, x = G.Char_X;
        const char old = cellAt(y, x + 1);
        setCell(y, x + 1, letter);
        t.typeKey('8');
        const bool moved = G.Char_Y != y;
        G.Char_Y = y;
        G.Char_X = x;
        setCell(y, x + 1, old);
        return moved;
    }
};

} // namespace

TEST_F(MovementTest, EachTownPassesItsOwnLetters) {
    const std::pair<const char*, const char*> towns[] = {
        {"Dalmuth", "ABCDR"}, {"Osgaloth", "ABCDFLRN"}, {"Peromatica", "ABCDER"}, {"Palleth", "ABCDHR"},
        {"Tyrolia", "ABCDR"}, {"SCircle", "AEH"},       {"Ogrin", "ABCDR"},
    };
    const std::string all = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^abcdefghijklmnopqrstuvwxyz";
    for (const auto& [name, passable] : towns) {
        // Row 7 of every town is open ground, or the circle's floor, well inside the border.
        TownScreen& t = standIn(name, 8, 6);
        for (char c : all) {
            const bool expected = std::string(passable).find(c) != std::string::npos;
            EXPECT_EQ(stepsUpOnto(t, c), expected) << name << " '" << c << "'";
        }
        G.WalkThroughWalls = true;
        for (char c : std::string("WZ7Gq"))
            EXPECT_TRUE(stepsUpOnto(t, c)) << name << " through '" << c << "'";
        G.WalkThroughWalls = false;
    }
}

TEST_F(MovementTest, DigitKeysOfBothRowsStepAndTurn) {
    struct Case {
        char key;
        bool keypad;
        int dx, dy, facing, side;
    };
    const Case cases[] = {
        {'8', false, 0, -1, 2, 3}, {'2', true, 0, 1, 1, 3},  {'4', true, -1, 0, 3, 3},
        {'6', false, 1, 0, 4, 4},  {'8', true, 0, -1, 2, 4}, {'4', false, -1, 0, 3, 3},
    };
    TownScreen& t = standIn("Dalmuth", 10, 10);
    openGround();
    G.FacingSide = 3;
    for (const Case& c : cases) {
        const int x = G.Char_X, y = G.Char_Y;
        t.typeKey(c.key, c.keypad);
        EXPECT_EQ(G.Char_X, x + c.dx) << c.key;
        EXPECT_EQ(G.Char_Y, y + c.dy) << c.key;
        EXPECT_EQ(G.Facing, c.facing) << c.key;
        EXPECT_EQ(G.FacingSide, c.side) << c.key;
    }
}

TEST_F(MovementTest, OtherKeysAndBlockedStepsChangeNothing) {
    TownScreen& t = standIn("Dalmuth", 10, 10);
    setCell(9, 10, 'W');
    usePlainPictures(t);
    t.drawImage(platform::Image(224, 224, 0xFF00FF00u), 0, 0);
    const auto map = G.Map;
    for (char key : std::string("5793qQxX \r8"))
        t.typeKey(key);
    EXPECT_EQ(G.Char_X, 9);
    EXPECT_EQ(G.Char_Y, 9);
    EXPECT_EQ(G.Facing, 4);
    EXPECT_EQ(G.Map, map);
    EXPECT_EQ(t.surface().at(16, 16), 0xFF00FF00u) << "nothing was redrawn";
    EXPECT_FALSE(battle().loaded());
}

TEST_F(MovementTest, ForgeKeyMakesGroundAboveOnlyWhileForgePathIsOn) {
    TownScreen& t = standIn("Dalmuth", 10, 10);
    setCell(9, 10, 'X');
    t.typeKey('f');
    EXPECT_EQ(cellAt(9, 10), 'X');
    G.ForgePath = true;
    t.typeKey('F');
    EXPECT_EQ(cellAt(9, 10), 'A');
    EXPECT_EQ(G.Char_Y, 9);
    t.typeKey('8');
    EXPECT_EQ(G.Char_Y, 8);
}

// Walking through walls takes the character past the rows' ends and into rows no town
// wrote, but never off the map's rows or left of its first column; nothing outside the map
// is read as a letter or ever written.
TEST_F(MovementTest, WalkingThroughWallsStaysOnTheMapsRows) {
    TownScreen& t = standIn("Dalmuth", 4, 4);
    G.WalkThroughWalls = true;
    G.ForgePath = true;
    const auto map = G.Map;
    struct Walk {
        char key;
        int times;
        int row, column; // where the character stands afterwards
    };
    const Walk walks[] = {
        {'8', 6, 0, 4}, {'4', 6, 0, 1}, {'6', 60, 0, 61}, {'2', 70, 50, 61}, {'4', 70, 50, 1}};
    for (const Walk& w : walks) {
        for (int i = 0; i < w.times; ++i) {
            t.typeKey(w.key);
            t.typeKey('f');
            t.typeKey('t');
        }
        EXPECT_EQ(G.Char_Y + 1, w.row) << w.key;
        EXPECT_EQ(G.Char_X + 1, w.column) << w.key;
    }
    // Only the forge key wrote, and only "A" into cells that exist.
    for (int r = 0; r < kMapRows; ++r) {
        ASSERT_EQ(G.Map[r].size(), map[r].size()) << r;
        for (std::size_t c = 0; c < map[r].size(); ++c)
            if (G.Map[r][c] != map[r][c]) {
                EXPECT_EQ(G.Map[r][c], 'A') << r << ", " << c + 1;
            }
    }
    EXPECT_FALSE(battle().loaded());
}

// The developer screen can put the character at any whole-number place: far off the map
// every cell is black and none is read, written or met.
TEST_F(MovementTest, AtTheEndsOfTheNumberRangeNothingIsReadOrWritten) {
    TownScreen& t = standIn("Dalmuth", 10, 10);
    usePlainPictures(t);
    G.WalkThroughWalls = true;
    G.ForgePath = true;
    const auto map = G.Map;
    const std::int32_t ends[] = {INT32_MAX, INT32_MIN};
    for (std::int32_t x : ends) {
        for (std::int32_t y : ends) {
            G.Char_X = x;
            G.Char_Y = y;
            for (char key : std::string("8246ft"))
                t.typeKey(key);
            t.Draw_Position();
            for (int vy = -3; vy <= 3; ++vy)
                for (int vx = -3; vx <= 3; ++vx)
                    if (vx || vy) {
                        EXPECT_EQ(cellColour(t, vx, vy), platform::kBlack) << x << ", " << y;
                    }
        }
    }
    EXPECT_EQ(G.Map, map);
    EXPECT_FALSE(battle().loaded());
}

TEST_F(MovementTest, StatusKeyHidesTheTownAndShowsTheSheet) {
    TownScreen& t = standIn("Osgaloth", 8, 8);
    G.Facing = 3;
    t.typeKey('P');
    EXPECT_FALSE(t.visible());
    EXPECT_TRUE(platform::screen("Status").visible());
    EXPECT_EQ(G.Char_X, 7);
    EXPECT_EQ(G.Facing, 3);
    platform::screen("Status").hide();
    Show_Location();
    EXPECT_TRUE(t.visible());
    t.typeKey('p');
    EXPECT_FALSE(t.visible());
}

TEST_F(MovementTest, TalkCountsEntriesAndClearsTheLogAtSeven) {
    int talks = 0;
    TownQuestHooks hooks;
    hooks.talk = [&](TownScreen& s) {
        ++talks;
        if (cellAt(G.Char_Y, G.Char_X + 1) == '2') s.say("The young fighter nods.");
        return true;
    };
    setTownQuestHooks("Palleth", hooks);
    TownScreen& t = standIn("Palleth", 4, 7); // below the young fighter
    for (int i = 0; i < 7; ++i)
        t.typeKey(i % 2 ? 't' : 'T');
    EXPECT_EQ(talks, 7);
    EXPECT_EQ(t.Mtextclear, 7);
    std::string line = "The young fighter nods.\r\n\r\n";
    std::string seven;
    for (int i = 0; i < 7; ++i)
        seven += line;
    EXPECT_EQ(t.TxtText.text(), seven);
    EXPECT_EQ(t.TxtText.caret(), seven.size());
    t.typeKey('t');
    EXPECT_EQ(t.TxtText.text(), line);
    EXPECT_EQ(t.Mtextclear, 1);
    // A cell without an answer counts too.
    G.Char_X = 10;
    t.typeKey('t');
    EXPECT_EQ(t.Mtextclear, 2);
    EXPECT_EQ(t.TxtText.text(), line);
    // Counted past 7 by entries that do not clear (a training's result), the next talk clears.
    t.Mtextclear = 9;
    G.Char_X = 6;
    t.typeKey('t');
    EXPECT_EQ(t.TxtText.text(), line);
    EXPECT_EQ(t.Mtextclear, 1);
    setTownQuestHooks("Palleth", {});
}

// Hooks for a name no town has are refused and kept nowhere; a town's own are taken.
TEST_F(MovementTest, QuestHooksAreTakenOnlyForATown) {
    TownQuestHooks hooks;
    hooks.talk = [](TownScreen& s) {
        s.say("Hello.");
        return true;
    };
    for (const char* name : {"Palleth ", "palleth", "Townselection", "Battle", ""}) {
        EXPECT_FALSE(setTownQuestHooks(name, hooks)) << name;
        EXPECT_EQ(townQuestHooks(name), nullptr) << name;
    }
    ASSERT_TRUE(setTownQuestHooks("Palleth", hooks));
    ASSERT_NE(townQuestHooks("Palleth"), nullptr);
    EXPECT_TRUE(townQuestHooks("Palleth")->talk);
    setTownQuestHooks("Palleth", {});
}

TEST_F(MovementTest, StoneCircleDarkPathOpensByStageAndDirection) {
    struct Case {
        const char* stage;
        char key;
        bool allowed;
    };
    const Case cases[] = {
        {"Black", '8', true},           {"Black", '2', true},
        {"Black", '4', true},           {"Black", '6', true},
        {"Fight Eretharr", '8', true},  {"Fight Eretharr", '2', true},
        {"Fight Eretharr", '4', false}, {"Fight Eretharr", '6', false},
        {"Talk Guide", '2', false},     {"", '8', false},
        {"black", '6', false},
    };
    TownScreen& t = standIn("SCircle", 10, 6);
    for (const Case& c : cases) {
        G.QuestItem = c.stage;
        G.Char_X = 5;
        G.Char_Y = 9;
        for (auto [r, col] : {std::pair{9, 6}, std::pair{11, 6}, std::pair{10, 5}, std::pair{10, 7}})
            setCell(r, col, 'F');
        t.typeKey(c.key);
        const bool moved = G.Char_X != 5 || G.Char_Y != 9;
        EXPECT_EQ(moved, c.allowed) << c.stage << " " << c.key;
    }
}

TEST_F(MovementTest, StoneCircleRingMessageOnlyOnAStepUpOntoTheAncientFloor) {
    const std::string ring =
        "You realize you have stepped into the an ancient realm bounded by Stones. This must be "
        "the vortex to Polyform!\r\n\r\n";
    TownScreen& t = standIn("SCircle", 6, 14); // where the Dragon stood, beaten
    t.typeKey('8');
    EXPECT_EQ(G.Char_Y, 4);
    EXPECT_EQ(t.TxtText.text(), ring);
    EXPECT_EQ(t.Mtextclear, 1);
    t.typeKey('4'); // (5, 13): "H" again, sideways
    t.typeKey('6');
    EXPECT_EQ(G.Char_X, 13);
    EXPECT_EQ(t.TxtText.text(), ring);
    t.typeKey('2');
    t.typeKey('8');
    EXPECT_EQ(t.TxtText.text(), ring + ring);
    EXPECT_EQ(t.Mtextclear, 2);
}

TEST_F(MovementTest, OgrinIgnoresEveryKeyDuringATrainingAndTyroliaDoesNot) {
    int talks = 0;
    TownQuestHooks hooks;
    hooks.talk = [&](TownScreen&) {
        ++talks;
        return true;
    };
    setTownQuestHooks("Ogrin", hooks);
    TownScreen& o = standIn("Ogrin", 10, 10);
    G.ForgePath = true;
    setCell(9, 10, 'W');
    o.ATraining = true;
    for (char k : std::string("8246tTpPfF"))
        o.typeKey(k, true);
    EXPECT_EQ(G.Char_X, 9);
    EXPECT_EQ(G.Char_Y, 9);
    EXPECT_EQ(talks, 0);
    EXPECT_EQ(cellAt(9, 10), 'W');
    EXPECT_TRUE(o.visible());
    o.ATraining = false;
    o.typeKey('2');
    EXPECT_EQ(G.Char_Y, 10);
    setTownQuestHooks("Ogrin", {});

    TownScreen& ty = standIn("Tyrolia", 10, 10);
    openGround();
    ty.ATraining = true;
    ty.typeKey('8', true);
    EXPECT_EQ(G.Char_Y, 8);
    ty.typeKey('t');
    EXPECT_EQ(ty.Mtextclear, 1);
}

TEST_F(MovementTest, KeyReleasesReachTheWeightTrainer) {
    std::vector<int> released;
    TownQuestHooks hooks;
    hooks.keyUp = [&](TownScreen&, int code, int) { released.push_back(code); };
    setTownQuestHooks("Tyrolia", hooks);
    TownScreen& t = standIn("Tyrolia", 10, 10);
    t.typeKey('8', true);
    t.typeKey('8');
    EXPECT_EQ(released, (std::vector<int>{platform::keys::Numpad8, '8'}));
    setTownQuestHooks("Tyrolia", {});
}

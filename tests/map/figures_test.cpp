// The figures that move by themselves (the wind token, the gate guard, the thrown guard) and
// the escorts that follow the character.
#include "map_fixture.h"

#include "map/monsters.h"

namespace {

class FiguresTest : public MapTest {
  protected:
    TownScreen& quietTown(const std::string& name) {
        TownScreen& t = enter(name);
        clearMonsters();
        return t;
    }
};

} // namespace

// The quest sets the token loose below the school's door, covering "C"; the first tick puts
// the "C" back and takes the first ground cell drawn, never the door above.
TEST_F(FiguresTest, WindTokenFirstStepFromBelowTheSchoolDoor) {
    TownScreen& t = quietTown("Peromatica");
    const char right = cellAt(23, 23);
    t.I_X = 21;
    t.I_Y = 22;
    t.I_Previous = "C";
    t.tmrmover->setEnabled(true);
    platform::scriptRandom({0.1, 0.9}); // up (the door "G"), then right
    platform::advance(149);
    EXPECT_EQ(cellAt(23, 23), right);
    platform::advance(1);
    EXPECT_EQ(cellAt(22, 22), 'G');
    EXPECT_EQ(cellAt(23, 22), 'C');
    EXPECT_EQ(cellAt(23, 23), 'Q');
    EXPECT_EQ(t.I_Previous, std::string(1, right));
    EXPECT_EQ(t.I_X, 22);
    EXPECT_EQ(t.I_Y, 22);
    EXPECT_EQ(platform::scriptedRandomLeft(), 0u);
}

TEST_F(FiguresTest, WindTokenRunsWhileHiddenAndOnlyOverGround) {
    TownScreen& t = quietTown("Peromatica");
    usePlainPictures(t);
    const auto rows = G.Map;
    t.I_X = 21;
    t.I_Y = 22;
    t.I_Previous = "C";
    t.tmrmover->setEnabled(true);
    t.hide();
    int steps = 0;
    for (int tick = 0; tick < 200; ++tick) {
        const int x = t.I_X, y = t.I_Y;
        platform::advance(150);
        steps += (x != t.I_X || y != t.I_Y);
        EXPECT_EQ(std::abs(x - t.I_X) + std::abs(y - t.I_Y), 1) << "one step a tick";
        EXPECT_TRUE(isGroundLetter(t.I_Previous[0]));
    }
    EXPECT_EQ(steps, 200);
    EXPECT_EQ(countLetters("Q"), 1);
    EXPECT_EQ(cellAt(t.I_Y + 1, t.I_X + 1), 'Q');
    // Apart from the token's own cell the map holds what it held.
    int differ = 0;
    for (int r = 0; r <= 35; ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            differ += G.Map[r][c] != rows[r][c];
    EXPECT_EQ(differ, 1);
    // Shown again, the view has the token where the map has it.
    G.Char_X = t.I_X - 1;
    G.Char_Y = t.I_Y;
    t.show();
    EXPECT_EQ(cellColour(t, 1, 0), colourOf("imgmtoken"));
}

TEST_F(FiguresTest, WindTokenHemmedInWaitsInsteadOfLooping) {
    TownScreen& t = quietTown("Peromatica");
    // The token on (26, 10) with walls on all four sides.
    setCell(26, 10, 'Q');
    for (auto [r, c] : {std::pair{25, 10}, std::pair{27, 10}, std::pair{26, 9}, std::pair{26, 11}})
        setCell(r, c, 'W');
    t.I_X = 9;
    t.I_Y = 25;
    t.I_Previous = "A";
    t.tmrmover->setEnabled(true);
    const auto map = G.Map;
    platform::advance(1500);
    EXPECT_EQ(G.Map, map);
    EXPECT_TRUE(t.tmrmover->on());
    setCell(27, 10, 'D');
    platform::advance(150);
    EXPECT_EQ(cellAt(26, 10), 'A');
    EXPECT_EQ(cellAt(27, 10), 'Q');
    EXPECT_EQ(t.I_Previous, "D");
}

TEST_F(FiguresTest, ContinuedGameRestartsTheTokenFromItsLetter) {
    for (int r = 0; r <= 35; ++r)
        G.Map[r] = peromaticaData().rows[r];
    setCell(25, 30, 'Q');
    G.QuestItem = "Get Token";
    TownScreen& t = continueIn("Peromatica");
    EXPECT_EQ(t.I_Y, 24);
    EXPECT_EQ(t.I_X, 29);
    EXPECT_EQ(t.I_Previous, "A");
    EXPECT_TRUE(t.tmrmover->on());
    platform::advance(150);
    EXPECT_EQ(cellAt(25, 30), 'A');
    EXPECT_EQ(countLetters("Q"), 1);
    t.unload();

    // With no token on the map it starts afresh below the school's door, as the wind wizard
    // sets it loose, so the last mission can still be finished.
    setCell(t.I_Y + 1, t.I_X + 1, 'B');
    TownScreen& again = continueIn("Peromatica");
    EXPECT_TRUE(again.tmrmover->on());
    EXPECT_EQ(again.I_X, 21);
    EXPECT_EQ(again.I_Y, 22);
    EXPECT_EQ(again.I_Previous, "C");
    platform::advance(150);
    EXPECT_EQ(countLetters("Q"), 1);
    EXPECT_EQ(cellAt(23, 22), 'C');
}

TEST_F(FiguresTest, GateGuardWalksIntoThePalaceAndStops) {
    TownScreen& t = quietTown("Tyrolia");
    // The guard's talk: the palace door opens, the guard sets off from his post.
    setCell(20, 22, 'R');
    t.I_X = 22;
    t.I_Y = 21;
    t.I_Previous = "A";
    t.tmrmover->setEnabled(true);
    const std::pair<int, int> walk[] = {{20, 22}, {19, 22}, {19, 21}, {19, 20}};
    for (auto [row, column] : walk) {
        platform::advance(250);
        EXPECT_EQ(cellAt(row, column), '$') << row << ", " << column;
        EXPECT_EQ(countLetters("$"), 1);
    }
    EXPECT_TRUE(t.tmrmover->on());
    platform::advance(250);
    EXPECT_FALSE(t.tmrmover->on());
    EXPECT_EQ(cellAt(21, 22), 'A');
    EXPECT_EQ(cellAt(20, 22), 'R');
    EXPECT_EQ(cellAt(19, 22), 'R');
    EXPECT_EQ(cellAt(19, 21), 'R');
    EXPECT_EQ(cellAt(19, 20), '$');
    EXPECT_EQ(t.I_Previous, "R");
    platform::advance(5000);
    EXPECT_EQ(cellAt(19, 20), '$');
}

TEST_F(FiguresTest, ThrownGuardSpinsOffToTheRightAndVanishes) {
    TownScreen& t = quietTown("SCircle");
    const std::string row9 = G.Map[9];
    t.I_Previous = "E";
    t.I_X = 23;
    t.I_Y = 9;
    t.Rotate = 1;
    t.tmrmover->setEnabled(true);
    const char frames[] = {'4', '5', '6', '3', '4', '5'};
    for (int i = 0; i < 6; ++i) {
        platform::advance(250);
        EXPECT_EQ(cellAt(9, 24 + i), frames[i]) << i;
        EXPECT_EQ(cellAt(9, 23), 'E');
    }
    platform::advance(250);
    EXPECT_FALSE(t.tmrmover->on());
    std::string expected = row9;
    expected[22] = 'E';
    EXPECT_EQ(G.Map[9], expected);
}

TEST_F(FiguresTest, UnloadingATownStopsItsFigureForGood) {
    TownScreen& t = quietTown("SCircle");
    t.I_Previous = "E";
    t.I_X = 23;
    t.I_Y = 9;
    t.Rotate = 1;
    t.tmrmover->setEnabled(true);
    platform::advance(250);
    t.unload();
    const auto map = G.Map;
    platform::advance(2000);
    EXPECT_EQ(G.Map, map);
    enter("SCircle");
    EXPECT_FALSE(t.tmrmover->on());
    EXPECT_EQ(cellAt(9, 23), '3') << "a fresh circle";
    EXPECT_EQ(t.I_X, 24) << "the screen's own variables outlast the unload";
}

// The young fighter of Palleth follows one step behind from his own cell.
TEST_F(FiguresTest, PallethFollowerTakesTheCellTheCharacterLeft) {
    TownScreen& t = quietTown("Palleth");
    G.Char_Y = 3;
    G.Char_X = 6; // on (4, 7), below the fighter at (3, 7)
    const char under = cellAt(4, 7);
    G.QuestItem = "Bring to Door";
    t.I_Previous = "D";
    t.I_X = 7;
    t.I_Y = 3;
    t.typeKey('4');
    EXPECT_EQ(cellAt(3, 7), 'D');
    EXPECT_EQ(cellAt(4, 7), '2');
    EXPECT_EQ(t.I_Previous, std::string(1, under));
    EXPECT_EQ(t.I_Y, 4);
    EXPECT_EQ(t.I_X, 7);
    const char left = cellAt(4, 6);
    t.typeKey('6'); // back onto the fighter: the two swap
    EXPECT_EQ(G.Char_X, 6);
    EXPECT_EQ(cellAt(4, 7), under);
    EXPECT_EQ(cellAt(4, 6), '2');
    t.typeKey('2');
    EXPECT_EQ(cellAt(4, 6), left);
    EXPECT_EQ(cellAt(4, 7), '2');
    EXPECT_EQ(countLetters("2"), 1);

    G.QuestItem = "Door Opened";
    t.typeKey('2');
    EXPECT_EQ(cellAt(4, 7), '2') << "the follower has stopped";
    EXPECT_EQ(countLetters("2"), 1);
}

// The screen's figure variables outlast an unload. On the next visit they name a follower
// that no longer stands there: the follower is found on the map again, and the old cell is
// left alone.
TEST_F(FiguresTest, AFollowerOfAnEarlierVisitIsNotTakenForThisOne) {
    TownScreen& t = quietTown("Palleth");
    ASSERT_EQ(cellAt(3, 7), '2');
    G.Char_Y = 3;
    G.Char_X = 6;
    G.QuestItem = "Bring to Door";
    t.typeKey('4'); // the fighter follows to (4, 7)
    ASSERT_EQ(t.I_Y, 4);
    ASSERT_EQ(t.I_X, 7);
    t.unload();
    G.QuestItem = "";

    quietTown("Palleth");
    EXPECT_EQ(t.I_Y, 4);
    EXPECT_EQ(t.I_X, 7);
    const char belowTheFighter = cellAt(4, 7);
    G.Char_Y = 3;
    G.Char_X = 6;
    G.QuestItem = "Bring to Door"; // typed on the developer screen
    t.typeKey('4');
    EXPECT_EQ(cellAt(3, 7), 'A');
    EXPECT_EQ(cellAt(4, 7), '2');
    EXPECT_EQ(t.I_Previous, std::string(1, belowTheFighter));
    EXPECT_EQ(countLetters("2"), 1);
}

TEST_F(FiguresTest, OgrinEscortWorkedExample) {
    TownScreen& t = quietTown("Ogrin");
    G.QuestItem = "Got Villager2";
    t.I_X = 42;
    t.I_Y = 31;
    t.I_Previous = "C";
    setCell(32, 42, 'A');
    setCell(32, 41, 'B');
    G.Char_Y = 31;
    G.Char_X = 41;
    t.typeKey('4');
    EXPECT_EQ(cellAt(31, 42), 'C');
    EXPECT_EQ(t.I_Previous, "A");
    EXPECT_EQ(cellAt(32, 42), '2');
    EXPECT_EQ(t.I_Y, 32);
    EXPECT_EQ(t.I_X, 42);
    EXPECT_EQ(G.Char_Y + 1, 32);
    EXPECT_EQ(G.Char_X + 1, 41);

    // Against a wall nothing moves.
    const auto map = G.Map;
    setCell(32, 40, 'W');
    const auto walled = G.Map;
    t.typeKey('4');
    EXPECT_EQ(G.Map, walled);
    (void)map;
}

TEST_F(FiguresTest, OgrinVillagerFourKeepsFollowingAcrossStages) {
    TownScreen& t = quietTown("Ogrin");
    G.QuestItem = "See Apothecary";
    t.I_X = 21;
    t.I_Y = 5;
    t.I_Previous = "R";
    G.Char_Y = 5;
    G.Char_X = 20; // on (6, 21), below villager 4
    for (const char* stage : {"See Apothecary", "Flowers", "See Mystery Man"}) {
        G.QuestItem = stage;
        t.typeKey('2');
        EXPECT_EQ(countLetters("4"), 1) << stage;
        EXPECT_EQ(cellAt(G.Char_Y, G.Char_X + 1), '4') << stage;
    }
    EXPECT_EQ(cellAt(5, 21), 'R');
}

TEST_F(FiguresTest, WalkingThroughTheFollowerSwapsThePair) {
    TownScreen& t = quietTown("Ogrin");
    G.QuestItem = "Got Weightlifter";
    t.I_X = 7;
    t.I_Y = 26;
    t.I_Previous = "C";
    setCell(26, 7, 'C');
    G.Char_Y = 26;
    G.Char_X = 6; // on (27, 7), a shrub
    const char shrub = cellAt(27, 7);
    t.typeKey('2');
    EXPECT_EQ(cellAt(27, 7), '6');
    G.WalkThroughWalls = true;
    const char under = cellAt(28, 7);
    t.typeKey('8'); // onto the weightlifter
    EXPECT_EQ(cellAt(27, 7), shrub);
    EXPECT_EQ(t.I_Previous, std::string(1, under));
    EXPECT_EQ(cellAt(28, 7), '6');
    EXPECT_EQ(countLetters("6"), 1);
}

// In the town hall the old villager stands at (5, 21) until his own escort: (5, 22) and
// (4, 21) then have one way out each, and the follower of another escort takes it on the
// step in. A step onto the follower swaps the two, without walking through walls.
TEST_F(FiguresTest, StepOntoTheFollowerSwapsThePairAtTheHallsDeadEnds) {
    struct Case {
        const char* stage;
        char follower;
        int startRow, startColumn; // the character's cell before the step in
        const char* stepIn;
        const char* stepOut;
        int deadEndRow, deadEndColumn;
    };
    const Case cases[] = {
        {"Got Weightlifter", '6', 6, 22, "8", "2", 5, 22},
        {"Got Villager2", '2', 4, 20, "6", "4", 4, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        TownScreen& t = quietTown("Ogrin");
        ASSERT_EQ(cellAt(5, 21), '4');
        G.QuestItem = c.stage;
        G.Char_Y = c.startRow - 1;
        G.Char_X = c.startColumn - 2; // one cell to the left, so the follower comes along
        t.I_Y = c.startRow;
        t.I_X = c.startColumn - 2;
        t.I_Previous = "R";
        setCell(t.I_Y, t.I_X, c.follower);
        t.typeKey('6');
        t.typeKey(c.stepIn[0]);
        ASSERT_EQ(G.Char_Y + 1, c.deadEndRow);
        ASSERT_EQ(G.Char_X + 1, c.deadEndColumn);
        ASSERT_EQ(cellAt(c.startRow, c.startColumn), c.follower) << "the way out is taken";

        t.typeKey(c.stepOut[0]);
        EXPECT_EQ(G.Char_Y + 1, c.startRow);
        EXPECT_EQ(G.Char_X + 1, c.startColumn);
        EXPECT_EQ(cellAt(c.deadEndRow, c.deadEndColumn), c.follower);
        EXPECT_EQ(t.I_Y, c.deadEndRow);
        EXPECT_EQ(t.I_X, c.deadEndColumn);
        EXPECT_EQ(t.I_Previous, "R");
        EXPECT_EQ(countLetters(std::string(1, c.follower), 3, 8), 1);
        EXPECT_EQ(cellAt(5, 21), '4') << "the old villager stays home";

        // Without an escort a person blocks the way as before.
        G.QuestItem = "Help Villager3";
        t.typeKey(c.stepIn[0]);
        EXPECT_EQ(G.Char_Y + 1, c.startRow);
        EXPECT_EQ(G.Char_X + 1, c.startColumn);
        t.unload();
    }
}

// Walking through walls past a row's end, the character leaves no cell behind: the follower
// waits on the map and catches up once the character is back.
TEST_F(FiguresTest, FollowerNeverLeavesTheMap) {
    TownScreen& t = quietTown("Ogrin");
    G.QuestItem = "Got Villager2";
    G.WalkThroughWalls = true;
    G.Char_Y = 9;
    G.Char_X = 44; // on (10, 45), in the border
    t.I_Y = 10;
    t.I_X = 44;
    t.I_Previous = "C";
    setCell(10, 44, '2');
    t.typeKey('6'); // onto (10, 46), the row's last letter
    t.typeKey('6'); // past the row's end
    ASSERT_EQ(G.Char_X + 1, 47);
    EXPECT_EQ(cellAt(10, 46), '2');
    t.typeKey('6');
    EXPECT_EQ(cellAt(10, 46), '2') << "the follower waits on the map";
    EXPECT_EQ(t.I_X, 46);
    EXPECT_EQ(countLetters("2", 0, 35), 2); // the follower and the villager of the fresh map
    for (char k : std::string("444"))
        t.typeKey(k); // back over the follower's cell
    EXPECT_EQ(G.Char_X + 1, 45);
    EXPECT_EQ(cellAt(10, 46), '2');
    t.typeKey('4');
    EXPECT_EQ(cellAt(10, 44), 'C') << "what the follower covered first is back";
    EXPECT_EQ(cellAt(10, 45), '2');
    EXPECT_EQ(cellAt(10, 46), 'Z');
    EXPECT_EQ(countLetters("2", 0, 35), 2);
}

// A game saved during an escort holds no follower place: the follower is found by its letter
// on the map and goes on from there, leaving ground where it stood.
TEST_F(FiguresTest, ContinuedEscortRecoversTheFollowerFromTheMap) {
    for (int r = 0; r <= 35; ++r)
        G.Map[r] = pallethData().rows[r];
    setCell(3, 7, 'D');
    setCell(5, 10, '2'); // where the follower stood when the game was saved
    G.Char_Y = 4;
    G.Char_X = 10; // on (5, 11)
    G.QuestItem = "Bring to Door";
    TownScreen& t = continueIn("Palleth");
    EXPECT_EQ(t.I_Y, 5);
    EXPECT_EQ(t.I_X, 10);
    EXPECT_EQ(t.I_Previous, "A");
    const char under = cellAt(5, 11);
    t.typeKey('6');
    EXPECT_EQ(cellAt(5, 10), 'A');
    EXPECT_EQ(cellAt(5, 11), '2');
    EXPECT_EQ(t.I_Previous, std::string(1, under));
    EXPECT_EQ(countLetters("2"), 1);

    // With no follower on the map (the weightlifter talked to, the game saved before a
    // step), the follower starts behind the character and nothing else is written.
    t.unload();
    for (int r = 0; r <= 35; ++r)
        G.Map[r] = ogrinData().rows[r];
    setCell(26, 7, 'C');
    G.Char_Y = 26;
    G.Char_X = 6;
    G.QuestItem = "Got Weightlifter";
    TownScreen& o = continueIn("Ogrin");
    EXPECT_EQ(o.I_Previous, "");
    clearMonsters();
    const auto before = G.Map;
    o.typeKey('2');
    int differ = 0;
    for (int r = 0; r < kMapRows; ++r)
        for (std::size_t c = 0; c < before[r].size(); ++c)
            differ += G.Map[r][c] != before[r][c];
    EXPECT_EQ(differ, 1);
    EXPECT_EQ(cellAt(27, 7), '6');
}

TEST_F(FiguresTest, ContinuedGameLeavesAWalkingGateGuardWhereItStands) {
    for (int r = 0; r <= 35; ++r)
        G.Map[r] = tyroliaData().rows[r];
    setCell(21, 22, 'A');
    setCell(19, 22, '$');
    G.QuestItem = "Talk King";
    TownScreen& t = continueIn("Tyrolia");
    const auto map = G.Map;
    platform::advance(3000);
    EXPECT_EQ(G.Map, map);
    EXPECT_FALSE(t.tmrmover->on());
}

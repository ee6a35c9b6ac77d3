// Map fights: a new Knight walks into a town, meets a monster on the road, beats it and
// comes back to the town as he left it.
#include "journey_fixture.h"

#include "core/status.h"

#include "platform/screens.h"

TEST_F(JourneyTest, ANewKnightMeetsAMonsterInDalmuthBeatsItAndGoesBackToTheTown) {
    beginKnightGame();
    EXPECT_TRUE(onView("Townselection"));
    EXPECT_FALSE(isLoaded("Introduction"));
    EXPECT_TRUE(isLoaded("Status"));
    EXPECT_FALSE(onView("Status"));
    EXPECT_TRUE(isLoaded("Music"));
    EXPECT_FALSE(onView("Music"));
    EXPECT_EQ(G.CharType, "Knight");
    EXPECT_EQ(G.HP, 600);
    EXPECT_EQ(G.Money, 10000);

    TownScreen& dalmuth = travelTo("Dalmuth");
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_FALSE(isLoaded("Townselection"));
    EXPECT_EQ(G.Location, "Dalmuth");
    EXPECT_EQ(G.Char_X, 3);
    EXPECT_EQ(G.Char_Y, 2);
    std::string firstPiece = lastTownPiece();
    EXPECT_TRUE(isPieceOf(firstPiece, 1, 3)) << firstPiece;
    EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play"}));

    // The road east along row 3, and a wolf waiting at its fifth cell.
    clearMonsters(2, 5, 1, 14);
    placeMonster(dalmuth, 3, 9, 'c');
    dalmuth.say("The farmer says, 'Mind the wolves on the road.'");
    const std::string logBefore = dalmuth.TxtText.text();
    const auto rowsBefore = mapRows();

    boxes().ok("Enemy encountered!");
    walk(dalmuth, "6666");
    EXPECT_EQ(G.Char_X, 7) << "the fourth step is the one that meets the wolf";
    EXPECT_EQ(G.EnemyName, "Wolf");
    EXPECT_EQ(G.EncounterY, 3);
    EXPECT_EQ(G.EncounterX, 9);
    EXPECT_TRUE(onView("Battle"));
    EXPECT_TRUE(dalmuth.loaded());
    EXPECT_FALSE(dalmuth.visible());
    EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close"}));
    EXPECT_TRUE(battle().tmrbattle.on());

    // The set-up runs right after the step's handler.
    settle();
    EXPECT_FALSE(battle().tmrbattle.on());
    EXPECT_EQ(battleMusicCommands(), (std::vector<std::string>{"Open", "Play"}));
    EXPECT_GT(G.EnemyLife, 0);
    EXPECT_TRUE(battle().cmdslash.enabled());
    EXPECT_FALSE(battle().cmdgotown.enabled());

    slashUntilTheFightEnds();
    EXPECT_LE(G.EnemyLife, 0);
    EXPECT_GT(G.HP, 0);
    EXPECT_EQ(G.EnemiesKilled, 1);
    EXPECT_GT(G.Experience, 0);
    EXPECT_GT(G.Money, 10000);
    EXPECT_EQ(G.EnemyName, "");
    EXPECT_EQ(cellAt(3, 9), 'A') << "the beaten wolf's cell is ground again";
    EXPECT_EQ(battleMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close"}));
    EXPECT_TRUE(battle().cmdgotown.enabled());

    ASSERT_TRUE(battle().cmdgotown.click());
    EXPECT_FALSE(isLoaded("Battle"));
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_FALSE(onView("Status"));
    EXPECT_EQ(G.FreeBattle, "Off");
    EXPECT_EQ(dalmuth.TxtText.text(), logBefore);
    auto rowsExpected = rowsBefore;
    rowsExpected[3][8] = 'A';
    EXPECT_EQ(mapRows(), rowsExpected);
    EXPECT_EQ(G.Char_X, 7);
    EXPECT_EQ(G.Char_Y, 2);

    platform::advance(25);
    EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close", "Open", "Play"}));
    EXPECT_TRUE(isPieceOf(lastTownPiece(), 1, 3)) << lastTownPiece();
    EXPECT_EQ(sound().playingFile, lastTownPiece());

    // The road goes on where the wolf stood, and no fight is left over.
    walk(dalmuth, "6");
    EXPECT_EQ(G.Char_X, 8);
    EXPECT_FALSE(isLoaded("Battle"));
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Supreme Knight Character Selected. Your sword is Gladonthard.",
                                        "Your name is Aster. If you are displeased, begin your journey anew.",
                                        "Enemy encountered!"}));
}

// Every town meets the battle alike: a wolf met on the first step from the start cell is
// beaten, its cell cleared, and "Go back" brings back the town with a piece of its own.
TEST_F(JourneyTest, InEveryTownAMonsterMetOnTheFirstStepIsBeatenAndGoBackReturnsThere) {
    struct Town {
        const char* name;
        int firstPiece;
        int pieces;
    };
    const Town towns[] = {{"Dalmuth", 1, 3},  {"Osgaloth", 4, 3}, {"Peromatica", 7, 3}, {"Palleth", 10, 4},
                          {"Tyrolia", 14, 4}, {"Ogrin", 18, 4},   {"SCircle", 22, 3}};
    struct Step {
        char key;
        int rows;
        int columns;
    };
    const Step steps[] = {{'6', 0, 1}, {'2', 1, 0}, {'4', 0, -1}, {'8', -1, 0}};
    for (const Town& t : towns) {
        SCOPED_TRACE(startCase(t.name));
        beginKnightGame();
        TownScreen& town = travelTo(t.name);
        clearMonsters(0, 50, 1, 200);
        const int row = G.Char_Y + 1, column = G.Char_X + 1;
        // The first step the town allows from its start cell, and a wolf one cell beyond it.
        const Step* step = nullptr;
        for (const Step& s : steps) {
            char target = cellAt(row + s.rows, column + s.columns);
            if (target && town.data().passable.find(target) != std::string::npos &&
                cellAt(row + 2 * s.rows, column + 2 * s.columns)) {
                step = &s;
                break;
            }
        }
        ASSERT_NE(step, nullptr) << "no step from the start cell";
        const int wolfRow = row + 2 * step->rows, wolfColumn = column + 2 * step->columns;
        placeMonster(town, wolfRow, wolfColumn, 'c');
        auto rowsAfter = mapRows();
        rowsAfter[wolfRow][wolfColumn - 1] = 'A';

        boxes().ok("Enemy encountered!");
        town.typeKey(step->key, true);
        ASSERT_TRUE(onView("Battle"));
        EXPECT_FALSE(town.visible());
        settle();
        slashUntilTheFightEnds();
        ASSERT_TRUE(battle().cmdgotown.click());
        EXPECT_TRUE(town.visible());
        EXPECT_EQ(mapRows(), rowsAfter);
        platform::advance(25);
        EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close", "Open", "Play"}));
        EXPECT_TRUE(isPieceOf(lastTownPiece(), t.firstPiece, t.pieces)) << lastTownPiece();
        platform::advance(10000); // the town's own timers run on
        EXPECT_TRUE(town.visible());
        EXPECT_FALSE(isLoaded("Battle"));
    }
}

// The experience of one fight becomes a level at the next fight's set-up; meanwhile the
// status sheet shows the experience still to gain below zero.
TEST_F(JourneyTest, ExperienceWonOnTheMapBecomesALevelAtTheNextFight) {
    beginKnightGame();
    TownScreen& dalmuth = travelTo("Dalmuth");
    auto& status = platform::screenAs<Status>("Status");
    clearMonsters(2, 5, 1, 14);
    placeMonster(dalmuth, 3, 6, 'c');
    placeMonster(dalmuth, 4, 8, 'c');
    G.Experience = 90;

    boxes().ok("Enemy encountered!");
    walk(dalmuth, "6");
    settle();
    slashUntilTheFightEnds();
    ASSERT_TRUE(battle().cmdgotown.click());
    ASSERT_GE(G.Experience, 100);
    EXPECT_EQ(G.Level, 1);

    dalmuth.typeKey('p');
    platform::advance(1000);
    EXPECT_EQ(status.lblexperience.caption(),
              "Experience:" + std::to_string(G.Experience) +
                  "  Experience to gain until Levelup: " + std::to_string(100 - G.Experience));
    EXPECT_EQ(status.lbllevel.caption(), "Level:1");
    ASSERT_TRUE(status.cmdreturn.click());

    // East again: the second wolf is below, beside the road.
    boxes().ok("Enemy encountered!");
    walk(dalmuth, "666");
    ASSERT_EQ(G.Char_X, 7);
    boxes().ok("You have gained enough experience and leveled up!").ok("You are now Level 2.");
    settle();
    EXPECT_EQ(G.Level, 2);
    EXPECT_EQ(G.HP, 1200);
    EXPECT_EQ(G.NextLevelExp, 300);
    EXPECT_EQ(battle().lbllevel.caption(), "Level:2");
    slashUntilTheFightEnds();
    ASSERT_TRUE(battle().cmdgotown.click());
    EXPECT_EQ(cellAt(4, 8), 'A');
    dalmuth.typeKey('p');
    platform::advance(1000);
    EXPECT_EQ(status.lbllevel.caption(), "Level:2");
}

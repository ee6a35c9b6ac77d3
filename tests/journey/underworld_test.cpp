// The ways into the Underworld that the other journeys do not take: an instant death on the
// map, and the developer's menu item during a walk in a town. Each visit ends back in the
// town of Location.
#include "journey_fixture.h"

#include "platform/random.h"
#include "platform/screens.h"

TEST_F(JourneyTest, AnInstantDeathOnTheMapLeadsThroughTheVisitBackToTheTown) {
    beginKnightGame();
    TownScreen& dalmuth = travelTo("Dalmuth");
    clearMonsters(2, 5, 1, 14);
    placeMonster(dalmuth, 3, 6, 'j'); // a Reaper beside the road
    const auto rowsBefore = mapRows();
    boxes().ok("Enemy encountered!");
    walk(dalmuth, "6");
    settle();
    ASSERT_EQ(G.EnemyName, "Reaper");
    ASSERT_TRUE(battle().cmdslash.click());
    platform::scriptRandom({0.0, 0.955}); // the Reaper's answer: the touch of death
    settle();

    EXPECT_FALSE(isLoaded("Battle"));
    EXPECT_TRUE(onView("Underworld"));
    EXPECT_FALSE(dalmuth.visible());
    EXPECT_EQ(G.HP, 0);
    EXPECT_EQ(G.DeathFairies, 3) << "no Death Fairy is offered";
    EXPECT_EQ(G.EncounterX, -1);
    EXPECT_TRUE(underworld().cmdbegin.visible()) << "the visit starts at the gates";

    walkOutOfTheUnderworld();
    EXPECT_FALSE(isLoaded("Underworld"));
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_EQ(G.HP, 150);
    EXPECT_EQ(mapRows(), rowsBefore) << "the Reaper keeps its cell";
    platform::advance(25);
    EXPECT_TRUE(isPieceOf(lastTownPiece(), 1, 3)) << lastTownPiece();
}

// The developer screen's "Underworld" opens the visit by name beside whatever is in front.
TEST_F(JourneyTest, OpenedByNameDuringAWalkTheUnderworldStandsBesideTheTown) {
    beginKnightGame();
    TownScreen& palleth = travelTo("Palleth");
    walk(palleth, "2");
    const int x = G.Char_X, y = G.Char_Y;
    G.Level = 3;
    platform::findScreen("Underworld")->show();
    EXPECT_TRUE(onView("Underworld"));
    EXPECT_TRUE(palleth.visible());
    EXPECT_EQ(G.FreeBattle, "Off");

    walkOutOfTheUnderworld();
    EXPECT_FALSE(isLoaded("Underworld"));
    EXPECT_TRUE(palleth.visible());
    EXPECT_EQ(G.HP, 450) << "a quarter of a third-level Knight's 1800";
    EXPECT_EQ(G.Char_X, x);
    EXPECT_EQ(G.Char_Y, y);
    platform::advance(25);
    const auto commands = townMusicCommands();
    EXPECT_EQ(commands.back(), "Play") << "the town's music starts anew";
    EXPECT_TRUE(isPieceOf(lastTownPiece(), 10, 4)) << lastTownPiece();
}

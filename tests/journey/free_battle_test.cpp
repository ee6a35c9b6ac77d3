// Free battles from the town selection's "Gain Exp": a fight picked from the enemy menus,
// won, and the way back to a fresh town selection.
#include "journey_fixture.h"

#include "underworld/narration.h"

#include "core/townselection.h"

#include "platform/random.h"
#include "platform/screens.h"

TEST_F(JourneyTest, AFreeBattleFromTheTownSelectionIsWonAndGoBackReturnsToAFreshTownSelection) {
    beginKnightGame();
    auto& towns = platform::screenAs<Townselection>("Townselection");
    G.QuestItem = "Apple"; // left over from a town visited before
    ASSERT_TRUE(towns.mnugexp.click());
    EXPECT_FALSE(isLoaded("Townselection"));
    EXPECT_TRUE(onView("Battle"));
    EXPECT_EQ(G.FreeBattle, "On");
    EXPECT_EQ(G.Location, "Townselection");
    EXPECT_TRUE(battle().mnuenemies.enabled());
    EXPECT_TRUE(battle().cmdgotown.enabled());
    settle();
    EXPECT_EQ(battleMusicCommands(), std::vector<std::string>{}) << "no fight starts by itself";

    platform::scriptRandom({0.05}); // the menu's draw: a wolf
    boxes().ok("You find a Wolf");
    ASSERT_TRUE(battle().mnuweak.click());
    EXPECT_EQ(G.EnemyName, "Wolf");
    EXPECT_FALSE(battle().mnuenemies.enabled());
    EXPECT_FALSE(battle().cmdgotown.enabled());
    settle();
    EXPECT_EQ(battleMusicCommands(), (std::vector<std::string>{"Open", "Play"}));
    EXPECT_TRUE(battle().cmdslash.enabled());

    slashUntilTheFightEnds();
    EXPECT_LE(G.EnemyLife, 0);
    EXPECT_EQ(G.EnemiesKilled, 1);
    EXPECT_GT(G.Experience, 0);
    EXPECT_TRUE(battle().mnuenemies.enabled());
    EXPECT_TRUE(battle().cmdgotown.enabled());
    EXPECT_EQ(battleMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close"}));

    ASSERT_TRUE(battle().cmdgotown.click());
    EXPECT_FALSE(isLoaded("Battle"));
    EXPECT_TRUE(onView("Townselection"));
    EXPECT_EQ(G.Location, "Townselection");
    EXPECT_EQ(G.QuestItem, "") << "the town selection was loaded afresh";
    EXPECT_EQ(G.FreeBattle, "Off");
    platform::advance(1000);
    EXPECT_EQ(townMusicCommands(), std::vector<std::string>{}) << "the town selection has no music";
    EXPECT_FALSE(platform::screen("Music").timer("tmrplay").on());

    // The next journey from here goes into a town as usual.
    TownScreen& palleth = travelTo("Palleth");
    EXPECT_TRUE(palleth.visible());
    EXPECT_FALSE(isLoaded("Townselection"));
    EXPECT_TRUE(isPieceOf(lastTownPiece(), 10, 4)) << lastTownPiece();
}

// A Reaper is one of the dark enemies: his win sends the character straight to the
// Underworld, and the way back leads to a fresh town selection, without music.
TEST_F(JourneyTest, AFreeBattleLostToADarkEnemyGoesThroughTheUnderworldBackToTheTownSelection) {
    beginKnightGame();
    auto& towns = platform::screenAs<Townselection>("Townselection");
    ASSERT_TRUE(towns.mnugexp.click());
    platform::scriptRandom({0.05}); // the menu's draw: a Reaper
    boxes().ok("You find a Reaper");
    ASSERT_TRUE(battle().mnudeadly.click());
    settle();
    ASSERT_EQ(G.EnemyName, "Reaper");
    slashUntilTheFightEnds();
    EXPECT_LT(G.HP, 1);
    EXPECT_FALSE(isLoaded("Battle"));
    EXPECT_TRUE(onView("Underworld"));
    EXPECT_EQ(G.EnemyName, "");
    EXPECT_EQ(battleMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close"}));

    G.QuestItem = "Hay";
    walkOutOfTheUnderworld();
    EXPECT_FALSE(isLoaded("Underworld"));
    EXPECT_TRUE(onView("Townselection"));
    EXPECT_EQ(G.Location, "Townselection");
    EXPECT_EQ(G.QuestItem, "");
    EXPECT_EQ(G.FreeBattle, "Off");
    EXPECT_EQ(G.HP, 150);
    platform::advance(1000);
    EXPECT_EQ(townMusicCommands(), std::vector<std::string>{});
    EXPECT_EQ(messages().back(), narration::GreatWind) << "nothing more is said after the way out";
}

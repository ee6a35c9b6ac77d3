// The status sheet opened from a town and from a battle, with the play clock running all
// the while.
#include "journey_fixture.h"

#include "core/shared_procedures.h"
#include "core/status.h"
#include "core/townselection.h"

#include "platform/random.h"
#include "platform/screens.h"

namespace {

std::int64_t clockSeconds() {
    return (static_cast<std::int64_t>(G.Hours) * 60 + G.Minutes) * 60 + G.Seconds;
}

} // namespace

TEST_F(JourneyTest, TheStatusSheetFromATownAndBackWithThePlayClockRunningWhileItIsHidden) {
    beginKnightGame();
    TownScreen& dalmuth = travelTo("Dalmuth");
    auto& status = platform::screenAs<Status>("Status");
    clearMonsters(2, 5, 1, 14);
    walk(dalmuth, "6");
    dalmuth.say("The farmer nods.");
    const auto rowsBefore = mapRows();
    const std::string logBefore = dalmuth.TxtText.text();

    dalmuth.typeKey('p');
    EXPECT_TRUE(status.visible());
    EXPECT_FALSE(dalmuth.visible());
    EXPECT_TRUE(dalmuth.loaded());
    const std::int64_t opened = clockSeconds();
    // The town's piece ends while the sheet is in front: another of the town's follows.
    ASSERT_TRUE(sound().finishPiece());
    platform::advance(1000);
    EXPECT_EQ(clockSeconds(), opened + 1);
    // (the device lets the finished piece go before it opens the next)
    EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close", "Open", "Play"}));
    EXPECT_TRUE(isPieceOf(lastTownPiece(), 1, 3)) << lastTownPiece();
    EXPECT_EQ(status.lbltime.caption(), "Time Elapsed: " + std::to_string(G.Hours) + " hours, " +
                                            std::to_string(G.Minutes) + " minutes, " +
                                            std::to_string(G.Seconds) + " seconds");
    EXPECT_EQ(status.lblhp.caption(), "HP:600");
    EXPECT_EQ(status.lblname.caption(), "Name:Aster");
    EXPECT_TRUE(status.cmdreturn.enabled());
    EXPECT_FALSE(status.cmdrbattle.visible());

    ASSERT_TRUE(status.cmdreturn.click());
    EXPECT_FALSE(status.visible());
    EXPECT_TRUE(status.loaded());
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_EQ(mapRows(), rowsBefore);
    EXPECT_EQ(dalmuth.TxtText.text(), logBefore);
    EXPECT_EQ(G.Char_X, 4);

    // Hidden, the sheet keeps the time: two minutes and five seconds in the town.
    const std::int64_t back = clockSeconds();
    platform::advance(125000);
    EXPECT_EQ(clockSeconds(), back + 125);
    EXPECT_LT(G.Seconds, 60);
    EXPECT_LT(G.Minutes, 60);
    // The sheet left the town's music alone.
    EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close", "Open", "Play"}));
}

TEST_F(JourneyTest, TheStatusWindowFromABattleAndReturnToBattleGoOnWithTheSameFight) {
    beginKnightGame();
    TownScreen& dalmuth = travelTo("Dalmuth");
    auto& status = platform::screenAs<Status>("Status");
    clearMonsters(2, 5, 1, 14);
    placeMonster(dalmuth, 3, 6, 'c');
    boxes().ok("Enemy encountered!");
    walk(dalmuth, "6");
    settle();
    ASSERT_TRUE(battle().cmdslash.click());
    settle();
    ASSERT_GT(G.EnemyLife, 0) << "the wolf stands after one blow";
    const std::int32_t enemyLife = G.EnemyLife;
    const std::int32_t hp = G.HP;
    const std::string battleLog = battle().txtmain.text();

    ASSERT_TRUE(battle().mnustats.click());
    EXPECT_TRUE(status.visible());
    EXPECT_TRUE(status.cmdrbattle.visible());
    EXPECT_TRUE(battle().loaded());
    EXPECT_FALSE(battle().visible());
    EXPECT_FALSE(dalmuth.visible());
    // "Return to Game" cannot lead into the town past the waiting fight.
    EXPECT_FALSE(status.cmdreturn.click());
    const std::int64_t opened = clockSeconds();
    platform::advance(3000);
    EXPECT_EQ(clockSeconds(), opened + 3);
    EXPECT_FALSE(status.cmdreturn.visible());
    EXPECT_EQ(status.lblhp.caption(), "HP:" + std::to_string(hp));
    EXPECT_FALSE(dalmuth.visible());

    ASSERT_TRUE(status.cmdrbattle.click());
    EXPECT_FALSE(status.visible());
    EXPECT_FALSE(status.cmdrbattle.visible());
    EXPECT_TRUE(battle().visible());
    EXPECT_FALSE(dalmuth.visible());
    EXPECT_EQ(G.EnemyLife, enemyLife);
    EXPECT_EQ(G.HP, hp);
    EXPECT_EQ(G.EnemyName, "Wolf");
    EXPECT_EQ(battle().txtmain.text(), battleLog);
    EXPECT_TRUE(battle().cmdslash.enabled());
    EXPECT_EQ(battleMusicCommands(), (std::vector<std::string>{"Open", "Play"}))
        << "the fight's music plays on";

    slashUntilTheFightEnds();
    EXPECT_EQ(cellAt(3, 6), 'A');
    ASSERT_TRUE(battle().cmdgotown.click());
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_FALSE(status.visible());
    // Back in the town, the sheet offers the way back to the game again.
    dalmuth.typeKey('p');
    platform::advance(1000);
    EXPECT_TRUE(status.cmdreturn.visible());
    EXPECT_TRUE(status.cmdreturn.enabled());
    ASSERT_TRUE(status.cmdreturn.click());
    EXPECT_TRUE(dalmuth.visible());
}

// The save screen's "Go back to Game" leaves the sheet on view beside the town. A fight met
// then must not be fled through the sheet's "Return to Game".
TEST_F(JourneyTest, TheStatusSheetLeftBesideTheTownIsNoWayOutOfAFight) {
    beginKnightGame();
    TownScreen& dalmuth = travelTo("Dalmuth");
    auto& status = platform::screenAs<Status>("Status");
    clearMonsters(2, 5, 1, 14);
    boxes().no().yes("Would you like to save your game?");
    platform::dispatch([] { Visit_Inn(); });
    ASSERT_TRUE(platform::screen("Quit").button("cmdgoback").click());
    ASSERT_TRUE(status.visible());
    ASSERT_TRUE(dalmuth.visible());

    placeMonster(dalmuth, 3, 6, 'c');
    boxes().ok("Enemy encountered!");
    walk(dalmuth, "6");
    settle();
    ASSERT_TRUE(onView("Battle"));
    ASSERT_FALSE(dalmuth.visible());
    platform::advance(1000);
    status.cmdreturn.click();
    EXPECT_FALSE(dalmuth.visible()) << "the town came back in the middle of the fight";
    EXPECT_TRUE(onView("Battle"));
    EXPECT_FALSE(status.cmdreturn.enabled());

    slashUntilTheFightEnds();
    ASSERT_TRUE(battle().cmdgotown.click());
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_EQ(cellAt(3, 6), 'A');
    platform::advance(1000);
    EXPECT_TRUE(status.cmdreturn.enabled()) << "with the fight over, the sheet leads back to the game again";
}

// Lost with the sheet beside the fight, the character goes to the Underworld, and the sheet
// does not lead around it back into the town.
TEST_F(JourneyTest, TheStatusSheetLeftBesideTheTownIsNoWayOutOfTheUnderworld) {
    beginKnightGame();
    TownScreen& dalmuth = travelTo("Dalmuth");
    auto& status = platform::screenAs<Status>("Status");
    clearMonsters(2, 5, 1, 14);
    boxes().no().yes("Would you like to save your game?");
    platform::dispatch([] { Visit_Inn(); });
    ASSERT_TRUE(platform::screen("Quit").button("cmdgoback").click());
    ASSERT_TRUE(status.visible());

    placeMonster(dalmuth, 3, 6, 'k'); // a dragon: the Knight falls at its first blow
    boxes().ok("Enemy encountered!");
    walk(dalmuth, "6");
    settle();
    slashUntilTheFightEnds();
    ASSERT_LT(G.HP, 1);
    ASSERT_TRUE(battle().mnuuworld.click());
    ASSERT_TRUE(onView("Underworld"));
    ASSERT_TRUE(status.visible());

    platform::advance(1000);
    status.cmdreturn.click();
    EXPECT_FALSE(dalmuth.visible()) << "the town came back past the Underworld";
    EXPECT_FALSE(status.cmdreturn.enabled());
    EXPECT_LT(G.HP, 1);

    walkOutOfTheUnderworld();
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_EQ(G.HP, 150);
    platform::advance(1000);
    EXPECT_TRUE(status.cmdreturn.enabled());
}

// The sheet opened between a blow and the enemy's answer: that answer (a dark enemy's win)
// ends the fight while the sheet is in front. The sheet then offers no way back to it.
TEST_F(JourneyTest, AFightThatEndsBehindTheStatusSheetLeavesNoWayBackToIt) {
    beginKnightGame();
    auto& status = platform::screenAs<Status>("Status");
    ASSERT_TRUE(platform::screenAs<Townselection>("Townselection").mnugexp.click());
    platform::scriptRandom({0.05}); // the menu's draw: a Reaper
    boxes().ok("You find a Reaper");
    ASSERT_TRUE(battle().mnudeadly.click());
    settle();
    G.HP = 1;
    ASSERT_TRUE(battle().cmdslash.click()); // the Reaper answers a millisecond later
    ASSERT_TRUE(battle().mnustats.click());
    ASSERT_TRUE(status.cmdrbattle.visible());
    settle();
    ASSERT_FALSE(isLoaded("Battle")) << "the Reaper's win ended the fight";

    EXPECT_FALSE(status.cmdrbattle.visible());
    EXPECT_FALSE(status.cmdrbattle.click());
    EXPECT_FALSE(isLoaded("Battle")) << "no new fight against no enemy";
    EXPECT_EQ(G.EnemyName, "");
}

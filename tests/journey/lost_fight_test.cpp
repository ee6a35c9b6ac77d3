// Lost fights on the map: a Death Fairy brings the character back to the town he fought
// from; without one, the Underworld is the way back.
#include "journey_fixture.h"

#include "platform/screens.h"

namespace {

class LostFightTest : public JourneyTest {
  protected:
    // A Knight in Dalmuth, one step west of a dragon on the road: the step east meets it,
    // and its first blow is more than a first-level Knight can take.
    TownScreen& meetTheDragon() {
        beginKnightGame();
        TownScreen& dalmuth = travelTo("Dalmuth");
        clearMonsters(2, 5, 1, 14);
        placeMonster(dalmuth, 3, 6, 'k');
        dalmuth.say("The boy says, 'A dragon sleeps by the road.'");
        return dalmuth;
    }

    void loseTheFight(TownScreen& dalmuth) {
        boxes().ok("Enemy encountered!");
        walk(dalmuth, "6");
        ASSERT_EQ(G.EnemyName, "Dragon");
        settle();
        slashUntilTheFightEnds();
        ASSERT_LT(G.HP, 1);
        EXPECT_TRUE(battle().mnudfairy.enabled());
        EXPECT_TRUE(battle().mnuuworld.enabled());
        EXPECT_FALSE(battle().cmdgotown.enabled());
        EXPECT_EQ(battle().lbllife.caption(), "Life:0");
        EXPECT_EQ(battleMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close"}));
    }
};

} // namespace

TEST_F(LostFightTest, ADeathFairyBringsTheKnightBackToTheTownWithTheDragonStillThere) {
    TownScreen& dalmuth = meetTheDragon();
    const std::string logBefore = dalmuth.TxtText.text();
    const auto rowsBefore = mapRows();
    loseTheFight(dalmuth);

    ASSERT_TRUE(battle().mnudfairy.click());
    EXPECT_EQ(G.HP, 600);
    EXPECT_EQ(G.DeathFairies, 2);
    settle();
    EXPECT_EQ(G.EnemyLife, 0);
    EXPECT_FALSE(battle().mnuuworld.enabled());
    EXPECT_TRUE(battle().cmdgotown.enabled());
    // The double knock-out watch finds the character alive.
    platform::advance(2000);
    EXPECT_TRUE(onView("Battle"));

    ASSERT_TRUE(battle().cmdgotown.click());
    EXPECT_FALSE(isLoaded("Battle"));
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_EQ(G.EnemiesKilled, 0);
    EXPECT_EQ(G.Experience, 0);
    EXPECT_EQ(mapRows(), rowsBefore) << "the dragon keeps its cell";
    EXPECT_EQ(dalmuth.TxtText.text(), logBefore);
    platform::advance(25);
    EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close", "Open", "Play"}));
    EXPECT_TRUE(isPieceOf(lastTownPiece(), 1, 3)) << lastTownPiece();

    // Back beside the dragon, the fight starts afresh on a newly loaded battle screen.
    boxes().ok("Enemy encountered!");
    walk(dalmuth, "46");
    EXPECT_EQ(G.EnemyName, "Dragon");
    ASSERT_TRUE(onView("Battle"));
    EXPECT_FALSE(battle().mnudfairy.enabled());
    EXPECT_FALSE(battle().mnuuworld.enabled());
    EXPECT_EQ(battle().lbllife.caption(), "Life:600");
    settle();
    EXPECT_GT(G.EnemyLife, 0);
    EXPECT_TRUE(battle().cmdslash.enabled());
    EXPECT_TRUE(battle().mnulifepotion.enabled());
    EXPECT_EQ(battle().txtmain.text(), G.NL) << "the new fight's log starts empty";
}

TEST_F(LostFightTest, WithoutADeathFairyTheUnderworldLeadsBackToTheTownWithAQuarterOfTheHitPoints) {
    TownScreen& dalmuth = meetTheDragon();
    G.DeathFairies = 0;
    const std::string logBefore = dalmuth.TxtText.text();
    const auto rowsBefore = mapRows();
    loseTheFight(dalmuth);

    boxes().ok("You have no Death Fairies!");
    ASSERT_TRUE(battle().mnudfairy.click());
    EXPECT_FALSE(battle().mnudfairy.enabled());
    EXPECT_LT(G.HP, 1);

    ASSERT_TRUE(battle().mnuuworld.click());
    EXPECT_FALSE(isLoaded("Battle"));
    EXPECT_TRUE(onView("Underworld"));
    EXPECT_TRUE(dalmuth.loaded());
    EXPECT_FALSE(dalmuth.visible());
    platform::advance(2000); // nothing of the battle runs on
    EXPECT_EQ(battleMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close"}));

    walkOutOfTheUnderworld();
    EXPECT_FALSE(isLoaded("Underworld"));
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_EQ(G.HP, 150);
    EXPECT_EQ(G.Location, "Dalmuth");
    EXPECT_EQ(mapRows(), rowsBefore);
    EXPECT_EQ(dalmuth.TxtText.text(), logBefore);
    platform::advance(25);
    EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play", "Close", "Open", "Play"}));
    EXPECT_TRUE(isPieceOf(lastTownPiece(), 1, 3)) << lastTownPiece();

    // The character walks on from where he fell.
    walk(dalmuth, "4");
    EXPECT_EQ(G.Char_X, 3);
    EXPECT_FALSE(isLoaded("Battle"));
}

// The wolf falls to the blow that it answers with the Knight's death: the win is booked,
// and the Knight has died all the same. "Go back" clicked at once does not carry a dead
// character into the town.
TEST_F(LostFightTest, ADeathInTheExchangeThatWonTheFightIsNotLeftBehindByGoingBack) {
    beginKnightGame();
    TownScreen& dalmuth = travelTo("Dalmuth");
    clearMonsters(2, 5, 1, 14);
    placeMonster(dalmuth, 3, 6, 'c');
    G.WeaponPower = 400; // one blow fells any wolf
    G.HP = 5;            // and any bite of his is the end
    boxes().ok("Enemy encountered!");
    walk(dalmuth, "6");
    settle();
    ASSERT_TRUE(battle().cmdslash.click());
    settle();
    ASSERT_LE(G.EnemyLife, 0);
    ASSERT_LT(G.HP, 1);
    EXPECT_EQ(G.EnemiesKilled, 1) << "the win is booked";
    EXPECT_EQ(cellAt(3, 6), 'A');

    boxes().ok("You die.");
    battle().cmdgotown.click();
    EXPECT_TRUE(onView("Battle"));
    EXPECT_FALSE(dalmuth.visible());
    EXPECT_FALSE(battle().cmdgotown.enabled());
    EXPECT_TRUE(battle().mnudfairy.enabled());
    EXPECT_TRUE(battle().mnuuworld.enabled());
    platform::advance(3000);
    EXPECT_EQ(messages().back(), "You die.") << "the watch fires once";

    ASSERT_TRUE(battle().mnudfairy.click());
    settle();
    ASSERT_TRUE(battle().cmdgotown.click());
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_EQ(G.HP, 600);
    EXPECT_EQ(G.DeathFairies, 2);
}

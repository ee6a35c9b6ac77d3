// Potions, the Death Fairy, the Underworld and the double knock-out watch.
#include "battle_fixture.h"

namespace {
const std::string NL = "\r\n";
}

class PotionsTest : public BattleTest {
  protected:
    void fight(const std::string& type, int level, const std::string& enemy = "Orc") {
        makeCharacter(type, level);
        boxes().acceptUnscriptedMessages = true;
        G.EnemyName = enemy;
        platform::seedRandom(9);
        battle().show();
        settle();
        boxes().acceptUnscriptedMessages = false;
        G.EnemyLife = 5000;
    }
    // Loses the fight to the enemy's turn.
    void loseTheFight() {
        G.HP = 1;
        G.EnemyDamageMin = G.EnemyDamageMax = 10000;
        script({0.0, 0.0, 0.0});
        battle().tmreattack.setEnabled(true);
        settle();
        expectDrawsUsed();
        ASSERT_TRUE(battle().mnudfairy.enabled());
    }
};

// A potion refills the character to the full value for its class and level, uses no random draw
// and gives the enemy no turn. The expected figures fit 600 life a level for a Knight and 300 life
// and 450 MP a level for a Wizard: a Knight at 7 gets 4200, a Wizard at 7 gets 2100 and 3150, and
// a Wizard at 3 gets 900 and 1350.
TEST_F(PotionsTest, PotionsFillUpAndCostNoTurn) {
    // The counts imply a starting stock of 5 Life Potions for both classes, plus 3 Magic and 2
    // Refilling Potions for a Wizard and none for a Knight; each case takes one from the kind
    // drunk.
    struct Case {
        const char* type;
        int level;
        const char* item;
        int hp, mp;
        int life, magic, refilling; // potions left
    } cases[] = {
        {"Knight", 7, "mnulifepotion", 4200, 0, 4, 0, 0},
        {"Wizard", 7, "mnulifepotion", 2100, 17, 4, 3, 2},
        {"Wizard", 7, "mnumagicpotion", 11, 3150, 5, 2, 2},
        {"Wizard", 3, "mnurefillingpotion", 900, 1350, 5, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.item));
        fight(c.type, c.level);
        // Low values of 11 and 17 make any refill visible; a Knight has no magic, so its MP is set
        // to 0.
        G.HP = 11;
        G.MP = 17;
        if (std::string(c.type) == "Knight") G.MP = 0;
        std::string log = battle().txtmain.text();
        // One draw is scripted and must still be waiting after the click, which proves the potion
        // took no random number.
        script({0.5});
        ASSERT_TRUE(battle().menu(c.item).click());
        EXPECT_EQ(platform::scriptedRandomLeft(), 1u);
        script({});
        EXPECT_EQ(G.HP, c.hp);
        EXPECT_EQ(G.MP, c.mp);
        EXPECT_EQ(G.LifePotions, c.life);
        EXPECT_EQ(G.MagicPotions, c.magic);
        EXPECT_EQ(G.RefillingPotions, c.refilling);
        // The enemy's reattack timer staying off shows that drinking cost no turn.
        EXPECT_FALSE(battle().tmreattack.on());
        std::string added = battle().txtmain.text().substr(log.size());
        EXPECT_EQ(added.rfind("Pulling the cap off the bottle", 0), 0u);
        // The new text ends with a full stop and two line breaks, which is 1 + 2 + 2 = 5
        // characters.
        EXPECT_EQ(added.substr(added.size() - 5), "." + NL + NL);
        // Only the labels whose value the potion changed are checked.
        if (c.hp != 11) {
            EXPECT_EQ(battle().lbllife.caption(), "Life:" + std::to_string(c.hp));
        }
        if (c.mp != 17 && c.mp != 0) {
            EXPECT_EQ(battle().lblmagic.caption(), "MP:" + std::to_string(c.mp));
        }
    }
}

// An empty or negative stock switches its item off and leaves the character untouched; only the
// Life Potion shows a box. The next fight's set-up switches all three items back on.
TEST_F(PotionsTest, EmptyBottlesSwitchTheirItemOffUntilTheNextFight) {
    fight("Wizard", 5);
    G.LifePotions = 0;
    G.MagicPotions = 0;
    // A count below zero also counts as empty, and it is left at -2 rather than corrected.
    G.RefillingPotions = -2;
    int hp = G.HP;
    boxes().ok("You're out of Life Potions.");
    ASSERT_TRUE(battle().mnulifepotion.click());
    ASSERT_TRUE(battle().mnumagicpotion.click()); // no message
    ASSERT_TRUE(battle().mnurefillingpotion.click());
    EXPECT_FALSE(battle().mnulifepotion.enabled());
    EXPECT_FALSE(battle().mnumagicpotion.enabled());
    EXPECT_FALSE(battle().mnurefillingpotion.enabled());
    EXPECT_EQ(G.LifePotions, 0);
    EXPECT_EQ(G.RefillingPotions, -2);
    EXPECT_EQ(G.HP, hp);
    // The log holds nothing but line breaks, so no potion text was written.
    EXPECT_EQ(battle().txtmain.text(), NL + NL + NL + NL);

    G.EnemyName = "Orc";
    platform::seedRandom(1);
    // The battle timer runs the next fight's set-up, and seed 1 makes its draws repeatable.
    battle().tmrbattle.setEnabled(true);
    settle();
    EXPECT_TRUE(battle().mnulifepotion.enabled());
    EXPECT_TRUE(battle().mnumagicpotion.enabled());
    EXPECT_TRUE(battle().mnurefillingpotion.enabled());
}

// A class the code does not know is neither healed by a Life Potion nor revived by a Death Fairy,
// and nothing is used up: 5 potions and 3 fairies remain.
TEST_F(PotionsTest, AnUnknownClassGetsNothingFromALifePotionOrAFairy) {
    fight("Tinker", 5);
    G.HP = 0;
    ASSERT_TRUE(battle().mnulifepotion.click());
    EXPECT_EQ(G.LifePotions, 5);
    EXPECT_EQ(G.HP, 0);
    // No fight was lost here, so the fairy item is switched on by hand before it is clicked.
    battle().mnudfairy.setEnabled(true);
    ASSERT_TRUE(battle().mnudfairy.click());
    EXPECT_EQ(G.DeathFairies, 3);
    EXPECT_FALSE(battle().mnudfairy.enabled());
}

TEST_F(PotionsTest, ADeathFairyEndsTheLostFightWithoutAReward) {
    // The same revival runs once with free battles off and once with them on.
    for (const char* mode : {"Off", "On"}) {
        SCOPED_TRACE(startCase(mode));
        fight("Knight", 4);
        G.FreeBattle = mode;
        // The map cell and the encounter point give the monster a place on the map, so the test
        // can show that a revival does not clear it.
        G.Map[2] = "AdA";
        G.EncounterX = 2;
        G.EncounterY = 2;
        loseTheFight();
        std::string log = battle().txtmain.text();
        ASSERT_TRUE(battle().mnudfairy.click());
        // The revival restores the Knight's full life at Level 4, 4 x 600 = 2400, and spends one
        // of the 3 fairies.
        EXPECT_EQ(G.HP, 2400);
        EXPECT_EQ(G.DeathFairies, 2);
        EXPECT_EQ(battle().lbllife.caption(), "Life:2400");
        EXPECT_EQ(battle().txtmain.text().substr(log.size()),
                  "The Death Fairy swirls around you, and finally goes into you. The breath of life is "
                  "restored, and "
                  "you rise from the ground to battle again." +
                      NL + NL);
        EXPECT_FALSE(battle().mnudfairy.enabled());
        // After the revival, settling ends the fight with the enemy's life at 0 but gives no
        // reward: experience stays 0 and money stays at its starting 10000.
        settle();
        EXPECT_FALSE(battle().mnuuworld.enabled());
        EXPECT_EQ(G.EnemyLife, 0);
        EXPECT_TRUE(battle().cmdgotown.enabled());
        EXPECT_TRUE(battle().mnulifepotion.enabled());
        // The enemy menu returns only in free-battle mode.
        EXPECT_EQ(battle().mnuenemies.enabled(), std::string(mode) == "On");
        EXPECT_FALSE(battle().tmrdfairy.on());
        // The double knock-out watch runs again after a revival; because the character lives,
        // three seconds later it has shown no box.
        EXPECT_TRUE(battle().tmranticheat.on());
        EXPECT_EQ(G.Experience, 0);
        EXPECT_EQ(G.Money, 10000);
        EXPECT_EQ(G.Map[2], "AdA"); // the monster keeps its cell
        platform::advance(3000);
        EXPECT_TRUE(messages().empty());
    }
}

// Without fairies the click only shows a box and switches the item off. The Underworld item stays
// as the way out, and HP stays at 1 - 10000 = -9999.
TEST_F(PotionsTest, NoDeathFairyLeft) {
    fight("Knight", 4);
    G.DeathFairies = 0;
    loseTheFight();
    boxes().ok("You have no Death Fairies!");
    ASSERT_TRUE(battle().mnudfairy.click());
    EXPECT_FALSE(battle().mnudfairy.enabled());
    EXPECT_TRUE(battle().mnuuworld.enabled());
    EXPECT_EQ(G.HP, -9999);
    EXPECT_EQ(G.DeathFairies, 0);
    settle();
    EXPECT_EQ(G.EnemyLife, 1);

    // Choosing the Underworld unloads the battle screen, shows the Underworld and closes the
    // battle music.
    ASSERT_TRUE(battle().mnuuworld.click());
    EXPECT_FALSE(battle().loaded());
    EXPECT_TRUE(platform::screen("Underworld").visible());
    EXPECT_FALSE(battle().bmidiplayer.isOpen());
}

// The enemy is already down at -3 when its reattack deals 100 to a Knight with 10 HP. The win is
// booked first, with 40 experience, 20 more money and a cleared map cell, and one second later the
// watch turns the result into a death.
TEST_F(PotionsTest, BothDownIsADeathThoughTheWinWasBooked) {
    fight("Knight", 4, "Wolf");
    G.HP = 10;
    G.EnemyLife = -3;
    G.EnemyDamageMin = G.EnemyDamageMax = 100;
    G.EnemyExpReward = 40;
    G.Map[4] = "AcA";
    G.EncounterX = 2;
    G.EncounterY = 4;
    script({pick(9, 10), 0});
    battle().tmreattack.setEnabled(true);
    settle();
    EXPECT_EQ(G.Experience, 40);
    EXPECT_EQ(G.Money, 10020);
    EXPECT_TRUE(battle().cmdgotown.enabled());
    EXPECT_EQ(G.Map[4], "AAA");
    boxes().ok("You die.");
    platform::advance(1000);
    // Both labels read 0 although HP is -90 and the enemy's life is -3.
    EXPECT_EQ(battle().lbllife.caption(), "Life:0");
    EXPECT_EQ(battle().lblehp.caption(), "Enemy Life:0");
    EXPECT_FALSE(battle().cmdgotown.enabled());
    EXPECT_FALSE(battle().mnuenemies.enabled());
    EXPECT_FALSE(battle().mnulifepotion.enabled());
    EXPECT_TRUE(battle().mnudfairy.enabled());
    EXPECT_TRUE(battle().mnuuworld.enabled());
    EXPECT_FALSE(battle().tmranticheat.on());
    // HP stays at 10 - 100 = -90, and the experience already booked is not taken back.
    EXPECT_EQ(G.HP, -90);
    EXPECT_EQ(G.Experience, 40);
    platform::advance(5000); // it fires once
    EXPECT_EQ(messages().size(), 1u);

    // A Death Fairy starts the watch again.
    ASSERT_TRUE(battle().mnudfairy.click());
    // Settling lets the revival finish before the watch timer is checked.
    settle();
    EXPECT_TRUE(battle().tmranticheat.on());
}

// "Go back" or the next free-battle enemy, clicked before the watch's tick, gets its verdict
// at once: the character does not walk away dead.
TEST_F(PotionsTest, BothDownIsADeathEvenWhenTheWayOutIsClickedBeforeTheWatchTicks) {
    // Each case names a way out and the item that takes it: Go back with free battles off or on,
    // or the weak-enemy menu during free battles.
    struct Case {
        const char* way;
        const char* freeBattle;
        const char* item;
    };
    for (const Case& c : {Case{"Go back", "Off", "cmdgotown"}, Case{"Go back", "On", "cmdgotown"},
                          Case{"the next enemy", "On", "mnuweak"}}) {
        SCOPED_TRACE(startCase(std::string(c.way) + " with FreeBattle " + c.freeBattle));
        fight("Knight", 4, "Wolf");
        G.FreeBattle = c.freeBattle;
        G.HP = 10;
        G.EnemyLife = -3;
        G.EnemyDamageMin = G.EnemyDamageMax = 100;
        script({pick(9, 10), 0});
        battle().tmreattack.setEnabled(true);
        settle();
        ASSERT_TRUE(battle().cmdgotown.enabled());
        ASSERT_EQ(G.HP, -90);

        boxes().ok("You die.");
        // The item is found by name as a generic clickable, because one way is a button and the
        // other a menu item.
        auto* way = battle().find<platform::Clickable>(c.item);
        ASSERT_TRUE(way && way->click());
        // The death verdict comes first: the screen stays up, the mode is unchanged, the enemy
        // name is cleared, the battle timer is off and the town never loads.
        EXPECT_TRUE(battle().visible());
        EXPECT_EQ(G.FreeBattle, c.freeBattle);
        EXPECT_EQ(G.EnemyName, "");
        EXPECT_FALSE(battle().tmrbattle.on());
        EXPECT_FALSE(battle().cmdgotown.enabled());
        EXPECT_TRUE(battle().mnudfairy.enabled());
        EXPECT_TRUE(battle().mnuuworld.enabled());
        EXPECT_EQ(standIn("Dalmuth").loads, 0);
        // When the watch ticks later it adds no second "You die." box.
        platform::advance(3000);
        EXPECT_EQ(messages(), std::vector<std::string>{"You die."});
    }
}

// While the Developer screen is shown, clicking the enemy-life label asks for a new enemy life.
TEST_F(PotionsTest, TheDevelopersEditCanTriggerTheWatch) {
    fight("Knight", 4);
    G.HP = 0;
    battle().lblehp.click(); // the developer screen is not open: nothing happens
    EXPECT_EQ(G.EnemyLife, 5000);
    platform::screen("Developer").show();
    // The input "0.5" becomes 0, and HP is already 0, so both sides are down and the watch says
    // "You die." one second later.
    boxes().input("0.5", "Enter in the Enemy HP.");
    ASSERT_TRUE(battle().lblehp.click());
    EXPECT_EQ(G.EnemyLife, 0); // half rounds to the even neighbour
    EXPECT_EQ(battle().lblehp.caption(), "Enemy Life: 0");
    boxes().ok("You die.");
    platform::advance(1000);
    EXPECT_TRUE(battle().mnuuworld.enabled());

    // Not a number, below nothing, or Cancel: nothing changes.
    boxes().input("lots").ok().input("-2.5").ok().input(std::nullopt);
    battle().lblehp.click();
    battle().lblehp.click();
    battle().lblehp.click();
    EXPECT_EQ(G.EnemyLife, 0);
    EXPECT_EQ(messages().size(), 3u);
}

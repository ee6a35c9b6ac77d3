// Death Shock, Death Slash and Time Erase.
#include "battle_fixture.h"

namespace {
const std::string NL = "\r\n";
// The Death Slash entry is written whole, with no damage figure, and is followed by an empty line.
const std::string kDeathSlash = "You feel the coldness of death around you, and immediatly use your sword to "
                                "absorb it. You slash the enemy, "
                                "and send death plunging into their heart.";
const std::string kTimeErase =
    "Putting your hand out in the air, you start to bend the dimension of time, and focus it on the enemy. "
    "The "
    "enemy strikes at you several times, but his special abilities are neutralized due to time. Since you "
    "are "
    "concentrating intently, the time erase seems to make your armor disappear until you are finished.";
const std::string kErased = "The enemy stops and looks at you, his eyes shimmering. Suddenly, he screams in "
                            "agony and disappears from time.";
} // namespace

class InstantKillsTest : public BattleTest {
  protected:
    // Starts the fight by showing the battle screen with the generator seeded at 13 instead of a
    // script, accepting whatever boxes the set-up raises; the recorded sounds are then cleared so
    // later checks see only the action under test.
    void fight(const std::string& type, int level, const std::string& enemy) {
        makeCharacter(type, level);
        boxes().acceptUnscriptedMessages = true;
        G.EnemyName = enemy;
        platform::seedRandom(13);
        battle().show();
        settle();
        boxes().acceptUnscriptedMessages = false;
        sound().clear();
    }
};

// HP is halved and rounded to even, as the cases show: 301 gives 150.5 and then 150, 303 gives
// 151.5 and then 152, and 1 gives 0.5 and then 0. The money gain rounds the same way.
TEST_F(InstantKillsTest, DeathSlashKillsAtHalfTheLife) {
    struct Case {
        int hp, after;
    } cases[] = {{301, 150}, {303, 152}, {300, 150}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase("HP " + std::to_string(c.hp)));
        fight("Knight", 41, "Orc");
        G.HP = c.hp;
        G.Money = 100;
        G.EnemyExpReward = 15;
        // EncounterX 2 names the middle 'd' of "AdA", which the kill turns into 'A'.
        G.Map[7] = "AdA";
        G.EncounterX = 2;
        G.EncounterY = 7;
        std::string log = battle().txtmain.text();
        // The script is empty because the Death Slash draws no number.
        script({});
        ASSERT_TRUE(battle().cmddslash.click());
        EXPECT_EQ(G.HP, c.after);
        EXPECT_EQ(G.EnemyLife, 0);
        EXPECT_EQ(battle().lblehp.caption(), "Enemy Life:0");
        EXPECT_EQ(battle().lbllife.caption(), "Life:" + std::to_string(c.after));
        EXPECT_EQ(G.Money, 108); // 107.5 to the even 108
        EXPECT_EQ(battle().lblmoney.caption(), "Money:108");
        EXPECT_EQ(G.Experience, 15);
        EXPECT_EQ(G.EnemiesKilled, 1);
        EXPECT_EQ(G.Map[7], "AAA");
        EXPECT_EQ(G.EnemyName, "Orc");
        EXPECT_EQ(G.ArmorStrength, 0); // a kill gives no points
        EXPECT_EQ(battle().txtmain.text(), log + kDeathSlash + NL + NL);
        EXPECT_FALSE(battle().cmddslash.enabled());
        EXPECT_FALSE(battle().cmdslash.enabled());
        EXPECT_TRUE(battle().cmdgotown.enabled());
        EXPECT_FALSE(battle().tmreattack.on());
        EXPECT_EQ(wavs(), std::vector<std::string>{"death attack.wav"});
        EXPECT_EQ(commandsOfBattleMusic(), std::vector<std::string>{"Close"});
        // Only a Knight left at 0 gets the "You die." box and the mnudfairy menu, and both appear
        // only after a second of timers.
        if (c.after == 0) boxes().ok("You die.");
        platform::advance(1000);
        EXPECT_EQ(battle().mnudfairy.enabled(), c.after == 0);
    }
}

// Death Shock takes all 20000 MP here and halves HP from 1000 to 500. In the second case the
// Pendant lets 11000 MP pay for it, and God Mode then leaves HP at 13500 and MP at 20250.
TEST_F(InstantKillsTest, DeathShockCostsMagicAndGodModeRefills) {
    fight("Wizard", 45, "Dragon");
    // Because the battle is free, the enemy menu is offered again after the kill.
    G.FreeBattle = "On";
    G.MP = 20000;
    G.HP = 1000;
    G.EnemyExpReward = 17;
    G.Money = 100;
    ASSERT_TRUE(battle().cmddshock.click());
    EXPECT_EQ(G.MP, 0);
    EXPECT_EQ(G.HP, 500);
    EXPECT_EQ(G.Money, 108); // 108.5 to the even 108
    EXPECT_TRUE(battle().mnuenemies.enabled());
    EXPECT_EQ(wavs(), std::vector<std::string>{"Death attack.wav"});

    startCase("a Wizard against a Dragon");
    fight("Wizard", 45, "Dragon");
    G.PendantOfChanneling = true;
    G.GodMode = true;
    G.MP = 11000;
    ASSERT_TRUE(battle().cmddshock.click());
    EXPECT_EQ(G.HP, 13500);
    EXPECT_EQ(G.MP, 20250);
    EXPECT_EQ(battle().lblmagic.caption(), "MP:20250");
}

// The Thief leaves the Knight with 3 life potions. The kill first gives them back, bringing the
// count to 5, and the 410 experience is added as well.
TEST_F(InstantKillsTest, KillingTheThiefGivesTheLootBackFirst) {
    makeCharacter("Knight", 41);
    boxes().ok().ok();
    startForcedFight("Thief", {0, 0, 0, pick(1, 2), pick(49, 50), 0});
    EXPECT_EQ(G.LifePotions, 3);
    boxes().ok("You take back your potions.");
    ASSERT_TRUE(battle().cmddslash.click());
    EXPECT_EQ(G.LifePotions, 5);
    EXPECT_EQ(G.Experience, 410);
}

TEST_F(InstantKillsTest, TimeEraseGivesABossOneExchange) {
    fight("Wizard", 20, "Skeleton Commander");
    ASSERT_TRUE(battle().cmdterase.enabled());
    EXPECT_EQ(G.EnemyLife, 12000);
    G.MP = 2000;
    G.HP = 6000;
    G.ArmorStrength = 500; // gone while the spell lasts
    std::string log = battle().txtmain.text();
    script({0.5, 0.5});
    ASSERT_TRUE(battle().cmdterase.click());
    expectDrawsUsed();
    // 0.5 x (2 x 2000 - 1000) + 1300 = 2800; the Commander's plain range 800 to 1050 gives 925.
    EXPECT_EQ(G.PlayerDamage, 2800);
    EXPECT_EQ(G.EnemyDamage, 925);
    // Only one exchange happens. The Commander drops by 2800 from 12000 to 9200, the full 925
    // lands despite 500 armor (6000 to 5075), and the spell's 1500 MP leaves 500.
    EXPECT_EQ(G.EnemyLife, 9200);
    EXPECT_EQ(G.HP, 5075);
    EXPECT_EQ(G.MP, 500);
    EXPECT_EQ(battle().lblehp.caption(), "Enemy Life:9200");
    EXPECT_EQ(battle().lbllife.caption(), "Life:5075");
    EXPECT_EQ(battle().lblmagic.caption(), "MP:500");
    EXPECT_EQ(battle().txtmain.text(), log + kTimeErase + NL + NL);
    // The player can act again at once, because the spell stays offered and no enemy turn is
    // pending.
    EXPECT_TRUE(battle().cmdterase.enabled());
    EXPECT_FALSE(battle().tmreattack.on());
    EXPECT_EQ(wavs(), std::vector<std::string>{"Time Erase.wav"});
    EXPECT_TRUE(commandsOfBattleMusic().empty());
}

TEST_F(InstantKillsTest, TimeEraseAgainstTheQuoronaTeachesEachExchange) {
    fight("Wizard", 31, "Quorona");
    G.EnemyLife = 1000;
    G.DamageMin = G.DamageMax = 100;
    G.EnemyDamageMin = G.EnemyDamageMax = 1;
    G.CrystalStaff = true;
    G.Experience = 0;
    G.FreeBattle = "On";
    boxes().ok(kErased);
    script({0.0, 0.0, 0.0, 0.0});
    ASSERT_TRUE(battle().cmdterase.click());
    // floor(0 + 130) x 1.15 = 149 a blow: seven exchanges bring 1000 below 0.
    EXPECT_EQ(G.PlayerDamage, 149);
    // 1000 - 7 x 149 is -43, which the caption shows as 0. After six exchanges the Quorona still
    // had 106, so the seventh is the last.
    EXPECT_EQ(G.EnemyLife, 1000 - 7 * 149);
    EXPECT_EQ(G.HP, 9300 - 7);
    // Each exchange teaches the blow's 149, and the win adds the enemy's reward on top.
    EXPECT_EQ(G.Experience, 7 * 149 + G.EnemyExpReward);
    EXPECT_EQ(battle().lblehp.caption(), "Enemy Life:0");
    EXPECT_TRUE(battle().mnuenemies.enabled());
    EXPECT_EQ(commandsOfBattleMusic(), std::vector<std::string>{"Close"});
    EXPECT_EQ(platform::scriptedRandomLeft(), 2u); // the spell draws twice
    script({});
}

TEST_F(InstantKillsTest, TimeEraseLostAgainstADarkEnemyOpensTheUnderworld) {
    fight("Wizard", 20, "Zombie");
    G.DragonStone = G.RingOfValor = G.XenirSword = true;
    G.HP = 10;
    G.EnemyLife = 100000;
    boxes()
        .ok("You are dead.")
        .ok("Good job! Now you might have erased YOURSELF instead and saved some TIME.");
    script({0.0, 0.0});
    ASSERT_TRUE(battle().cmdterase.click());
    // A fight lost against the Zombie ends outright: the battle screen unloads, the Underworld
    // shows and EnemyName is cleared.
    EXPECT_FALSE(battle().loaded());
    EXPECT_TRUE(platform::screen("Underworld").visible());
    EXPECT_EQ(G.EnemyName, "");
    EXPECT_FALSE(battle().mnudfairy.enabled());
    EXPECT_FALSE(battle().tmranticheat.on());
}

TEST_F(InstantKillsTest, TimeEraseLostAgainstAnOrcLeavesTheChoice) {
    fight("Wizard", 20, "Orc");
    G.Experience = 77; // only the Quorona teaches in the exchanges
    G.HP = 10;
    G.EnemyLife = 100000;
    G.EnemyDamageMin = 250;
    G.EnemyDamageMax = 350;
    G.ArmorStrength = 100000; // the armor is gone while the spell lasts
    boxes().ok("You are dead.").ok();
    script({0.0, 0.0});
    ASSERT_TRUE(battle().cmdterase.click());
    EXPECT_TRUE(battle().loaded());
    // The Orc's lowest damage of 250 lands in full on 10 HP despite 100000 armor, which gives
    // -240, while the caption stops at 0.
    EXPECT_EQ(G.HP, -240);
    EXPECT_EQ(battle().lbllife.caption(), "Life:0");
    EXPECT_TRUE(battle().mnudfairy.enabled());
    EXPECT_TRUE(battle().mnuuworld.enabled());
    EXPECT_FALSE(battle().cmdterase.enabled());
    EXPECT_FALSE(battle().mnulifepotion.enabled());
    EXPECT_EQ(battle().imgload.assetName(), "imgnothing");
    EXPECT_EQ(G.EnemyName, "Orc");
    EXPECT_EQ(G.Experience, 77);
    EXPECT_EQ(battle().txtmain.text().substr(battle().txtmain.text().size() - 4), NL + NL);
}

// Polyform is no dark enemy of Time Erase: lost against him, the choice stays.
TEST_F(InstantKillsTest, TimeEraseLostAgainstPolyformLeavesTheChoice) {
    for (const char* polyform : {"KPolyform", "WPolyform"}) {
        SCOPED_TRACE(startCase(polyform));
        makeCharacter("Wizard", 20);
        startForcedFight(polyform, {0});
        ASSERT_TRUE(battle().cmdterase.enabled());
        G.HP = 10;
        boxes().ok("You are dead.").ok();
        script({0.0, 0.0});
        ASSERT_TRUE(battle().cmdterase.click());
        EXPECT_TRUE(battle().loaded());
        EXPECT_TRUE(battle().mnudfairy.enabled());
        EXPECT_TRUE(battle().mnuuworld.enabled());
        EXPECT_EQ(G.EnemyName, polyform);
    }
}

TEST_F(InstantKillsTest, TimeEraseCanWinWhileKillingThePlayer) {
    fight("Wizard", 20, "Orc");
    G.HP = 250;
    G.EnemyLife = 1000;
    G.EnemyDamageMin = G.EnemyDamageMax = 250;
    G.Map[1] = "Ad";
    G.EncounterX = 2;
    G.EncounterY = 1;
    boxes().ok(kErased);
    script({0.0, 0.0});
    ASSERT_TRUE(battle().cmdterase.click());
    // 1300 beats the Orc's 1000 at once; its 250 leaves the Wizard at 0.
    EXPECT_EQ(G.HP, 0);
    // The kill still counts and clears the map cell, even though the Wizard is at 0.
    EXPECT_EQ(G.EnemiesKilled, 1);
    EXPECT_EQ(G.Map[1], "AA");
    boxes().ok("You die.");
    platform::advance(1000);
    EXPECT_TRUE(battle().mnudfairy.enabled());
    EXPECT_FALSE(battle().cmdgotown.enabled());
}

// With nothing to deal and God Mode refilling the life, no exchange changes anything:
// the spell ends and the player acts again.
TEST_F(InstantKillsTest, TimeEraseEndsWhenAnExchangeChangesNothing) {
    fight("Wizard", 20, "Orc");
    G.GodMode = true;
    G.DamageMin = G.DamageMax = 0;
    G.WeaponPower = 0;
    G.EnemyLife = 500;
    script({0.3, 0.3});
    ASSERT_TRUE(battle().cmdterase.click());
    // No damage and no weapon points leave the Orc at 500, and God Mode keeps HP at 6000. One
    // exchange therefore ends the spell, costing only 1500 MP.
    EXPECT_EQ(G.EnemyLife, 500);
    EXPECT_EQ(G.HP, 6000);
    EXPECT_EQ(G.MP, 9000 - 1500);
    EXPECT_TRUE(battle().cmdterase.enabled());

    // A blow that heals the enemy changes a life, but brings neither down: it ends too.
    G.WeaponPower = -50;
    script({0.3, 0.3});
    ASSERT_TRUE(battle().cmdterase.click());
    // 0 damage plus -50 weapon points raises the Orc from 500 to 550, and the spell still stops
    // after one exchange.
    EXPECT_EQ(G.EnemyLife, 550);
}

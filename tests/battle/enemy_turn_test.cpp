// The enemy's turn and the end of the fight it decides.
#include "battle_fixture.h"

#include "battle/battle_end.h"
#include "battle/enemy_attacks.h"

namespace {
// Every log line ends in a carriage return and line feed, and the expected logs are built with
// this.
const std::string NL = "\r\n";
}

// Puts a fight in progress on top of the loaded screen by hand and runs single enemy turns on
// scripted draws.
class EnemyTurnTest : public BattleTest {
  protected:
    // A fight in progress against `enemy`, set up by hand.
    void fight(const std::string& enemy, const std::string& type = "Knight", int level = 10) {
        makeCharacter(type, level);
        // Message boxes from the load are accepted only until it settles; any box after that must
        // be scripted.
        boxes().acceptUnscriptedMessages = true;
        G.EnemyName = enemy;
        // A fixed seed makes the load's own draws repeat without scripting them.
        platform::seedRandom(5);
        battle().show();
        settle();
        boxes().acceptUnscriptedMessages = false;
        // Enemy life, the sound log and the player's last attack text are reset after the load, so
        // each test starts from known values and the turn's log begins with "You hit it.".
        G.EnemyLife = 5000;
        sound().clear();
        battle().Attacktext = "You hit it.";
    }
    // The enemy's turn on these draws.
    void enemyTurn(const std::vector<double>& draws) {
        script(draws);
        // The re-attack timer runs the turn on the next 1 ms tick, and every scripted draw must be
        // used.
        battle().tmreattack.setEnabled(true);
        settle();
        expectDrawsUsed();
    }
};

// Wolf roll 9 deals the full maximum of 101 with no R draw. One talisman leaves 75 and both leave
// 56, the number logged; armor then comes off the life lost only, so 55 leaves 1 and 56 or more
// leave 0.
TEST_F(EnemyTurnTest, TalismansCutTheBlowAndArmorTakesTheRest) {
    struct Case {
        bool ring, stone;
        int armor;
        int logged;
        int lost;
    } cases[] = {
        {false, false, 0, 101, 101}, {true, false, 0, 75, 75}, {false, true, 0, 75, 75},
        {true, true, 0, 56, 56},     {true, true, 55, 56, 1},  {true, true, 56, 56, 0},
        {true, true, 57, 56, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(testing::PrintToString(std::make_tuple(c.ring, c.stone, c.armor))));
        fight("Wolf");
        G.EnemyDamageMax = 101;
        G.RingOfValor = c.ring;
        G.DragonStone = c.stone;
        G.ArmorStrength = c.armor;
        G.HP = 1000;
        // A sentinel caption shows whether the turn rewrote the label, which it does only when
        // life is lost.
        battle().lbllife.setCaption("untouched");
        // Draws: roll 9, then the victory text's number.
        enemyTurn({pick(9, 10), 0});
        EXPECT_EQ(G.EnemyDamage, c.logged);
        EXPECT_EQ(G.HP, 1000 - c.lost);
        EXPECT_EQ(battle().lbllife.caption(), c.lost > 0 ? "Life:" + std::to_string(G.HP) : "untouched");
        // The log reports the talisman-cut damage, not what armor let through.
        EXPECT_NE(battle().txtmain.text().find(" The enemy deals " + std::to_string(c.logged) + " damage."),
                  std::string::npos);
    }
}

// Sword Wraith roll 4 is its drain row, which gives RN(F(0) + 0.5 * 2000) = 1000 at R = 0. The
// enemy gains the full 1000, while both talismans leave 562 of it on the character: 3000 - 562 =
// 2438.
TEST_F(EnemyTurnTest, ADrainHealsByTheUncutBlow) {
    fight("Sword Wraith");
    G.EnemyDamageMin = G.EnemyDamageMax = 2000; // the Life Channel deals 1000 at R = 0
    G.RingOfValor = G.DragonStone = true;
    G.HP = 3000;
    enemyTurn({pick(4, 10), 0.0, 0});
    EXPECT_EQ(G.EnemyLife, 6000);
    EXPECT_EQ(G.HP, 2438);
    EXPECT_EQ(battle().lblehp.caption(), "Enemy Life: 6000");

    // A drain rolled in answer to the killing blow lifts the enemy again: the fight goes on.
    G.EnemyLife = -10;
    enemyTurn({pick(4, 10), 0.0, 0});
    EXPECT_EQ(G.EnemyLife, 990);
    EXPECT_EQ(G.EnemiesKilled, 0);
    EXPECT_TRUE(battle().cmdslash.enabled());
    EXPECT_EQ(G.EnemyName, "Sword Wraith");

    // The Death Knight's label has no blank.
    startCase("the Death Knight");
    // fight() resets enemy life to 5000; Death Knight roll 40 falls in its drain row without a
    // blank, F(0 + 0.5 * 1000) = 500, giving 5500.
    fight("Death Knight");
    G.EnemyDamageMin = G.EnemyDamageMax = 1000;
    enemyTurn({0.0, pick(40, 100), 0.0, 0});
    EXPECT_EQ(battle().lblehp.caption(), "Enemy Life:5500");
}

// The Goblin King has no rows, so the turn reuses the previous attack text and the damage of 33.
// The log gains the player's text, the enemy's text with that damage and three line ends, and life
// drops from 100 to 67.
TEST_F(EnemyTurnTest, AnEnemyWithoutAttacksRepeatsTheLastOne) {
    fight("Orc");
    G.EnemyName = "Goblin King";
    battle().Eattacktext = "The goblin king bites.";
    G.EnemyDamage = 33;
    G.HP = 100;
    std::string before = battle().txtmain.text();
    enemyTurn({0.5, 0});
    EXPECT_EQ(battle().txtmain.text(), before + "You hit it." + NL +
                                           "The goblin king bites. The enemy deals 33 damage." + NL + NL +
                                           NL);
    EXPECT_EQ(G.HP, 67);
}

// Roll 95 falls in both enemies' death rows. Only the leading draw and the roll are used, because
// the turn ends before the victory number: the screen unloads, the Underworld is shown and the
// Death Fairies are not spent.
TEST_F(EnemyTurnTest, InstantDeathWithoutATalismanOpensTheUnderworld) {
    for (const char* enemy : {"Reaper", "Death Knight"}) {
        SCOPED_TRACE(startCase(enemy));
        fight(enemy);
        G.DeathFairies = 3;
        std::string log = battle().txtmain.text();
        enemyTurn({0.0, pick(95, 100)});
        EXPECT_FALSE(battle().loaded());
        EXPECT_TRUE(platform::screen("Underworld").visible());
        EXPECT_EQ(G.HP, 0);
        EXPECT_EQ(G.EnemyLife, 1);
        EXPECT_EQ(G.EnemyName, "");
        EXPECT_EQ(G.DeathFairies, 3);
        EXPECT_EQ(battle().txtmain.text(), log); // no entry
        EXPECT_EQ(battle().lbllife.caption(), "Life:0");
        EXPECT_FALSE(battle().cmdslash.enabled());
        EXPECT_FALSE(battle().mnulifepotion.enabled());
        EXPECT_FALSE(battle().tmranticheat.on());
        EXPECT_FALSE(battle().bmidiplayer.isOpen());
        EXPECT_EQ(commandsOfBattleMusic().back(), "Close");
        platform::advance(3000); // nothing of the screen runs any more
        EXPECT_TRUE(messages().empty());
    }
}

// Any one of the four flags alone turns the Reaper's death row into its warded text with 0 damage,
// and the fight goes on.
TEST_F(EnemyTurnTest, InstantDeathWardedByEachProtection) {
    const struct {
        const char* name;
        // Pointer to the bool member to set; G.*w.ward reaches it on the global state.
        bool GameState::*ward;
    } wards[] = {{"GodMode", &GameState::GodMode},
                 {"DragonStone", &GameState::DragonStone},
                 {"RingOfValor", &GameState::RingOfValor},
                 {"XenirSword", &GameState::XenirSword}};
    for (const auto& w : wards) {
        SCOPED_TRACE(startCase(w.name));
        fight("Reaper");
        G.*w.ward = true;
        G.HP = 500;
        // Leading draw, roll 90 (the first of the death row), then the victory number.
        enemyTurn({0.0, pick(90, 100), 0});
        EXPECT_TRUE(battle().loaded());
        EXPECT_EQ(G.EnemyDamage, 0);
        EXPECT_EQ(battle().Eattacktext, findEnemyAttack("Reaper", 90)->warded);
        EXPECT_NE(battle().Eattacktext.find("talisman"), std::string::npos);
        EXPECT_NE(battle().txtmain.text().find(" The enemy deals 0 damage."), std::string::npos);
        EXPECT_EQ(G.EnemyName, "Reaper");
    }
}

// The load's six scripted draws leave the character 7100 of 10000. Thief roll 93 is an escape: no
// damage, the money stays taken, no kill or experience, the attacks are off and the way to town is
// open, the picture is emptied and the battle music is only closed.
TEST_F(EnemyTurnTest, TheThiefEscapesWithHisLoot) {
    makeCharacter("Knight", 2);
    boxes().ok().ok("The thief runs off with some of your money!");
    startForcedFight("Thief", {0, 0, 0, pick(0, 2), pick(19, 50), 0});
    EXPECT_EQ(G.Money, 7100);
    battle().Attacktext = "You hit him.";
    G.HP = 1000;
    sound().clear();
    enemyTurn({0.0, pick(93, 100), 0});
    std::string escape = findEnemyAttack("Thief", 93)->text;
    EXPECT_EQ(battle().txtmain.text(),
              "You hit him." + NL + escape + " The enemy deals 0 damage." + NL + NL + NL);
    EXPECT_EQ(G.HP, 1000);
    EXPECT_EQ(G.Money, 7100);
    EXPECT_EQ(G.EnemyName, "Thief");
    EXPECT_EQ(G.EnemiesKilled, 0);
    EXPECT_EQ(G.Experience, 0);
    EXPECT_FALSE(battle().cmdslash.enabled());
    EXPECT_FALSE(battle().cmdarrows.enabled());
    EXPECT_TRUE(battle().cmdgotown.enabled());
    EXPECT_EQ(battle().imgload.assetName(), "imgnothing");
    EXPECT_EQ(battle().lblmoney.caption(), "Money:7100");
    EXPECT_EQ(commandsOfBattleMusic(), std::vector<std::string>{"Close"});
    // Two message boxes are shown in all.
    EXPECT_TRUE(messages().size() == 2u);
}

// Through the load's fourth draw, takex picks whether the thief took money or potions. Beating him
// returns it: either the money goes back to 10000 plus half the reward of 20, or the potions go
// back to 5 and the money rises by 10 only.
TEST_F(EnemyTurnTest, BeatingTheThiefGivesTheLootBack) {
    struct Case {
        int takex;
        const char* message;
    } cases[] = {{0, "You take back your money."}, {1, "You take back your potions."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.message));
        makeCharacter("Knight", 2);
        boxes().ok().ok();
        startForcedFight("Thief", {0, 0, pick(0, 40), pick(c.takex, 2), pick(49, 50), 0});
        int money = G.Money;
        int potions = G.LifePotions;
        G.EnemyLife = -1;
        boxes().ok(c.message);
        // Leading draw, roll 0 (a plain blow), R and the victory number; with the enemy already at
        // -1, the turn books the win.
        enemyTurn({0.0, 0.0, 0.0, 0});
        EXPECT_EQ(G.Money, c.takex == 0 ? 10000 + 10 : money + 10); // the loot, then half the reward of 20
        EXPECT_EQ(G.LifePotions, c.takex == 1 ? 5 : potions);
        EXPECT_EQ(G.Experience, 20);
    }
}

// The thief rolls his escape in answer to the blow that beat him: the escape is told, then
// the win is booked, and he gives back what he stole.
TEST_F(EnemyTurnTest, TheThiefEscapingTheKillingBlowIsStillBeaten) {
    makeCharacter("Knight", 2);
    boxes().ok().ok();
    startForcedFight("Thief", {0, 0, pick(0, 40), pick(0, 2), pick(19, 50), 0});
    // Row 3 and column 3 point at the 'q', which the after-battle step from SetUp turns to 'A'
    // once the win is booked.
    G.Map[3] = "AAqA";
    G.EncounterX = 3;
    G.EncounterY = 3;
    G.EnemyLife = 0;
    battle().Attacktext = "You hit him.";
    boxes().ok("You take back your money.");
    // Roll 99 is an escape, so no R is drawn; pick(2, 11) selects victoryText(2) for the log.
    enemyTurn({0.0, pick(99, 100), pick(2, 11)});
    std::string escape = findEnemyAttack("Thief", 99)->text;
    EXPECT_EQ(battle().txtmain.text(), "You hit him." + NL + escape + " The enemy deals 0 damage." + NL + NL +
                                           victoryText(2) + NL + NL);
    EXPECT_EQ(G.Money, 10010);
    EXPECT_EQ(G.EnemiesKilled, 1);
    EXPECT_EQ(G.EnemyName, "");
    EXPECT_EQ(G.Map[3], "AAAA");
    EXPECT_TRUE(battle().cmdgotown.enabled());
}

// Without protection, a Zombie or WPolyform sends the character to the Underworld. A ring, a stone
// or the Xenir sword keeps a dark enemy's defeat inside the battle, as an ordinary Orc does: the
// fairy and underworld menus are offered and the fighting controls are off.
TEST_F(EnemyTurnTest, DefeatByADarkEnemyWithAndWithoutProtection) {
    struct Case {
        const char* enemy;
        bool GameState::*protection; // nullptr: none
        bool underworld;
    } cases[] = {
        {"Zombie", nullptr, true},
        {"Zombie", &GameState::RingOfValor, false},
        {"Skeleton", &GameState::DragonStone, false},
        {"Death Knight", &GameState::XenirSword, false},
        {"Orc", nullptr, false},
        {"WPolyform", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.enemy));
        fight(c.enemy);
        if (c.protection) G.*c.protection = true;
        G.HP = 1;
        G.EnemyDamageMin = G.EnemyDamageMax = 400;
        bool hundred = std::string(c.enemy) == "Death Knight";
        // Roll 0 and R 0, after a leading draw for the Death Knight; only a defeat kept inside the
        // battle draws the victory number.
        std::vector<double> draws =
            hundred ? std::vector<double>{0.0, 0.0, 0.0} : std::vector<double>{0.0, 0.0};
        if (!c.underworld) draws.push_back(0);
        enemyTurn(draws);
        EXPECT_EQ(battle().loaded(), !c.underworld);
        EXPECT_EQ(platform::screen("Underworld").visible(), c.underworld);
        if (c.underworld) {
            EXPECT_EQ(G.EnemyName, "");
            EXPECT_FALSE(battle().mnudfairy.enabled());
            EXPECT_FALSE(battle().mnuuworld.enabled());
            EXPECT_FALSE(battle().tmranticheat.on());
            continue;
        }
        const std::string& log = battle().txtmain.text();
        // The log ends in the defeat text and two CR LF pairs, which make four characters.
        EXPECT_EQ(log.substr(log.size() - std::string(kDefeatText).size() - 4), kDefeatText + NL + NL);
        EXPECT_EQ(G.EnemyName, c.enemy);
        EXPECT_TRUE(battle().mnudfairy.enabled());
        EXPECT_TRUE(battle().mnuuworld.enabled());
        EXPECT_FALSE(battle().cmdslash.enabled());
        EXPECT_FALSE(battle().cmdxenir.enabled());
        EXPECT_FALSE(battle().mnulifepotion.enabled());
        EXPECT_FALSE(battle().cmdgotown.enabled());
        EXPECT_EQ(G.EnemyLife, 1);
        EXPECT_EQ(battle().lblehp.caption(), "Enemy Life:0");
        EXPECT_EQ(battle().lbllife.caption(), "Life:0");
        EXPECT_EQ(battle().imgload.assetName(), "imgnothing");
        EXPECT_EQ(commandsOfBattleMusic(), std::vector<std::string>{"Close"});
        // The double knock-out watch does not fire: the enemy holds 1.
        platform::advance(2000);
        EXPECT_TRUE(messages().empty());
    }
}

// Under GodMode a blow of 100000 leaves the Wizard standing, with life refilled to 2100 and magic
// to 3150, and no Death Fairy is offered.
TEST_F(EnemyTurnTest, GodModeKeepsTheCharacterStanding) {
    fight("Zombie", "Wizard", 7);
    G.GodMode = true;
    G.HP = 1;
    G.MP = 0;
    G.EnemyDamageMin = G.EnemyDamageMax = 100000;
    enemyTurn({0.0, 0.0, 0});
    EXPECT_TRUE(battle().loaded());
    EXPECT_EQ(G.HP, 2100);
    EXPECT_EQ(G.MP, 3150);
    EXPECT_EQ(battle().lbllife.caption(), "Life:2100");
    EXPECT_EQ(battle().lblmagic.caption(), "MP:3150");
    EXPECT_FALSE(battle().mnudfairy.enabled());
}

// Armorreward and Weaponreward start at -1, so a reward that is not drawn shows. Eretharr's
// rewards are fixed, take no draws and leave Armorreward at -1; the Dragon gives nothing and shows
// no message; the Elven Blade Warrior gives weapon points only.
TEST_F(EnemyTurnTest, WhatTheBeatenEnemiesLeaveBehind) {
    struct Case {
        const char* enemy;
        std::vector<double> gains;
        int armor, weapon;
        std::string message; // "" for none
    } cases[] = {
        {"Orc", {0.0, 0.999}, 5, 14, "You gained 5 Armor Points! You gained 14 Weapon Points!"},
        {"Haft", {0.999, 0.0}, 24, 15, "You gained 24 Armor Points! You gained 15 Weapon Points!"},
        {"Elven Blade Warrior", {0.999}, 0, 29, " You gained 29 Weapon Points!"},
        {"Knight", {0.0, 0.0}, 20, 10, "You gained 20 Armor Points! You gained 10 Weapon Points!"},
        {"Death Knight", {0.999, 0.999}, 99, 99, "You gained 99 Armor Points! You gained 99 Weapon Points!"},
        {"Quorona",
         {0.0, 0.9999999},
         10000,
         50000,
         "You gained 10000 Armor Points! You gained 50000 Weapon Points!"},
        {"Eretharr",
         {},
         300,
         500,
         "You gained 300 Armor Points from Eretharr's armor! You gain 500 Weapon Points from Eretharr's "
         "weapons!"},
        {"Dragon", {}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.enemy));
        fight(c.enemy);
        G.FreeBattle = "On";
        G.EnemyLife = 0;
        G.HP = 1000000;
        battle().Armorreward = battle().Weaponreward = -1;
        if (!c.message.empty()) boxes().ok(c.message);
        bool hundred = std::string(c.enemy) == "Death Knight";
        std::vector<double> draws =
            hundred ? std::vector<double>{0.0, 0.0, 0.0} : std::vector<double>{0.0, 0.0};
        // The gain draws go after the roll and R and before the victory number.
        draws.insert(draws.end(), c.gains.begin(), c.gains.end());
        draws.push_back(0);
        enemyTurn(draws);
        EXPECT_EQ(G.ArmorStrength, c.armor);
        EXPECT_EQ(G.WeaponPower, c.weapon);
        bool drawnArmor = c.armor > 0 && std::string(c.enemy) != "Eretharr";
        EXPECT_EQ(battle().Armorreward, drawnArmor ? c.armor : -1);
        EXPECT_EQ(G.EnemiesKilled, 1);
    }
}

// Half the experience reward is added and the total is rounded halves to even: 0 + 7.5 gives 8, 1
// + 7.5 = 8.5 gives 8, 0 + 12.5 gives 12, 100 + 8.5 gives 108 and 100 + 7.5 gives 108.
TEST_F(EnemyTurnTest, TheMoneyOfAWinRoundsHalvesToEven) {
    struct Case {
        int reward, money, after;
    } cases[] = {{15, 0, 8}, {15, 1, 8}, {25, 0, 12}, {17, 100, 108}, {15, 100, 108}};
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(testing::PrintToString(std::make_pair(c.reward, c.money))));
        fight("Wolf");
        G.FreeBattle = "On";
        G.EnemyExpReward = c.reward;
        G.Money = c.money;
        G.EnemyLife = -5;
        enemyTurn({0.0, 0.0, 0});
        EXPECT_EQ(G.Money, c.after) << c.reward << " " << c.money;
        EXPECT_EQ(battle().lblmoney.caption(), "Money:" + std::to_string(c.after));
    }
}

// A free win shows the Quorona menu only above level 30; the enemy list is enabled either way.
TEST_F(EnemyTurnTest, AFreeWinAboveLevelThirtyShowsTheQuorona) {
    for (int level : {30, 31}) {
        SCOPED_TRACE(startCase("Level " + std::to_string(level)));
        makeCharacter("Knight", level);
        openFreeBattles();
        battle().mnuquorona.setVisible(false);
        G.EnemyName = "Wolf";
        G.EnemyLife = 0;
        battle().Attacktext = "x";
        // Enemy life at 0 makes this turn the win; the draws are the roll, R and the victory
        // number.
        enemyTurn({0.0, 0.0, 0});
        EXPECT_EQ(battle().mnuquorona.visible(), level == 31);
        EXPECT_TRUE(battle().mnuenemies.enabled());
    }
}

// The roll, R and the victory number are all drawn even when the character survives and the enemy
// still stands.
TEST_F(EnemyTurnTest, TheVictoryNumberIsDrawnEveryTurn) {
    fight("Wolf");
    G.HP = 100000;
    script({0.0, 0.0, 0.3});
    battle().tmreattack.setEnabled(true);
    settle();
    expectDrawsUsed(); // the third number was the victory text's, though nobody won
}

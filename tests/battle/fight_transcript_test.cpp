// Whole fights, draw by draw, as the player sees them.
#include "battle_fixture.h"

#include "battle/battle_end.h"
#include "battle/enemy_attacks.h"
#include "core/shared_procedures.h"

#include <cmath>

namespace {

// Every expected log is built from this CR LF pair, so the comparisons with the text box are
// exact.
const std::string NL = "\r\n";
const std::string kSlash =
    "Drawing your sword, the ring from it being pulled out causes your enemy to halt hesitantly. During this "
    "moment, you take advantage of the enemy's surprise and bring your sword down upon his skull. You deal ";
const std::string kArrows =
    "Pulling out your bow, you quickly fit three arrows at once and loose them at the enemy. You deal ";
const std::string kFireball = "Your fireball slams into the enemy, throwing him back several feet. You deal ";
const std::string kEnergyBolt = "Gathering up the energy in the air around, you concentrate it and strike "
                                "your enemy, feeling the shock of the "
                                "impact all the way through your arm. You deal ";
const std::string kLightning =
    "Lightning blazes from your hands, striking into your opponent and shocking him. You deal ";
const std::string kMagicPotion = "Pulling the cap off the bottle, you frantically pour the contents down "
                                 "your throat. Instantly, you feel a warm "
                                 "sensation spread throughout your body. You seize your staff and stand up. "
                                 "You glare at the area around you, "
                                 "your mind clear.";

// Takes the answer text from findEnemyAttack, the same table the battle draws from; the roll must
// name an attack that this enemy has.
std::string answer(const char* enemy, int roll) {
    return findEnemyAttack(enemy, roll)->text;
}

// One exchange as the log tells it: the player's blow, the enemy's answer.
std::string exchange(const std::string& blow, int dealt, const std::string& enemyAttack, int taken) {
    // For example exchange(kSlash, 75, answer("Wolf", 1), 40) yields the slash text, "75 damage.",
    // a line break, the Wolf's attack, " The enemy deals 40 damage." and a blank line.
    return blow + std::to_string(dealt) + " damage." + NL + enemyAttack + " The enemy deals " +
           std::to_string(taken) + " damage." + NL + NL;
}

} // namespace

TEST_F(BattleTest, AKnightBeatsAWolfOnTheMap) {
    makeCharacter("Knight", 1);
    // EncounterX 5 and EncounterY 3 point at the fifth character of row 3, the 'c', which the win
    // turns into 'A'.
    G.Map[3] = "AAAAcAAA";
    G.EncounterX = 5;
    G.EncounterY = 3;
    platform::screen("Dalmuth").show();
    G.EnemyName = "Wolf";
    Start_Battle();
    EXPECT_FALSE(platform::screen("Dalmuth").visible());
    // The enabled battle timer runs the Wolf's set-up on these four draws, and the checks that
    // follow pin its results: 200 life, 30 experience and a 50 to 100 damage range.
    script({pick(0, 2), pick(40, 161), pick(15, 36), pick(7, 10)});
    battle().tmrbattle.setEnabled(true);
    settle();
    expectDrawsUsed();
    EXPECT_EQ(G.EnemyLife, 200);
    EXPECT_EQ(G.EnemyExpReward, 30);
    EXPECT_EQ(G.DamageMin, 50);
    EXPECT_EQ(G.DamageMax, 100);

    // 0.5 across the 50 to 100 range gives the 75 in the log, leaving the Wolf 200 - 75 = 125. Its
    // answer of 40 leaves the Knight at 560, so he began at 600.
    script({0.5, pick(1, 10), 0.5, pick(5, 11)});
    clickAndRun(battle().cmdslash);
    expectDrawsUsed();
    EXPECT_EQ(battle().lblehp.caption(), "Enemy Life: 125");
    EXPECT_EQ(battle().lbllife.caption(), "Life:560");

    // The arrows take the Wolf from 125 to 21, so the 0.99 draw dealt 104. The Knight drops by 70
    // from 560 to 490.
    script({0.99, pick(8, 10), pick(2, 11)});
    clickAndRun(battle().cmdarrows);
    expectDrawsUsed();
    EXPECT_EQ(G.EnemyLife, 21);
    EXPECT_EQ(G.HP, 490);

    // A 0.0 draw gives the slash its minimum of 50, which takes the Wolf from 21 to -29 and ends
    // the fight; the Knight falls by 46 from 490 to 444.
    script({0.0, pick(4, 10), 0.5, pick(3, 11)});
    clickAndRun(battle().cmdslash);
    expectDrawsUsed();

    // The log opens with a bare line break and leaves an empty line between exchanges. The last
    // exchange runs straight into the victory text and two line breaks.
    std::string log = NL;
    log += exchange(kSlash, 75, answer("Wolf", 1), 40) + NL;
    log += exchange(kArrows, 104, answer("Wolf", 8), 70) + NL;
    log += exchange(kSlash, 50, answer("Wolf", 4), 46) + victoryText(3) + NL + NL;
    EXPECT_EQ(battle().txtmain.text(), log);
    EXPECT_EQ(battle().txtmain.caret(), log.size());

    EXPECT_EQ(G.HP, 444);
    EXPECT_EQ(G.EnemyLife, -29);
    EXPECT_EQ(G.Experience, 30);
    EXPECT_EQ(G.Money, 10015);
    EXPECT_EQ(G.EnemiesKilled, 1);
    EXPECT_EQ(G.EnemyName, "");
    EXPECT_EQ(G.Map[3], "AAAAAAAA"); // the beaten wolf's cell is cleared
    // After the win the caption reads "Enemy Life:0", with no space and 0 rather than -29, unlike
    // the "Enemy Life: 125" shown during the fight.
    EXPECT_EQ(battle().lblehp.caption(), "Enemy Life:0");
    EXPECT_EQ(battle().lbllife.caption(), "Life:444");
    EXPECT_EQ(battle().lblexperience.caption(), "Experience: 30");
    EXPECT_EQ(battle().lblmoney.caption(), "Money:10015");
    EXPECT_EQ(battle().imgload.assetName(), "imgnothing");
    EXPECT_FALSE(battle().cmdslash.enabled());
    EXPECT_FALSE(battle().cmdarrows.enabled());
    EXPECT_TRUE(battle().cmdgotown.enabled());
    EXPECT_FALSE(battle().mnuenemies.enabled());
    EXPECT_FALSE(battle().tmreattack.on());
    EXPECT_EQ(wavs(), (std::vector<std::string>{"slash.wav", "arrow.wav", "slash.wav"}));
    EXPECT_EQ(commandsOfBattleMusic(), (std::vector<std::string>{"Open", "Play", "Close"}));
    EXPECT_TRUE(messages().empty());

    // The town button unloads the battle screen, shows the town again and sets FreeBattle to
    // "Off".
    clickAndRun(battle().cmdgotown);
    EXPECT_FALSE(battle().loaded());
    EXPECT_TRUE(platform::screen("Dalmuth").visible());
    EXPECT_EQ(G.FreeBattle, "Off");
}

// A level 5 Wizard enters free battles from the town selection, beats a Golem and then an Orc, and
// goes back; each new fight starts a fresh log.
TEST_F(BattleTest, AWizardFightsTwoFreeBattles) {
    makeCharacter("Wizard", 5);
    G.Location = "Townselection";
    openFreeBattles();
    EXPECT_TRUE(battle().mnuenemies.enabled());
    EXPECT_TRUE(battle().cmdgotown.enabled());
    EXPECT_FALSE(battle().tmrbattle.on());
    EXPECT_EQ(battle().lblmagic.caption(), "MP:2250");
    EXPECT_FALSE(battle().mnuquorona.visible());

    boxes().ok("You find a Golem");
    script({pick(8, 10)});
    ASSERT_TRUE(battle().mnuweak.click());
    EXPECT_FALSE(battle().cmdgotown.enabled());
    EXPECT_FALSE(battle().mnuenemies.enabled());
    script({pick(1, 2), pick(0, 221), pick(45, 46), pick(0, 10)});
    settle();
    expectDrawsUsed();
    EXPECT_EQ(G.EnemyLife, 240);
    EXPECT_EQ(G.DamageMin, 250);
    EXPECT_EQ(G.DamageMax, 500);
    EXPECT_TRUE(battle().cmdebolt.enabled());
    EXPECT_FALSE(battle().cmdterase.enabled());

    script({0.5, pick(6, 10), pick(10, 11)}); // the Golem's choke draws no number
    clickAndRun(battle().cmdfireball);
    expectDrawsUsed();
    // The fireball costs 90 MP (2250 to 2160), and the Golem's 45 takes HP to 1455.
    EXPECT_EQ(G.MP, 2160);
    EXPECT_EQ(G.HP, 1455);
    EXPECT_EQ(G.Experience, 90);
    EXPECT_EQ(G.Money, 10045);
    EXPECT_EQ(battle().txtmain.text(),
              NL + exchange(kFireball, 437, answer("Golem", 6), 45) + victoryText(10) + NL + NL);
    EXPECT_TRUE(battle().mnuenemies.enabled());
    EXPECT_TRUE(battle().cmdgotown.enabled());
    EXPECT_FALSE(battle().cmdfireball.enabled());

    boxes().ok("You find an Orc");
    script({pick(3, 10), 0, 0, 0, 0});
    clickAndRun(battle().mnucommon);
    expectDrawsUsed();
    EXPECT_EQ(G.EnemyLife, 1400);
    EXPECT_EQ(battle().txtmain.text(), NL);

    // Energy Bolt costs 700 MP (2160 to 1460) and deals 300, leaving the Orc 1100; its 250 takes
    // HP from 1455 to 1205.
    script({0.0, pick(0, 10), 0.0, 0});
    clickAndRun(battle().cmdebolt);
    EXPECT_EQ(G.MP, 1460);
    EXPECT_EQ(G.EnemyLife, 1100);
    EXPECT_EQ(G.HP, 1205);

    // The largest double below 1.0.
    const double highest = std::nextafter(1.0, 0.0);
    // Lightning deals 499, taking the Orc from 1100 to 601, and its 350 takes HP to 855.
    script({highest, pick(8, 10), 0});
    clickAndRun(battle().cmdlightning);
    EXPECT_EQ(G.EnemyLife, 601);
    EXPECT_EQ(G.HP, 855);

    // The potion refills MP from 1460 to 2250 and uses up one potion, with no enemy turn.
    ASSERT_TRUE(battle().mnumagicpotion.click()); // no turn: no draw
    EXPECT_EQ(G.MP, 2250);
    EXPECT_EQ(G.MagicPotions, 2);

    boxes().ok("You gained 9 Armor Points! You gained 14 Weapon Points!");
    // The top draw makes the fireball take the Orc from 601 to -24, and its 250 leaves HP at 605;
    // the box announcing 9 armor and 14 weapon points must appear.
    script({highest, pick(3, 10), 0.0, pick(4, 10), pick(9, 10), pick(0, 11)});
    clickAndRun(battle().cmdfireball);
    expectDrawsUsed();
    EXPECT_EQ(G.EnemyLife, -24); // 374.99999999999994 + 250 is 625 in double precision
    EXPECT_EQ(G.HP, 605);
    EXPECT_EQ(G.ArmorStrength, 9);
    EXPECT_EQ(G.WeaponPower, 14);
    EXPECT_EQ(battle().Armorreward, 9);
    EXPECT_EQ(battle().Weaponreward, 14);
    EXPECT_EQ(G.Experience, 190);
    EXPECT_EQ(G.Money, 10095);
    EXPECT_EQ(G.EnemiesKilled, 2);

    std::string log = NL;
    log += exchange(kEnergyBolt, 300, answer("Orc", 0), 250) + NL;
    log += exchange(kLightning, 499, answer("Orc", 8), 350) + NL;
    log += kMagicPotion + NL + NL;
    log += exchange(kFireball, 625, answer("Orc", 3), 250) + victoryText(0) + NL + NL;
    EXPECT_EQ(battle().txtmain.text(), log);
    // Each fight opens, plays and closes its own music, so the command list appears twice.
    EXPECT_EQ(wavs(),
              (std::vector<std::string>{"fireball.wav", "Energy Bolt.wav", "lightning.wav", "fireball.wav"}));
    EXPECT_EQ(commandsOfBattleMusic(),
              (std::vector<std::string>{"Open", "Play", "Close", "Open", "Play", "Close"}));
    EXPECT_EQ(sound().events[0].file, "battle2.mid");

    // Free battles clear no map cell and call no quest.
    clickAndRun(battle().cmdgotown);
    EXPECT_FALSE(battle().loaded());
    EXPECT_TRUE(platform::screen("Townselection").visible());
    EXPECT_EQ(G.FreeBattle, "Off");
}

/*
 * Checks how a fight is set up before the first blow. It covers each catalogue enemy's life,
 * reward, damage, picture and music at its lowest and highest draws, the actions each class gets
 * by level, the introductions that scale a foe and the quests that force one, level-ups during
 * set-up, the thief's theft and an enemy not in the catalogue. Draws are scripted in the order the
 * set-up takes them: a first draw every enemy takes, then life when it ranges, reward when it is
 * drawn, and then the introduction's rolls.
 */
#include "battle_fixture.h"

#include "core/fight_start.h"
#include "core/save_file.h"
#include "core/screen_names.h"

#include <climits>

namespace {

// The lowest draw, which is expected to give the bottom of every range.
constexpr double kLow = 0.0;
// Just under 1, which is expected to give the top value of each range and never one past it.
constexpr double kHigh = 0.9999999;

// One row per enemy at Level 1: the life and reward ranges, the fixed damage range, the picture
// asset, and the music file for a low and for a high first draw.
struct CatalogueCase {
    const char* name;
    int lifeLow, lifeHigh;
    int rewardLow, rewardHigh; // -1: the reward is not set by the row
    int damageMin, damageMax;
    const char* picture;
    const char* music0;
    const char* music1;
};

// The catalogue as the game's design gives it, at Level 1.
const CatalogueCase kCatalogue[] = {
    {"Wolf", 160, 320, 15, 50, 10, 70, "Imgwolf", "battle.mid", "battle2.mid"},
    {"Big Lizard", 200, 400, 20, 45, 30, 90, "imgbiglizard", "battle.mid", "battle2.mid"},
    {"Golem", 240, 460, 45, 90, 50, 140, "Imggolem", "battle.mid", "battle2.mid"},
    {"Orc", 1400, 2400, 100, 250, 250, 350, "ImgOrc", "battle3.mid", "battle4.mid"},
    {"Skeleton", 900, 3200, 80, 400, 200, 400, "ImgSkeleton", "battle3.mid", "battle4.mid"},
    {"Zombie", 600, 4000, 50, 700, 90, 500, "ImgZombie", "battle3.mid", "battle4.mid"},
    {"Sword Wraith", 6000, 7499, 400, 549, 950, 1100, "ImgWraith", "battle5.mid", "battle6.mid"},
    {"Nightwalker", 5000, 5999, 450, 524, 700, 1400, "ImgNightwalker", "battle5.mid", "battle6.mid"},
    {"Haft", 7500, 9499, 500, 624, 1000, 1500, "ImgHaft", "battle5.mid", "battle6.mid"},
    {"Reaper", 9000, 10999, 750, 949, 1500, 2500, "ImgReaper", "battle7.mid", "battle8.mid"},
    {"Dragon", 13000, 16999, 1200, 1499, 2200, 3000, "ImgDragon", "battle7.mid", "battle8.mid"},
    {"Death Knight", 11000, 13999, 1000, 1199, 1800, 2800, "ImgDeathKnight", "battle7.mid", "battle8.mid"},
    {"Quorona", 100000, 999999, 100000, 999999, 4500, 9000, "imgquorona", "boss.mid", "boss.mid"},
    {"Elven Blade Warrior", 8500, 9699, 600, 679, 1000, 1200, "imgelf", "battle5.mid", "battle6.mid"},
    {"Heq", 12500, 13399, 900, 999, 1400, 1800, "ImgHeq", "battle5.mid", "battle6.mid"},
    {"Knight", 10000, 11499, 750, 949, 1200, 1500, "ImgKnight", "battle5.mid", "battle6.mid"},
    {"Wizard", 8000, 8999, 800, 1049, 1500, 1900, "ImgWizard", "battle5.mid", "battle6.mid"},
    {"Chicken", 200, 400, 100, 200, 20, 70, "ImgChicken", "battle.mid", "battle2.mid"},
    {"Peasant", 300, 500, 150, 249, 50, 120, "ImgPeasant", "battle.mid", "battle2.mid"},
    {"Priest", 1200, 1499, 450, 549, 250, 400, "ImgPriest", "battle3.mid", "battle4.mid"},
    {"Royal Guard", 1750, 1949, 500, 549, 400, 550, "imgrguard", "battle3.mid", "battle4.mid"},
    {"Eretharr", 25000, 25000, 10000, 10000, 3500, 5000, "imgeretharr", "boss.mid", "boss.mid"},
    {"Skeleton Commander", 12000, 12000, 3000, 3000, 800, 1050, "imgskeletonc", "boss.mid", "boss.mid"},
    {"KPolyform", 100000, 100000, -1, -1, 4500, 7500, "imgkpolyform", "boss2.mid", "boss2.mid"},
    {"WPolyform", 75000, 75000, -1, -1, 5000, 8500, "imgwpolyform", "boss2.mid", "boss2.mid"},
};

// A life range whose two ends are equal is fixed and takes no draw.
bool fixedLife(const CatalogueCase& c) {
    return c.lifeLow == c.lifeHigh;
}
// The reward takes a draw only when the row sets a real range; the Quorona is left out because its
// reward comes from its life draw, as TheQuoronasRewardIsItsLifeAndGrowsApartFromIt shows.
bool drawnReward(const CatalogueCase& c) {
    return c.rewardLow >= 0 && c.rewardLow != c.rewardHigh && std::string(c.name) != "Quorona";
}
// These four enemies take no introduction roll and are refused the instant kills.
bool boss(const std::string& n) {
    return n == "Eretharr" || n == "Skeleton Commander" || n == "KPolyform" || n == "WPolyform";
}

} // namespace

// Each row is set up twice, once with every draw at its lowest and once at its highest, and the
// number of draws is built from the row so that none is left over or missing.
TEST_F(BattleTest, EveryEnemyOfTheCatalogueAtItsLowestAndHighestDraws) {
    for (const CatalogueCase& c : kCatalogue) {
        for (double v : {kLow, kHigh}) {
            SCOPED_TRACE(startCase(std::string(c.name) + (v == kLow ? " low" : " high")));
            makeCharacter("Knight", 1);
            // 4242 marks the reward field: rows with -1 must leave it in place.
            G.EnemyExpReward = 4242;
            std::vector<double> draws = {v};
            if (!fixedLife(c)) draws.push_back(v);
            if (drawnReward(c)) draws.push_back(v);
            if (!boss(c.name)) draws.push_back(kLow); // the introduction's roll
            startForcedFight(c.name, draws);
            int life = v == kLow ? c.lifeLow : c.lifeHigh;
            EXPECT_EQ(G.EnemyLife, life);
            EXPECT_EQ(battle().lblehp.caption(), "Enemy Life: " + std::to_string(life));
            int reward = c.rewardLow < 0 ? 4242 : (v == kLow ? c.rewardLow : c.rewardHigh);
            EXPECT_EQ(G.EnemyExpReward, reward);
            EXPECT_EQ(G.EnemyDamageMin, c.damageMin);
            EXPECT_EQ(G.EnemyDamageMax, c.damageMax);
            EXPECT_EQ(battle().imgload.assetName(), c.picture);
            // The set-up's last two sound events must be the Open of the chosen piece and its
            // Play.
            auto& opens = sound().events;
            ASSERT_GE(opens.size(), 2u);
            EXPECT_EQ(opens[opens.size() - 2].command, "Open");
            EXPECT_EQ(opens[opens.size() - 2].file, v == kLow ? c.music0 : c.music1);
            EXPECT_EQ(opens.back().command, "Play");
            // The set-up leaves Deadlier at 0.
            EXPECT_EQ(battle().Deadlier, 0);
        }
    }
}

// Death Slash and Death Shock come at Level 41, against every enemy but the four bosses and
// the Quorona.
TEST_F(BattleTest, TheInstantKillsAgainstEveryEnemyOfTheCatalogue) {
    // Both classes at Level 41 face every row; seed 7 and accepted boxes let the set-up run
    // without scripted draws.
    for (const CatalogueCase& c : kCatalogue) {
        for (const char* type : {"Knight", "Wizard"}) {
            SCOPED_TRACE(startCase(std::string(c.name) + " " + type));
            makeCharacter(type, 41);
            boxes().acceptUnscriptedMessages = true;
            platform::seedRandom(7);
            G.FreeBattle = "Off";
            G.EnemyName = c.name;
            battle().show();
            settle();
            const bool offered = !boss(c.name) && std::string(c.name) != "Quorona";
            EXPECT_EQ(battle().button(type == std::string("Knight") ? "cmddslash" : "cmddshock").enabled(),
                      offered);
        }
    }
}

// After a plain set-up the log is one line break with the caret after its 2 characters, the ways
// out are off, and the labels show the character, with 3 x 600 = 1800 life for a Level 3 Knight.
TEST_F(BattleTest, TheLogHoldsOnlyAnEmptyLineAndGoBackIsOff) {
    makeCharacter("Knight", 3);
    G.Strength = 10;
    startForcedFight("Orc", {0, 0, 0, 0});
    EXPECT_EQ(battle().txtmain.text(), "\r\n");
    EXPECT_EQ(battle().txtmain.caret(), 2u);
    EXPECT_FALSE(battle().cmdgotown.enabled());
    EXPECT_FALSE(battle().mnuenemies.enabled());
    EXPECT_FALSE(battle().tmrbattle.on());
    // With Strength 10 at Level 3 the Knight's damage range is 180 to 330.
    EXPECT_EQ(G.DamageMin, 180);
    EXPECT_EQ(G.DamageMax, 330);
    EXPECT_EQ(battle().caption(), "Battlefield");
    EXPECT_EQ(battle().lbllevel.caption(), "Level:3");
    EXPECT_EQ(battle().lbllife.caption(), "Life:1800");
    EXPECT_EQ(battle().lblmoney.caption(), "Money:10000");
    EXPECT_EQ(battle().lblexperience.caption(), "Experience: 0");
    EXPECT_EQ(battle().lblmagic.caption(), "");
    EXPECT_FALSE(battle().mnumagicpotion.visible());
    EXPECT_FALSE(battle().mnurefillingpotion.visible());
    EXPECT_TRUE(battle().mnulifepotion.enabled());
}

// Golden Gloves raise the range by a quarter and drop the fraction: 180 x 1.25 = 225, and 330 x
// 1.25 = 412.5 becomes 412.
TEST_F(BattleTest, GoldenGlovesRoundTheDamageRangeDown) {
    makeCharacter("Knight", 3);
    G.Strength = 10;
    G.GoldenGloves = true;
    startForcedFight("Orc", {0, 0, 0, 0});
    EXPECT_EQ(G.DamageMin, 225);
    EXPECT_EQ(G.DamageMax, 412);
}

// Every action button is checked against the row's list, so a row fails if a button is wrongly on
// as well as if one is missing.
TEST_F(BattleTest, ActionsByClassAndLevel) {
    struct Case {
        const char* type;
        int level;
        const char* enemy;
        std::vector<std::string> enabled;
    } cases[] = {
        {"Knight", 1, "Orc", {"cmdslash", "cmdarrows"}},
        {"Knight", 5, "Orc", {"cmdslash", "cmdarrows", "cmdmswing"}},
        {"Knight", 15, "Orc", {"cmdslash", "cmdarrows", "cmdmswing", "cmdscombo"}},
        {"Knight", 41, "Orc", {"cmdslash", "cmdarrows", "cmdmswing", "cmdscombo", "cmdspower", "cmddslash"}},
        {"Knight", 41, "Quorona", {"cmdslash", "cmdarrows", "cmdmswing", "cmdscombo", "cmdspower"}},
        {"Wizard", 4, "Orc", {"cmdlightning", "cmdfireball"}},
        {"Wizard", 15, "Orc", {"cmdlightning", "cmdfireball", "cmdebolt", "cmdterase"}},
        {"Wizard", 25, "Orc", {"cmdlightning", "cmdfireball", "cmdebolt", "cmdterase", "cmdaerir"}},
        {"Wizard",
         41,
         "Orc",
         {"cmdlightning", "cmdfireball", "cmdebolt", "cmdterase", "cmdaerir", "cmddshock"}},
        {"Wizard", 41, "Eretharr", {"cmdlightning", "cmdfireball", "cmdebolt", "cmdterase", "cmdaerir"}},
        {"Tinker", 41, "Orc", {}},
    };
    const char* all[] = {"cmdlightning", "cmdfireball", "cmdebolt",  "cmdterase", "cmdaerir",  "cmddshock",
                         "cmdslash",     "cmdarrows",   "cmdmswing", "cmdscombo", "cmdspower", "cmddslash"};
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.type) + " " + std::to_string(c.level) + " " + c.enemy));
        makeCharacter(c.type, c.level);
        platform::seedRandom(7);
        G.EnemyName = c.enemy;
        battle().show();
        settle();
        for (const char* b : all) {
            bool expected = std::find(c.enabled.begin(), c.enabled.end(), b) != c.enabled.end();
            EXPECT_EQ(battle().button(b).enabled(), expected) << b;
        }
        // The Xenir button stays hidden because no row here fights a Polyform.
        EXPECT_FALSE(battle().cmdxenir.visible());
    }
}

// The Xenir sword button shows only against the two Polyforms and only while the sword is held;
// against Eretharr it stays hidden.
TEST_F(BattleTest, XenirSwordOnlyAgainstPolyformWhileHeld) {
    struct Case {
        const char* enemy;
        bool held;
        bool shown;
    } cases[] = {{"KPolyform", true, true},
                 {"WPolyform", true, true},
                 {"WPolyform", false, false},
                 {"Eretharr", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.enemy) + (c.held ? ", held" : ", not held")));
        makeCharacter("Knight", 30);
        G.XenirSword = c.held;
        startForcedFight(c.enemy, {0});
        EXPECT_EQ(battle().cmdxenir.visible(), c.shown) << c.enemy;
    }
}

TEST_F(BattleTest, IntroductionsByLevel) {
    const std::string veteran = "Your opponent is a veteran";
    const std::string green = "A strange green aura";
    const std::string dark = "Your foe grins at you";
    // Expected figures are the Wolf's 161 life, 10 to 70 damage and 20 reward, scaled and
    // truncated. The veteran gives 161 x 1.25 = 201.25, so 201, with damage and reward up a tenth
    // (11, 77, 22). The green aura gives 161 x 1.66 = 267.26, so 267, with 13, 91 and 26. The grin
    // gives 161 x 1.5 = 241.5, so 241, with 15, 105 and 30.
    struct Case {
        int level;
        std::vector<double> rolls; // R(10), then the level's own draw
        std::string intro;         // "" for none
        int life;                  // Wolf drawn with life 161
        int damageMin, damageMax;
        int reward; // drawn 20
    } cases[] = {
        {5, {pick(9, 10)}, "", 161, 10, 70, 20},
        {6, {pick(9, 10), pick(4, 6)}, veteran, 201, 11, 77, 22},
        {11, {pick(0, 10), pick(3, 6)}, "", 161, 10, 70, 20},
        {12, {pick(9, 10), pick(6, 8)}, green, 267, 13, 91, 26},
        {24, {pick(9, 10), pick(5, 8)}, veteran, 201, 11, 77, 22},
        {25, {pick(8, 10)}, dark, 241, 15, 105, 30},
        {25, {pick(3, 10)}, "", 161, 10, 70, 20},
    };
    // Level 5 takes only the R(10) draw. Levels 6 and 11 draw again out of six, and levels 12 and
    // 24 out of eight. At 25 there is no second draw: a roll of 8 gives the grin and a roll of 3
    // gives nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase("level " + std::to_string(c.level)));
        makeCharacter("Knight", c.level);
        // pick(1, 161) gives life 160 + 1 = 161 from the Wolf's 161 values 160..320, and pick(5,
        // 36) gives reward 15 + 5 = 20 from its 36 values 15..50.
        std::vector<double> draws = {0, pick(1, 161), pick(5, 36)};
        draws.insert(draws.end(), c.rolls.begin(), c.rolls.end());
        startForcedFight("Wolf", draws);
        EXPECT_EQ(G.EnemyLife, c.life);
        EXPECT_EQ(G.EnemyDamageMin, c.damageMin);
        EXPECT_EQ(G.EnemyDamageMax, c.damageMax);
        EXPECT_EQ(G.EnemyExpReward, c.reward);
        const std::string& log = battle().txtmain.text();
        // With no introduction the log keeps its single line break and the label shows the base
        // life.
        if (c.intro.empty()) {
            EXPECT_EQ(log, "\r\n");
            EXPECT_EQ(battle().lblehp.caption(), "Enemy Life: 161");
        } else {
            EXPECT_EQ(log.rfind(c.intro, 0), 0u) << log;
            EXPECT_EQ(log.substr(log.size() - 5), ".\r\n\r\n");
            EXPECT_EQ(battle().lblehp.caption(), "Enemy Life:" + std::to_string(c.life));
        }
        EXPECT_EQ(battle().Deadlier, 0);
    }
}

// Setting Deadlier before the set-up forces its introduction even at Level 1 and skips the
// introduction's roll.
TEST_F(BattleTest, AQuestForcesItsIntroductionAtAnyLevel) {
    makeCharacter("Knight", 1);
    battle().load();
    battle().Deadlier = 6; // Osgaloth's wolf
    G.EnemyName = "Wolf";
    script({0, pick(100, 161), pick(0, 36)}); // no roll of the introduction
    battle().tmrbattle.setEnabled(true);
    settle();
    expectDrawsUsed();
    EXPECT_EQ(G.EnemyLife, 431); // 260 x 1.66 = 431.6
    // Damage is scaled by 1.3 as well, so 10 and 70 become 13 and 91.
    EXPECT_EQ(G.EnemyDamageMin, 13);
    EXPECT_EQ(G.EnemyDamageMax, 91);
    EXPECT_EQ(G.EnemyExpReward, 19); // 15 x 1.3 = 19.5
    EXPECT_EQ(battle().txtmain.text().rfind("A strange green aura", 0), 0u);
    EXPECT_EQ(battle().Deadlier, 0);

    // Peromatica's skeleton: the veteran.
    battle().Deadlier = 4;
    G.EnemyName = "Skeleton";
    script({0, 0, 0});
    battle().tmrbattle.setEnabled(true);
    settle();
    expectDrawsUsed();
    EXPECT_EQ(G.EnemyLife, 1125);
    EXPECT_EQ(battle().txtmain.text().rfind("Your opponent is a veteran", 0), 0u);
}

// A quest's fight begins through startFight: no box, no map cell to clear, the town hidden,
// and the introduction forced before the set-up runs.
TEST_F(BattleTest, AFightStartedByAQuestForcesItsIntroduction) {
    makeCharacter("Knight", 1);
    G.FreeBattle = free_battle::Off;
    G.EncounterX = 5;
    G.EncounterY = 3;
    platform::screen(screens::Dalmuth).show();
    // introduction = 6 acts like Deadlier = 6 above, giving the same green aura and the same 431
    // life from the same draws.
    startFight({.enemy = "Wolf", .introduction = 6});
    EXPECT_EQ(G.EnemyName, "Wolf");
    // Both encounter fields at -1 tie no map cell to the fight.
    EXPECT_EQ(G.EncounterX, -1);
    EXPECT_EQ(G.EncounterY, -1);
    EXPECT_FALSE(platform::screen(screens::Dalmuth).visible());
    EXPECT_TRUE(battle().visible());
    script({0, pick(100, 161), pick(0, 36)}); // no roll of the introduction
    settle();
    expectDrawsUsed();
    EXPECT_EQ(G.EnemyLife, 431);
    EXPECT_EQ(battle().txtmain.text().rfind("A strange green aura", 0), 0u);
}

// At Level 12, pick(12345, 900000) gives life 100000 + 12345 = 112345. The reward starts from that
// same number, but each is then scaled by its own factor. The draws pick(9, 10) and pick(6, 8)
// select the green aura.
TEST_F(BattleTest, TheQuoronasRewardIsItsLifeAndGrowsApartFromIt) {
    makeCharacter("Knight", 12);
    startForcedFight("Quorona", {0, pick(12345, 900000), pick(9, 10), pick(6, 8)});
    EXPECT_EQ(G.EnemyLife, 186492);      // 112345 x 1.66 = 186492.7
    EXPECT_EQ(G.EnemyExpReward, 146048); // 112345 x 1.3 = 146048.5
}

// A Knight with 350 experience against 100 needed gains two levels in one set-up, with a box for
// each, and HP refills to 3 x 600 = 1800.
TEST_F(BattleTest, AKnightGainsSeveralLevelsInOneSetUp) {
    makeCharacter("Knight", 1);
    G.HP = 5;
    G.Experience = 350;
    G.NextLevelExp = 100;
    boxes().ok("You have gained enough experience and leveled up!").ok("You are now Level 3.");
    startForcedFight("Orc", {0, 0, 0, 0});
    EXPECT_EQ(G.Level, 3);
    EXPECT_EQ(G.HP, 1800);
    EXPECT_EQ(G.NextLevelExp, 600);
    EXPECT_EQ(battle().lbllevel.caption(), "Level:3");
    EXPECT_EQ(battle().lbllife.caption(), "Life:1800");
    EXPECT_EQ(G.DamageMin, 150); // the new level counts for the damage range
}

// A Wizard rises from Level 4 to 6 in one set-up with a single box. HP becomes 6 x 300 = 1800, MP
// becomes 6 x 450 = 2700, and cmdebolt is switched on.
TEST_F(BattleTest, AWizardLevelsUpWithMagicAndNewSpells) {
    makeCharacter("Wizard", 4);
    G.Experience = 2099;
    G.NextLevelExp = 1000;
    boxes().ok("You have gained enough experienced and leveled up! Your new level is 6.");
    // The introduction is rolled at the old level, 4: no second draw.
    startForcedFight("Orc", {0, 0, 0, pick(9, 10)});
    EXPECT_EQ(G.Level, 6);
    EXPECT_EQ(G.HP, 1800);
    EXPECT_EQ(G.MP, 2700);
    EXPECT_EQ(G.NextLevelExp, 2100);
    EXPECT_EQ(battle().lblmagic.caption(), "MP:2700");
    EXPECT_TRUE(battle().cmdebolt.enabled());
    EXPECT_EQ(battle().txtmain.text(), "\r\n");
}

// The level and the experience end where a saved game can carry them.
TEST_F(BattleTest, TheLevelUpStopsAtTheEndsOfTheRanges) {
    // The cases sit at the top of the experience and level ranges. Each must end with the level
    // not lowered, positive HP, MP and damage, and exactly one box shown.
    const int most = static_cast<int>(kScaledMost);
    struct Case {
        int level;
        int experience;
        int next;
    } cases[] = {{1, most, most - 5}, {1, most, most}, {most, most, 0}, {most - 1, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(testing::PrintToString(std::make_pair(c.level, c.experience))));
        makeCharacter("Wizard", 1);
        G.Level = c.level;
        G.Experience = c.experience;
        G.NextLevelExp = c.next;
        boxes().acceptUnscriptedMessages = true;
        platform::seedRandom(3);
        G.EnemyName = "Orc";
        battle().show();
        settle();
        EXPECT_GE(G.Level, c.level);
        EXPECT_GT(G.HP, 0);
        EXPECT_GT(G.MP, 0);
        EXPECT_GT(G.DamageMax, 0);
        EXPECT_EQ(boxes().messages().size(), 1u);
    }
}

// After the first draw the Thief takes draws for life, reward, what to steal (0 money, 1 Life
// Potions), the share and the introduction. The share is 10 + R(50) percent and is cut down to a
// whole number: 29 percent of 10000 is 2900, and 59 percent of 5 potions is 2.95, so 2. Zero or
// negative money loses nothing.
TEST_F(BattleTest, TheThiefStealsMoneyOrPotionsAndNothingFromADebt) {
    struct Case {
        int takex;
        int share; // R(50): the share is 10 + it percent
        int money;
        int potions;
        int moneyAfter;
        int potionsAfter;
        int taken;
        const char* message;
    } cases[] = {
        {0, 19, 10000, 5, 7100, 5, 2900, "The thief runs off with some of your money!"},
        {0, 47, 10000, 5, 4301, 5, 5699,
         "The thief runs off with some of your money!"}, // 0.57 x 10000 falls short
        {0, 49, 0, 5, 0, 5, 0, "The thief runs off with some of your money!"},
        {0, 49, -500, 5, -500, 5, 0, "The thief runs off with some of your money!"},
        {1, 49, 10000, 5, 10000, 3, 2, "The thief runs off with some of of your Life potions!"},
        {1, 19, 10000, 100, 10000, 72, 28,
         "The thief runs off with some of of your Life potions!"}, // 0.29 x 100 falls short too
        {1, 0, 10000, 0, 10000, 0, 0, "The thief runs off with some of of your Life potions!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.message + std::to_string(c.money)));
        makeCharacter("Knight", 2);
        G.Money = c.money;
        G.LifePotions = c.potions;
        boxes().ok().ok(c.message);
        startForcedFight("Thief", {0, pick(60, 61), pick(0, 40), pick(c.takex, 2), pick(c.share, 50), 0});
        // The first box announces the bandit, and the second is the theft message.
        EXPECT_NE(boxes().shown[0].text.find("BANDIT"), std::string::npos);
        EXPECT_EQ(G.EnemyLife, 960);
        EXPECT_EQ(G.EnemyExpReward, 20);
        EXPECT_EQ(G.EnemyDamageMin, 40);
        EXPECT_EQ(G.EnemyDamageMax, 90);
        EXPECT_EQ(battle().Takex, c.takex);
        EXPECT_EQ(battle().Takeamount, c.taken);
        EXPECT_EQ(G.Money, c.moneyAfter);
        EXPECT_EQ(G.LifePotions, c.potionsAfter);
        EXPECT_EQ(battle().lblmoney.caption(), "Money: " + std::to_string(c.moneyAfter));
        EXPECT_EQ(battle().imgload.assetName(), "ImgThief");
        EXPECT_EQ(sound().events.back().file, "thief.mid");
    }
}

// A name not in the catalogue leaves the enemy's life and damage as they were, its label empty and
// its music silent. The character's side is still set up: the actions are on and a Level 2
// Knight's damage range starts at 100.
TEST_F(BattleTest, AnUnknownEnemyChangesNoEnemyFieldButTheSetUpRuns) {
    makeCharacter("Knight", 2);
    G.EnemyLife = 77;
    G.EnemyDamageMin = 1;
    G.EnemyDamageMax = 2;
    startForcedFight("Goblin King", {0, 0});
    EXPECT_EQ(G.EnemyLife, 77);
    EXPECT_EQ(G.EnemyDamageMax, 2);
    EXPECT_EQ(battle().lblehp.caption(), "");
    EXPECT_TRUE(sound().commandsOf("Battle.bmidiplayer").empty());
    EXPECT_TRUE(battle().cmdslash.enabled());
    EXPECT_EQ(G.DamageMin, 100);
}

/*
 * Checks the player's blows one at a time. fight() sets up a battle on a seeded generator and then
 * overwrites the enemy's life and the damage range. blow() scripts the draws, clicks one button
 * and checks that every draw was used, leaving the enemy's answer pending on tmreattack. The tests
 * cover each action's damage rolls and talisman boosts, the experience the Quorona teaches, magic
 * costs with and without the Pendant, the Sword Power words, the Slash Combo's delayed second
 * sound, the Xenir Sword, and an enemy life shown below zero.
 */
#include "battle_fixture.h"

#include <cmath>

namespace {
// Near the top of the generator's range. (Within 2^-46 of 1 the sum r x A + B can round
// up to A + B in double precision.)
const double kHighest = 0.9999;
} // namespace

class PlayerAttacksTest : public BattleTest {
  protected:
    // A fight against an Orc of 1400 life, with the damage range set by hand.
    void fight(const std::string& type, int level, int min, int max, const std::string& enemy = "Orc") {
        makeCharacter(type, level);
        boxes().acceptUnscriptedMessages = true;
        G.EnemyName = enemy;
        platform::seedRandom(11);
        battle().show();
        settle();
        boxes().acceptUnscriptedMessages = false;
        // These values are set after the set-up has run, so whatever it rolled for life and damage
        // range is overwritten.
        G.EnemyLife = 1400;
        G.DamageMin = min;
        G.DamageMax = max;
        sound().clear();
    }
    // The player's blow alone: the enemy's turn is left pending.
    void blow(platform::Button& b, const std::vector<double>& draws) {
        script(draws);
        ASSERT_TRUE(b.click());
        expectDrawsUsed();
    }
};

TEST_F(PlayerAttacksTest, TheRollsAndTheTalismansBoost) {
    struct Case {
        const char* type;
        const char* button;
        int min, max;
        double r;
        bool talisman;
        int damage;
    } cases[] = {
        {"Knight", "cmdslash", 100, 100, 0.5, false, 100},
        {"Knight", "cmdslash", 100, 100, 0.5, true, 114}, // 100 x 1.15 falls just short of 115
        {"Knight", "cmdslash", 100, 200, kHighest, false, 199},
        {"Knight", "cmdarrows", 100, 200, 0.0, true, 90}, // no boost for arrows
        {"Knight", "cmdarrows", 100, 200, kHighest, false, 209},
        {"Knight", "cmdmswing", 100, 200, 0.0, false, 120},
        {"Knight", "cmdscombo", 100, 200, 0.5, false, 255},
        {"Wizard", "cmdlightning", 100, 200, 0.0, true, 92},
        {"Wizard", "cmdfireball", 100, 200, 0.5, false, 175},
        {"Wizard", "cmdebolt", 100, 200, 0.5, false, 220},
        {"Wizard", "cmdaerir", 100, 200, 0.0, true, 287},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.button) + " " + std::to_string(c.r)));
        fight(c.type, 50, c.min, c.max);
        G.SheathOfKingAster = G.CrystalStaff = c.talisman;
        G.WeaponPower = 7;
        blow(battle().button(c.button), {c.r});
        // The slash follows r x (max - min) + min with the fraction dropped: kHighest on 100 to
        // 200 gives 199.99 and then 199.
        EXPECT_EQ(G.PlayerDamage, c.damage);
        // The 7 weapon points come off the life on top of the blow but never appear in "You deal";
        // with 100 dealt the Orc is left at 1293.
        EXPECT_EQ(G.EnemyLife, 1400 - c.damage - 7);
        EXPECT_EQ(battle().lblehp.caption(), "Enemy Life: " + std::to_string(1400 - c.damage - 7));
        EXPECT_TRUE(battle().tmreattack.on());
        // "You deal " and " damage." take 17 characters, so the tail of Attacktext is cut at 17
        // plus the digits of the damage.
        EXPECT_EQ(
            battle().Attacktext.substr(battle().Attacktext.size() - 17 - std::to_string(c.damage).size()),
            "You deal " + std::to_string(c.damage) + " damage.");
    }
}

// Each action once against the Quorona with no talisman, and once against an Orc with every
// talisman: the blow teaches the Quorona its damage and nothing else, its own talisman boosts
// it (and no other), the Pendant lowers its cost, and it plays its own sound.
TEST_F(PlayerAttacksTest, EveryActionsExperienceBoostCostAndSound) {
    enum Talisman { None, Sheath, Staff };
    struct Case {
        const char* type;
        const char* button;
        Talisman boost;
        int cost, pendantCost;
        const char* sound;
    } cases[] = {
        {"Knight", "cmdslash", Sheath, 0, 0, "slash.wav"},
        {"Knight", "cmdarrows", None, 0, 0, "arrow.wav"},
        {"Knight", "cmdmswing", Sheath, 0, 0, "Magic Swing.wav"},
        {"Knight", "cmdscombo", Sheath, 0, 0, "slash combo-1.wav"},
        {"Knight", "cmdspower", Sheath, 0, 0, "sword power.wav"},
        {"Wizard", "cmdlightning", Staff, 0, 0, "lightning.wav"},
        {"Wizard", "cmdfireball", Staff, 90, 50, "fireball.wav"},
        {"Wizard", "cmdebolt", Staff, 700, 400, "Energy Bolt.wav"},
        {"Wizard", "cmdaerir", Staff, 6000, 3500, "aerir.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.button));
        fight(c.type, 50, 100, 200, "Quorona");
        G.MP = 10000;
        G.Experience = 10;
        blow(battle().button(c.button), {0.5});
        // Against the Quorona with no talisman the damage is kept as the plain value, and all of
        // it must be learned as experience.
        const int plain = G.PlayerDamage;
        EXPECT_EQ(G.Experience, 10 + plain);
        EXPECT_EQ(G.MP, 10000 - c.cost);
        EXPECT_EQ(wavs(), std::vector<std::string>{c.sound});

        startCase(std::string(c.button) + " against an Orc, every talisman");
        fight(c.type, 50, 100, 200, "Orc");
        G.SheathOfKingAster = G.CrystalStaff = G.PendantOfChanneling = true;
        G.MP = 10000;
        G.Experience = 10;
        blow(battle().button(c.button), {0.5});
        // A boosted blow is the plain damage x 1.15 with the fraction dropped: a plain 150 becomes
        // 172.
        EXPECT_EQ(G.PlayerDamage, c.boost == None ? plain : static_cast<int>(plain * 1.15));
        EXPECT_EQ(G.Experience, 10);
        EXPECT_EQ(G.MP, 10000 - c.pendantCost);
        EXPECT_EQ(wavs(), std::vector<std::string>{c.sound});

        // Only the action's own talisman boosts it.
        startCase(std::string(c.button) + " against an Orc, the other class's talisman");
        fight(c.type, 50, 100, 200, "Orc");
        // Each action gets only the other class's talisman: a Sheath action gets the Staff, a
        // Staff action gets the Sheath, and an unboosted one gets neither.
        G.SheathOfKingAster = c.boost == Staff;
        G.CrystalStaff = c.boost == Sheath;
        blow(battle().button(c.button), {0.5});
        EXPECT_EQ(G.PlayerDamage, plain);
    }
}

TEST_F(PlayerAttacksTest, SpellsCostTheirMagicAndThePendantLowersIt) {
    struct Case {
        const char* button;
        bool pendant;
        int mp;
        bool cast;
        const char* sound;
    } cases[] = {
        {"cmdfireball", false, 90, true, "fireball.wav"},  {"cmdfireball", false, 89, false, nullptr},
        {"cmdfireball", true, 50, true, "fireball.wav"},   {"cmdfireball", true, 49, false, nullptr},
        {"cmdebolt", false, 700, true, "Energy Bolt.wav"}, {"cmdebolt", true, 400, true, "Energy Bolt.wav"},
        {"cmdebolt", true, 399, false, nullptr},           {"cmdaerir", false, 6000, true, "aerir.wav"},
        {"cmdaerir", false, 5999, false, nullptr},         {"cmdaerir", true, 3500, true, "aerir.wav"},
        {"cmdterase", false, 1499, false, nullptr},        {"cmdterase", true, 799, false, nullptr},
        {"cmddshock", false, 19999, false, nullptr},       {"cmddshock", true, 10999, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.button) + " " + std::to_string(c.mp)));
        // The instant kills are not offered against the Quorona.
        fight("Wizard", 50, 100, 200, std::string(c.button) == "cmddshock" ? "Orc" : "Quorona");
        G.PendantOfChanneling = c.pendant;
        G.MP = c.mp;
        battle().Attacktext = "before";
        std::string log = battle().txtmain.text();
        int hp = G.HP;
        int experience = G.Experience;
        // Each spell is tried at its exact cost, which casts and leaves 0 MP, and at one less,
        // which is refused; the Time Erase and Death Shock rows check only the refusal.
        if (c.cast) {
            script({0.0});
        } else {
            boxes().ok("Not enough MP to cast!");
            script({0.25, 0.25, 0.25}); // none of them may be drawn
        }
        ASSERT_TRUE(battle().button(c.button).click());
        if (c.cast) {
            expectDrawsUsed();
            EXPECT_EQ(G.MP, 0);
            EXPECT_EQ(battle().lblmagic.caption(), "MP:0");
            EXPECT_EQ(wavs(), std::vector<std::string>{c.sound});
            EXPECT_EQ(G.Experience, experience + G.PlayerDamage); // against the Quorona
        } else {
            // All three draws are left, so a refused spell rolls nothing.
            EXPECT_EQ(platform::scriptedRandomLeft(), 3u);
            EXPECT_EQ(G.MP, c.mp);
            EXPECT_EQ(G.EnemyLife, 1400);
            EXPECT_EQ(G.Experience, experience);
            EXPECT_EQ(battle().Attacktext, "before");
            EXPECT_TRUE(wavs().empty());
            EXPECT_FALSE(battle().tmreattack.on());
            script({});
            // Letting time pass shows that no enemy turn was queued, because the log and HP stay
            // as they were.
            platform::advance(5);
            EXPECT_EQ(battle().txtmain.text(), log); // the enemy did not answer
            EXPECT_EQ(G.HP, hp);
        }
    }
}

TEST_F(PlayerAttacksTest, EveryBlowAgainstTheQuoronaTeachesItsDamage) {
    fight("Knight", 50, 1000, 2000, "Quorona");
    G.WeaponPower = 500;
    G.Experience = 10;
    // 0.5 on 1000 to 2000 deals 1500, which is learned in full on top of the 10 experience already
    // held.
    blow(battle().cmdslash, {0.5});
    EXPECT_EQ(G.Experience, 1510); // the weapon's points do not count
    EXPECT_EQ(battle().lblexperience.caption(), "Experience: 1510");
    EXPECT_TRUE(battle().tmreattack.on()); // shown before the enemy answers

    startCase("against an Orc");
    fight("Knight", 50, 1000, 2000, "Orc");
    blow(battle().cmdslash, {0.5});
    EXPECT_EQ(G.Experience, 0);
}

TEST_F(PlayerAttacksTest, SwordPowerFollowsTheSwordWord) {
    struct Case {
        const char* word;
        int damage; // Min 100, Max 300, r 0.5: each sword rolls its own way
        const char* opening;
    } cases[] = {
        {"BELORIN", 600, "Gladonthard blazes with blue fire"}, // 0.5 x (3 x 300 - 100) + 2 x 100
        {"DURNOS", 550, "Uthler blazes with yellow fire"},     // 0.5 x (2 x 300 - 100) + 3 x 100
        {"Durnos", 550, "Uthler blazes with yellow fire"},
        {"palve", 650, "Valrath blazes with black fire"}, // 0.5 x (4 x 300 - 100) + 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.word));
        fight("Knight", 30, 100, 300);
        G.SwordWord = c.word;
        // The word is matched without regard to case, as "Durnos" and "palve" show.
        blow(battle().cmdspower, {0.5});
        EXPECT_EQ(G.PlayerDamage, c.damage) << c.word;
        EXPECT_EQ(battle().Attacktext.rfind(c.opening, 0), 0u) << c.word;
        EXPECT_EQ(wavs(), std::vector<std::string>{"sword power.wav"});
    }
    // A word that names no sword wakes no power: no blow, no turn.
    startCase("a word that names no sword");
    fight("Knight", 30, 100, 200);
    G.SwordWord = "EXCALIBUR";
    battle().Attacktext = "before";
    script({0.5});
    ASSERT_TRUE(battle().cmdspower.click());
    // The one unused draw shows that the power rolled nothing before refusing.
    EXPECT_EQ(platform::scriptedRandomLeft(), 1u);
    EXPECT_EQ(G.EnemyLife, 1400);
    EXPECT_FALSE(battle().tmreattack.on());
    EXPECT_EQ(battle().Attacktext, "before");
    script({});
}

TEST_F(PlayerAttacksTest, SlashComboSoundsTwice) {
    fight("Knight", 20, 100, 200);
    G.ArmorStrength = 100000;
    blow(battle().cmdscombo, {0.5});
    EXPECT_EQ(wavs(), std::vector<std::string>{"slash combo-1.wav"});
    script({0.0, 0.0, 0.0});
    // The second combo sound comes exactly 500 ms after the first, and the combo timer then stops.
    platform::advance(499);
    EXPECT_EQ(wavs().size(), 1u);
    platform::advance(1);
    EXPECT_EQ(wavs(), (std::vector<std::string>{"slash combo-1.wav", "slash combo-2.wav"}));
    EXPECT_FALSE(battle().tmrslashcombo.on());
    platform::advance(1000);
    EXPECT_EQ(wavs().size(), 2u);
}

TEST_F(PlayerAttacksTest, TheXenirSwordStrikesInTwenties) {
    makeCharacter("Knight", 40);
    G.XenirSword = true;
    startForcedFight("KPolyform", {0});
    ASSERT_TRUE(battle().cmdxenir.visible());
    G.DamageMin = 100;
    G.DamageMax = 200;
    G.WeaponPower = 3;
    G.EnemyLife = 100000;
    G.SheathOfKingAster = true; // no boost for the Xenir Sword
    sound().clear();
    blow(battle().cmdxenir, {0.505});
    EXPECT_EQ(G.PlayerDamage, 3000); // 20 x 150
    // The 3 weapon points come off on top of the blow: 100000 - 3000 - 3 = 96997.
    EXPECT_EQ(G.EnemyLife, 96997);
    EXPECT_EQ(wavs(), std::vector<std::string>{"seffect.wav"});
    EXPECT_EQ(battle().Attacktext.rfind("Holding the Xenir Sword high", 0), 0u);
}

TEST_F(PlayerAttacksTest, TheEnemysLifeMayShowBelowZero) {
    fight("Knight", 10, 100, 100);
    G.EnemyLife = 50;
    blow(battle().cmdslash, {0.0});
    // During the fight the caption shows the raw value, here 50 - 100 = -50, with the space after
    // the colon.
    EXPECT_EQ(battle().lblehp.caption(), "Enemy Life: -50");
}

// The final room: each object at its favourable and unfavourable draw, the sword's ten
// outcomes and the bow's hints.
#include "underworld_fixture.h"

#include "core/save_file.h"
#include "underworld/narration.h"

#include <functional>
#include <ostream>

namespace {

// The sword's box opens with this sentence; the case loop builds the full text.
const char* kSwordIntroduction = "Pelositpr says, 'This is the Great Sword Laqver.";
const char* kBowMessage =
    "The bow stands for strength and intelligence. It will give you advice on your adventure.";

// The defaults are the usual stats that each case starts from; the defaulted == lets one EXPECT_EQ
// compare all nine fields, and operator<< prints them on a mismatch.
struct Stats {
    int Strength = 12, LifePotions = 3, MagicPotions = 2, RefillingPotions = 1, Money = 101, Experience = 10,
        WeaponPower = 15, ArmorStrength = 20, Level = 5;
    bool operator==(const Stats&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Stats& s) {
    return os << "Strength " << s.Strength << ", potions " << s.LifePotions << "/" << s.MagicPotions << "/"
              << s.RefillingPotions << ", Money " << s.Money << ", Experience " << s.Experience << ", Weapon "
              << s.WeaponPower << ", Armor " << s.ArmorStrength << ", Level " << s.Level;
}

// put and now move the same nine fields between Stats and G, so now() right after put(s) gives
// back s.
void put(const Stats& s) {
    G.Strength = s.Strength;
    G.LifePotions = s.LifePotions;
    G.MagicPotions = s.MagicPotions;
    G.RefillingPotions = s.RefillingPotions;
    G.Money = s.Money;
    G.Experience = s.Experience;
    G.WeaponPower = s.WeaponPower;
    G.ArmorStrength = s.ArmorStrength;
    G.Level = s.Level;
}

Stats now() {
    return {G.Strength,    G.LifePotions,   G.MagicPotions, G.RefillingPotions, G.Money, G.Experience,
            G.WeaponPower, G.ArmorStrength, G.Level};
}

enum Object { Apple, Orange, Sword, Bottle, Ice, Pen, Bow, Stone };

// Each case builds its start stats as the defaults changed by before, and its expected stats as
// that start changed by after, so after names only what the object should alter.
struct Case {
    const char* what;
    Object object;
    int draw;                           // c for most objects; the sword's s; the bow's b
    std::function<void(Stats&)> before; // changes to the usual stats
    std::function<void(Stats&)> after;  // what the object changes
    const char* narration;              // a piece of what Pelositpr says
};

} // namespace

class FinalRoomTest : public UnderworldTest {};

TEST_F(FinalRoomTest, EachObjectAtItsDraw) {
    // same leaves the stats as they are; noPotionsHalfMoney empties all three kinds of potion and
    // halves the default 101 gold to 50, rounding down.
    auto same = [](Stats&) {};
    auto noPotionsHalfMoney = [](Stats& s) {
        s.LifePotions = s.MagicPotions = s.RefillingPotions = 0;
        s.Money = 50;
    };
    // Results may go below zero: the bad pen takes Experience from 10 to -10, and sword 1 takes
    // Money from 30000 to -20000. Strength stops at 0, as the apple at 1, sword 0 at 0 and sword 9
    // at 5 show. Halving rounds down, 101 to 50 and -101 to -51. Sword 7 makes Weapon 15 into 22
    // and Armor 20 into 30, and sword 3 stops at kScaledMost.
    const std::vector<Case> cases = {
        {"apple, good", Apple, 0, same, [](Stats& s) { s.Strength = 14; }, "You gain 2 Strength!"},
        {"apple, bad", Apple, 1, same, [](Stats& s) { s.Strength = 10; }, "You lose 2 strength!'"},
        {"apple, bad, at 1", Apple, 1, [](Stats& s) { s.Strength = 1; }, [](Stats& s) { s.Strength = 0; },
         "weak being"},
        {"orange, good", Orange, 0, same, [](Stats& s) { s.LifePotions = 4; }, "You gain a Life Potion!"},
        {"orange, bad", Orange, 1, same, [](Stats& s) { s.LifePotions = 2; },
         "You must sacrifice a Life Potion."},
        {"orange, bad, none", Orange, 1, [](Stats& s) { s.LifePotions = 0; }, same, "poor health"},
        {"bottle, good", Bottle, 0, same, [](Stats& s) { s.WeaponPower = 18, s.ArmorStrength = 25; },
         "freezing flame"},
        {"bottle, bad", Bottle, 1, same, [](Stats& s) { s.WeaponPower = 10, s.ArmorStrength = 14; },
         "dislikes you"},
        {"bottle, bad, in double precision", Bottle, 1,
         [](Stats& s) { s.WeaponPower = 90, s.ArmorStrength = 170; },
         [](Stats& s) { s.WeaponPower = 62, s.ArmorStrength = 118; }, "dislikes you"},
        {"ice, good", Ice, 0, same, same, "quench your thirst.'"},
        {"ice, bad", Ice, 1, same, same, "quench your thirst.'"},
        {"pen, good", Pen, 0, same, [](Stats& s) { s.Experience = 30; }, "you gain experience."},
        {"pen, bad", Pen, 1, same, [](Stats& s) { s.Experience = -10; }, "you lose experience."},
        {"stone, good", Stone, 0, same, same, "Begone with you!"},
        {"stone, bad", Stone, 1, same, same, "Begone with you!"},
        {"sword 0", Sword, 0, same, [](Stats& s) { s.Strength = 11; }, "decreased by 1!"},
        {"sword 0 at 0", Sword, 0, [](Stats& s) { s.Strength = 0; }, same, "decreased by 1!"},
        {"sword 1", Sword, 1, [](Stats& s) { s.Money = 30000; }, [](Stats& s) { s.Money = -20000; },
         "50000 gold"},
        {"sword 2", Sword, 2, same, [](Stats& s) { s.Strength = 22; }, "gained 10 Strength!"},
        {"sword 3", Sword, 3, same, [](Stats& s) { s.Money = 100101; }, "100000 gold!"},
        {"sword 3, rich", Sword, 3, [](Stats& s) { s.Money = kScaledMost - 5; },
         [](Stats& s) { s.Money = kScaledMost; }, "100000 gold!"},
        {"sword 4", Sword, 4, same, [](Stats& s) { s.Level = 4; }, "taken away a level"},
        {"sword 5", Sword, 5, same, [](Stats& s) { s.Experience = 2010; }, "gained 2000 Experience!"},
        {"sword 6", Sword, 6, same, noPotionsHalfMoney, "called a thief"},
        {"sword 6, in debt", Sword, 6, [](Stats& s) { s.Money = -101; },
         [](Stats& s) { s.LifePotions = s.MagicPotions = s.RefillingPotions = 0, s.Money = -51; },
         "half your money!"},
        {"sword 7", Sword, 7, same, [](Stats& s) { s.WeaponPower = 22, s.ArmorStrength = 30; }, "by 1.5!"},
        {"sword 8", Sword, 8, same,
         [](Stats& s) {
             // Sword 8 raises several fields at once from the defaults: Weapon +1, Armor +2,
             // Experience +2000, Strength +10 and Money +20000.
             s.WeaponPower = 16, s.ArmorStrength = 22, s.Experience = 2010, s.Strength = 22, s.Money = 20101;
         },
         "this is very rare."},
        {"sword 9", Sword, 9, same,
         [&](Stats& s) { noPotionsHalfMoney(s), s.Strength = 2, s.Experience = -190; },
         "lost quite a few things..."},
        {"sword 9, weak", Sword, 9, [](Stats& s) { s.Strength = 5; },
         [&](Stats& s) { noPotionsHalfMoney(s), s.Strength = 0, s.Experience = -190; },
         "dislikes you this time!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.what));
        // Each case returns to the final room, because the room allows only one object a visit, as
        // the cmdleave check shows.
        reachTheFinalRoom();
        Stats start;
        c.before(start);
        put(start);
        Stats expected = start;
        c.after(expected);
        // The first draw chooses good or bad: 0.25 for draw 0 and 0.75 for draw 1, each in the
        // middle of its half of [0, 1). The sword and bow always get 0.25 here, since their own
        // draw goes into a second value.
        std::vector<double> draws = {0.25 + 0.5 * (c.object == Sword || c.object == Bow ? 0 : c.draw)};
        if (c.object == Sword) {
            // pick(s, 10) is the scripted value that yields outcome s of ten; the sword also shows
            // its introduction box before the outcome.
            draws.push_back(pick(c.draw, 10));
            boxes().ok(
                std::string(kSwordIntroduction) +
                " Quitalrop, the God of Strength, brought it into the Underworld. It holds the power of the "
                "Three Great Swords, and more. The sword decides what happens to you, usually at random.'");
        }
        platform::scriptRandom(draws);
        ASSERT_TRUE(underworld().lstmain.choose(c.object));
        // No scripted values left means the object used every draw that was given.
        EXPECT_EQ(platform::scriptedRandomLeft(), 0u);
        EXPECT_EQ(now(), expected);
        EXPECT_NE(underworld().lblmain.caption().find(c.narration), std::string::npos)
            << underworld().lblmain.caption();
        EXPECT_EQ(onView(), "cmdleave") << "one object a visit";
    }
}

TEST_F(FinalRoomTest, TheSwordCannotTakeTheLastLevel) {
    reachTheFinalRoom();
    G.Level = 1;
    // The first value is 0.0, and the second picks outcome 4, the level loss, which is turned back
    // at level 1.
    platform::scriptRandom({0.0, pick(4, 10)});
    // The second box tells the player nothing happened, while the caption checked below still
    // carries the narration of outcome 4.
    boxes().ok().ok("Ah, I was mistaken! Nothing happened to you");
    ASSERT_TRUE(underworld().lstmain.choose(Sword));
    EXPECT_EQ(G.Level, 1);
    EXPECT_EQ(
        underworld().lblmain.caption(),
        "The sword flashes, and you feel sick. Pelositpr says, 'I'm afraid the sword has taken away a level "
        "from you!");
}

TEST_F(FinalRoomTest, TheBowGivesAHintOfItsOwnDraw) {
    // One phrase of each hint, by the bow's draw.
    const char* const phrases[6] = {
        "The higher your strength, the more challenges you can get through",
        "a file is made that opens in a plain text editor",
        "you start with a fourth of your maximum life",
        "Some monsters are found only in the towns.",
        "5000 damage gives 5000 experience",
        "The file holds checks that catch changes",
    };
    // Each bow draw b of six gives its own hint, and the stats stay as they were.
    for (int b = 0; b < 6; ++b) {
        SCOPED_TRACE(startCase("bow draw " + std::to_string(b)));
        reachTheFinalRoom();
        const Stats start = now();
        platform::scriptRandom({0.0, pick(b, 6)});
        boxes().ok(kBowMessage);
        ASSERT_TRUE(underworld().lstmain.choose(Bow));
        EXPECT_EQ(now(), start);
        EXPECT_NE(underworld().lblmain.caption().find(phrases[b]), std::string::npos)
            << b << ": " << underworld().lblmain.caption();
        EXPECT_EQ(onView(), "cmdleave");
    }
}

TEST_F(FinalRoomTest, TheTableShowsNineObjectsAndTheListOffersEight) {
    reachTheFinalRoom();
    Underworld& u = underworld();
    // The narration is checked to speak of nine objects and a grapefruit, while the list offers
    // eight items.
    EXPECT_EQ(u.lblmain.caption(), narration::FinalRoom);
    EXPECT_NE(u.lblmain.caption().find("9 different objects"), std::string::npos);
    EXPECT_NE(u.lblmain.caption().find("a grapefruit"), std::string::npos);
    EXPECT_EQ(onView(), "lstmain");
    // The list order matches the Object enum, so choose(Sword) picks "Sword with Ruby".
    EXPECT_EQ(u.lstmain.items(),
              (std::vector<std::string>{"Apple", "Orange", "Sword with Ruby", "Bottle with Blue Fire",
                                        "Block of Ice", "Pen", "Bow", "Stone"}));
}

// The whole visit: the test cut the level from 10 to 8, and the Knight comes back with a
// quarter of the new maximum.
TEST_F(FinalRoomTest, AKnightWhoseLevelTheTestCutComesBackWithAQuarterOfTheNewMaximum) {
    G.Level = 10;
    enterTheHall();
    // The scripted values pick outcomes 0 to 5 of ten, in turn, for the test in the hall, which
    // together with the box answers leaves the level at 8.
    platform::scriptRandom({pick(0, 10), pick(1, 10), pick(2, 10), pick(3, 10), pick(4, 10), pick(5, 10)});
    boxes()
        .input("x")
        .ok()
        .input("x")
        .ok()
        .input("x")
        .ok()
        .ok()
        .input("feryr")
        .ok()
        .input("hiltpoamtl")
        .ok()
        .input("osir")
        .ok();
    underworld().cmdtest.click();
    EXPECT_EQ(G.Level, 8);
    underworld().cmdgo3.click();
    platform::scriptRandom({0.0});
    // With 0.0 the stone gives the great wind narration, and leaving is then the only way on.
    underworld().lstmain.choose(Stone);
    boxes().ok(narration::GreatWind);
    ASSERT_TRUE(underworld().cmdleave.click());
    // Leaving sends the Knight to Dalmuth with 1200 HP, a quarter of a new maximum of 4800.
    EXPECT_EQ(G.HP, 1200);
    EXPECT_TRUE(platform::screen("Dalmuth").visible());
}

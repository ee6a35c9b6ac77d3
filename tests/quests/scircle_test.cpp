// The stone circle outside its road (which roads_test.cpp plays to the ending): the vampire's
// price, the guard and the gates whichever talisman is next, the warp before Eretharr, and a
// finished circle.
#include "quest_fixture.h"
#include "road.h"

#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "platform/screens.h"

#include <string>
#include <vector>

namespace {

namespace st = stages::scircle;

class SCircleTest : public QuestTest {
  protected:
    // A new Knight's game, with every talisman, a hundred enemies killed, a few levels and
    // Death Fairies, and the strength to throw the guard and win every fight.
    TownScreen& arrive() {
        TownScreen& circle = arriveIn(screens::SCircle);
        G.PendantOfChanneling = G.SheathOfKingAster = G.CrystalStaff = true;
        G.GoldenGloves = G.DragonStone = G.RingOfValor = true;
        G.EnemiesKilled = 100;
        G.Level = 3;
        G.Strength = 2000;
        G.GodMode = true;
        return circle;
    }
};

} // namespace

// The vampire's offer wants a hundred enemies killed; his price, more than 5000 coins with the
// bank's, a level above the first and two Death Fairies. The deal takes a level and leaves the
// class's full life (and a Wizard's full magic), and nothing else.
TEST_F(SCircleTest, TheVampiresOfferAndHisPrice) {
    TownScreen& circle = arrive();
    G.Char_Y = 4;
    G.Char_X = 4; // below the vampire at (4, 5)
    G.EnemiesKilled = 99;
    talk(circle);
    EXPECT_EQ(lastLine(circle),
              "The vampire says, 'You have not steeped your hands in enough blood to be worthy of my "
              "consideration.'");
    EXPECT_EQ(G.QuestItem, stages::NotBegun);
    G.EnemiesKilled = 100;
    talk(circle);
    EXPECT_EQ(G.QuestItem, st::Sacrifice);

    boxes().no("Do you want to sacrifice?");
    talk(circle);
    EXPECT_EQ(lastLine(circle), "The vampire says, 'Not interested? I may not offer much, but I'm sure "
                                "that man has something to hide...'");

    struct Price {
        std::int32_t money, bankMoney, level, fairies;
        bool dealt;
    };
    const Price prices[] = {
        {5000, 0, 2, 2, false}, {2500, 2500, 2, 2, false}, {5000, 1, 2, 2, true},
        {0, 5001, 2, 2, true},  {9000, 0, 1, 2, false},    {9000, 0, 2, 1, false},
    };
    for (const Price& p : prices) {
        SCOPED_TRACE(std::to_string(p.money) + " " + std::to_string(p.bankMoney) + " level " +
                     std::to_string(p.level) + " fairies " + std::to_string(p.fairies));
        G.QuestItem = st::Sacrifice;
        setCells(4, 4, "I2");
        G.Money = p.money;
        G.BankMoney = p.bankMoney;
        G.Level = p.level;
        G.DeathFairies = p.fairies;
        boxes().yes("Do you want to sacrifice?");
        talk(circle);
        EXPECT_EQ(G.QuestItem, p.dealt ? st::TalkGuide : st::Sacrifice);
        EXPECT_EQ(mapRow(4).substr(3, 2), p.dealt ? "AA" : "I2");
        EXPECT_EQ(G.Level, p.dealt ? p.level - 1 : p.level);
        EXPECT_EQ(G.Money + G.BankMoney + G.DeathFairies, p.dealt ? 0 : p.money + p.bankMoney + p.fairies);
        if (!p.dealt) {
            EXPECT_EQ(lastLine(circle).rfind("The vampire says, 'Is life not precious", 0), 0u)
                << lastLine(circle);
        }
    }

    // Level 5 to 4: the class's full life and magic at the new level.
    struct Deal {
        const char* charType;
        std::int32_t hp, mp;
    };
    for (const Deal& d : {Deal{"Wizard", 1200, 1800}, Deal{"Knight", 2400, 77}}) {
        SCOPED_TRACE(d.charType);
        G.CharType = d.charType;
        G.QuestItem = st::Sacrifice;
        setCells(4, 4, "I2");
        G.Level = 5;
        G.HP = 10;
        G.MP = 77;
        G.Money = 10000;
        G.DeathFairies = 3;
        G.Experience = 4000;
        G.NextLevelExp = 4500;
        G.LifePotions = 4;
        G.Strength = 12;
        boxes().yes("Do you want to sacrifice?");
        talk(circle);
        EXPECT_EQ(G.Level, 4);
        EXPECT_EQ(G.HP, d.hp);
        EXPECT_EQ(G.MP, d.mp);
        EXPECT_EQ(G.Money, 0);
        EXPECT_EQ(G.DeathFairies, 0);
        EXPECT_EQ(G.Experience, 4000);
        EXPECT_EQ(G.NextLevelExp, 4500);
        EXPECT_EQ(G.LifePotions, 4);
        EXPECT_EQ(G.Strength, 12);
    }
}

// The guard gives way to a Strength of 8; each gate asks for the talisman that comes next,
// whichever gate it is, and stays shut without it.
TEST_F(SCircleTest, TheGuardAndTheGates) {
    TownScreen& circle = arrive();
    G.QuestItem = st::Black;
    G.Char_Y = 9;
    G.Char_X = 22; // below the guard at (9, 23)
    G.Strength = 7;
    talk(circle);
    EXPECT_EQ(lastLine(circle).rfind("The guard says, 'This is as far as you go", 0), 0u) << lastLine(circle);
    EXPECT_FALSE(circle.tmrmover->on());
    G.Strength = 8;
    talk(circle);
    EXPECT_EQ(cellAt(9, 23), '3') << "the talk writes no cell";
    EXPECT_TRUE(circle.tmrmover->on());
    platform::advance(250);
    EXPECT_EQ(cellAt(9, 23), 'E');
    EXPECT_EQ(cellAt(9, 24), '4');
    platform::advance(2000);
    EXPECT_FALSE(circle.tmrmover->on());

    const std::string looms =
        "The gate looms over your head, appearing immutable and impervious to the elements.";
    G.Char_Y = 12;
    G.Char_X = 38; // below the last gate of the road, (12, 39)
    G.PendantOfChanneling = false;
    boxes().yes(sacrificeOffer("Pendant of Channeling"));
    talk(circle);
    EXPECT_EQ(lastLine(circle), looms);
    EXPECT_EQ(cellAt(12, 39), 'G');
    EXPECT_EQ(circle.STalismans, 0);
    G.PendantOfChanneling = true;
    boxes().no(sacrificeOffer("Pendant of Channeling"));
    talk(circle);
    EXPECT_EQ(lastLine(circle), looms);
    EXPECT_TRUE(G.PendantOfChanneling);
    for (const GateTalk& g : kGates) {
        setCell(12, 39, 'G');
        boxes().yes(sacrificeOffer(g.talisman));
        talk(circle);
        EXPECT_EQ(lastLine(circle), castOff(g.talisman));
        EXPECT_EQ(cellAt(12, 39), 'E');
    }
    EXPECT_EQ(circle.STalismans, 6);
    EXPECT_FALSE(G.PendantOfChanneling || G.SheathOfKingAster || G.CrystalStaff || G.GoldenGloves ||
                 G.DragonStone || G.RingOfValor);
    // All six given: a gate says nothing.
    setCell(12, 39, 'G');
    circle.TxtText.setText("");
    talk(circle);
    EXPECT_EQ(lastLine(circle), "");
    EXPECT_EQ(boxes().pending(), 0u);

    // Out by the vortex and back: the gates stand shut again, and the talismans given are gone.
    G.Char_Y = 10;
    G.Char_X = 10; // below the vortex
    talk(circle);
    ASSERT_TRUE(onView(screens::Townselection));
    travelTo(screens::SCircle);
    EXPECT_EQ(circle.STalismans, 0);
    EXPECT_EQ(cellAt(12, 39), 'G');
    EXPECT_EQ(cellAt(9, 23), '3');
    EXPECT_FALSE(G.PendantOfChanneling || G.RingOfValor);
}

// The warp asks for nothing: before Eretharr it leads to Polyform all the same.
TEST_F(SCircleTest, TheWarpBeforeEretharr) {
    TownScreen& circle = arrive();
    G.Char_Y = 4;
    G.Char_X = 13; // on the ring's floor below the warp
    talk(circle);
    EXPECT_EQ(G.QuestItem, st::Polyform);
    EXPECT_EQ(G.EnemyName, "KPolyform");
    EXPECT_EQ(G.EncounterX, -1);
    EXPECT_EQ(G.EncounterY, -1);
    EXPECT_TRUE(onView(screens::Battle));
    EXPECT_FALSE(circle.visible());
    EXPECT_EQ(lastLine(circle),
              "You warp to Polyform's lair to rid the world of the High Dark Wizard once and for all.");
}

// With the Xenir Sword the circle is built with its guide free and no monsters, and he wishes
// a quick battle.
TEST_F(SCircleTest, AFinishedCircle) {
    beginKnightGame();
    G.XenirSword = true;
    TownScreen& circle = travelTo(screens::SCircle);
    EXPECT_EQ(mapRow(4).substr(3, 2), "AA");
    G.Char_Y = 3;
    G.Char_X = 3; // below the guide
    talk(circle);
    EXPECT_EQ(lastLine(circle),
              "The guide says, 'Congratulations! Your battle with Polyform should be quick.'");
    G.XenirSword = false;
    talk(circle);
    EXPECT_EQ(lastLine(circle), "The guide says, 'Go on... the Xenir Sword will conquer your hated enemy.'");
    EXPECT_EQ(G.QuestItem, stages::NotBegun);
}

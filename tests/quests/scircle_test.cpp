// The stone circle from arrival to the ending, played with the number pad and the talk key:
// the vampire's price, the guide's dark path, the guard, the six gates and their talismans,
// Eretharr and the Xenir Sword, the warp and Polyform in the form that answers the class. The
// same road saved at the inn and continued at every stage on the way, the gates included.
#include "quest_fixture.h"

#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "platform/screens.h"

#include <memory>
#include <string>
#include <vector>

namespace {

namespace st = stages::scircle;

struct Cell {
    int row, column;
    char letter;
};

// One talk of the road: the cell talked to, the boxes answered Yes on the way, how the answer
// begins, and the quest as it stands afterwards.
struct Talk {
    int row, column;
    std::vector<std::string> yes;
    const char* answer;
    const char* stage;
    int gatesOpened;
    std::vector<Cell> cells;
    bool fight = false; // the talk starts a fight, won before the quest is looked at
};

std::string offerAt(const char* talisman) {
    return std::string("Do you want to sacrifice the ") + talisman + "?";
}
std::string castOff(const char* talisman) {
    return std::string("You cast off the ") + talisman + " and watch the gate disappear.";
}

struct GateTalk {
    int row, column;
    const char* talisman;
};
// The gates in the order of the road, and the talisman each asks for then.
const GateTalk kGates[] = {
    {8, 23, "Pendant of Channeling"},   {12, 28, "Sheath of King Aster"}, {6, 28, "Crystal Staff"},
    {3, 23, "Golden Gloves of Combat"}, {5, 33, "Dragon Stone"},          {12, 39, "Ring of Valor"},
};

std::vector<Talk> road() {
    std::vector<Talk> talks = {
        {4, 5, {}, "The vampire says, 'This man would make a nice dinner", st::Sacrifice, 0, {{4, 5, '2'}}},
        {4,
         5,
         {"Do you want to sacrifice?"},
         "The vampire disappears",
         st::TalkGuide,
         0,
         {{4, 4, 'A'}, {4, 5, 'A'}}},
        {3, 4, {}, "The guide says, 'Thank you for your noble sacrifice.", st::Black, 0, {}},
        {9,
         23,
         {},
         "You angrily toss the guard aside.",
         st::Black,
         0,
         {{9, 23, 'E'}, {9, 29, 'Z'}, {9, 30, 'Z'}}},
    };
    int opened = 0;
    for (const GateTalk& g : kGates) {
        ++opened;
        talks.push_back(
            {g.row, g.column, {offerAt(g.talisman)}, nullptr, st::Black, opened, {{g.row, g.column, 'E'}}});
    }
    talks.push_back({7,
                     42,
                     {},
                     "You beat the Undead king and won the Xenir Sword!!",
                     st::GotXenirSword,
                     6,
                     {{7, 42, 'X'}},
                     true});
    return talks;
}

const std::vector<Talk>& kRoad() {
    static const std::vector<Talk> talks = road();
    return talks;
}

// The ending, as the final victory opens it; a stand-in while the game has none.
class EndingStandIn : public platform::Form {
  public:
    EndingStandIn() : Form(screens::Ending) {}
};

struct ClassCase {
    const char* charType;
    const char* polyform;
    const char* picture;
};

class SCircleTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        haveAnEnding();
    }
    static void haveAnEnding() {
        if (!platform::screenRegistered(screens::Ending))
            platform::registerScreen(screens::Ending, [] { return std::make_unique<EndingStandIn>(); });
    }

    // A new game of the class, with every talisman, a hundred enemies killed, a few levels
    // and Death Fairies, and the strength to throw the guard and win every fight.
    TownScreen& arrive(const std::string& charType) {
        platform::Form& title = platform::screen(screens::Introduction);
        title.show();
        if (charType == "Wizard") {
            boxes().ok("Supreme Wizard Character Selected.");
            EXPECT_TRUE(title.button("Command1").click());
            boxes()
                .input("Mira", "What is your name?")
                .ok("Your name is Mira. If you are displeased, begin your journey anew.");
            EXPECT_TRUE(title.button("cmdstart").click());
        } else {
            beginKnightGame();
        }
        TownScreen& circle = travelTo(screens::SCircle);
        clearMonsters(0, kMapRows - 1, 1, 60);
        circle.Draw_Position();
        G.PendantOfChanneling = G.SheathOfKingAster = G.CrystalStaff = true;
        G.GoldenGloves = G.DragonStone = G.RingOfValor = true;
        G.EnemiesKilled = 100;
        G.Level = 3;
        G.Strength = 2000;
        G.GodMode = true;
        return circle;
    }

    void play(TownScreen& town, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const Talk& t = kRoad()[i];
            SCOPED_TRACE("talk " + std::to_string(i) + " to (" + std::to_string(t.row) + ", " +
                         std::to_string(t.column) + ")");
            for (const std::string& prompt : t.yes)
                boxes().yes(prompt);
            talkTo(town, t.row, t.column);
            if (t.fight) winFight();
            platform::advance(2000); // the thrown guard flies out of sight
            expectQuestAfter(town, i);
        }
    }

    void winFight() {
        ASSERT_TRUE(onView(screens::Battle));
        boxes().acceptUnscriptedMessages = true; // the fight's own boxes: levels won and the like
        settle();
        Battle& b = battle();
        platform::Button& blow = b.cmdxenir.visible()     ? b.cmdxenir
                                 : G.CharType == "Wizard" ? b.cmdlightning
                                                          : b.cmdslash;
        for (int blows = 0; b.loaded() && blow.enabled() && blows < 40; ++blows) {
            EXPECT_TRUE(blow.click());
            settle();
        }
        boxes().acceptUnscriptedMessages = false;
        if (b.loaded()) {
            ASSERT_TRUE(b.cmdgotown.click());
        }
    }

    static void expectQuestAfter(const TownScreen& town, std::size_t i) {
        const Talk& t = kRoad()[i];
        EXPECT_EQ(G.QuestItem, t.stage);
        const std::string answer = t.answer ? t.answer : castOff(kGates[t.gatesOpened - 1].talisman);
        EXPECT_EQ(lastLine(town).rfind(answer, 0), 0u) << lastLine(town);
        EXPECT_EQ(town.STalismans, t.gatesOpened);
        const bool held[] = {G.PendantOfChanneling, G.SheathOfKingAster, G.CrystalStaff,
                             G.GoldenGloves,        G.DragonStone,       G.RingOfValor};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(held[k], k >= t.gatesOpened) << kGates[k].talisman;
        for (const Cell& c : t.cells)
            EXPECT_EQ(cellAt(c.row, c.column), c.letter) << c.row << ", " << c.column;
        EXPECT_EQ(G.XenirSword, G.QuestItem == std::string(st::GotXenirSword));
    }

    // The warp, the fight with Polyform won, and the ending in place of the game's screens.
    void warpAndWin(TownScreen& town, const ClassCase& c) {
        walkTo(town, 6, 14);
        walk(town, "8"); // into the ring of stones
        EXPECT_EQ(lastLine(town), "You realize you have stepped into the an ancient realm bounded by "
                                  "Stones. This must be the vortex to Polyform!");
        talk(town);
        ASSERT_TRUE(onView(screens::Battle));
        EXPECT_EQ(G.QuestItem, st::Polyform);
        EXPECT_EQ(lastLine(town),
                  "You warp to Polyform's lair to rid the world of the High Dark Wizard once and for all.");
        boxes().acceptUnscriptedMessages = true;
        settle();
        EXPECT_EQ(G.EnemyName, c.polyform);
        EXPECT_EQ(battle().imgload.assetName(), c.picture);
        EXPECT_TRUE(battle().cmdxenir.visible());
        winFight();
        EXPECT_FALSE(platform::loadedScreen(screens::SCircle));
        EXPECT_FALSE(platform::loadedScreen(screens::Battle));
        EXPECT_FALSE(platform::loadedScreen(screens::Status));
        EXPECT_TRUE(platform::loadedScreen(screens::Ending));
    }
};

class SCircleClassTest : public SCircleTest, public ::testing::WithParamInterface<ClassCase> {};
class SCircleSavedTest : public SCircleTest, public ::testing::WithParamInterface<std::size_t> {};

} // namespace

TEST_P(SCircleClassTest, FromArrivalThroughTheGatesToTheEnding) {
    TownScreen& circle = arrive(GetParam().charType);
    play(circle, 0, kRoad().size());
    EXPECT_EQ(G.Char_Y + 1, 10) << "back on the vortex after Eretharr";
    EXPECT_EQ(G.Char_X + 1, 11);
    EXPECT_EQ(G.Level, 2);
    EXPECT_EQ(G.DeathFairies, 0);
    warpAndWin(circle, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachClass, SCircleClassTest,
                         ::testing::Values(ClassCase{"Knight", "KPolyform", "imgkpolyform"},
                                           ClassCase{"Wizard", "WPolyform", "imgwpolyform"}),
                         [](const auto& info) { return std::string(info.param.charType); });

// The game saved at the inn after each talk that moved the road on, continued in a new run of
// the program and played on to the ending. The gate counter is not saved: the continued
// circle counts the gates it finds open, so the next gate asks for the next talisman.
TEST_P(SCircleSavedTest, ContinuedAtEveryStageTheRoadStillEnds) {
    const std::size_t savedAfter = GetParam();
    TownScreen& circle = arrive("Knight");
    play(circle, 0, savedAfter + 1);
    walkTo(circle, 13, 13);
    TownScreen& again = saveAtInnAndContinue(circle);
    haveAnEnding();
    EXPECT_EQ(again.STalismans, kRoad()[savedAfter].gatesOpened);
    G.GodMode = true; // never saved
    play(again, savedAfter + 1, kRoad().size());
    warpAndWin(again, {"Knight", "KPolyform", "imgkpolyform"});
}

// Before the vampire's offer, and after each talk of the road but the last two (the fight
// with Eretharr, and the one before it, whose fight the next talk begins).
INSTANTIATE_TEST_SUITE_P(EveryStage, SCircleSavedTest, ::testing::Range<std::size_t>(0, 11));

// The vampire's offer wants a hundred enemies killed; his price, more than 5000 coins with the
// bank's, a level above the first and two Death Fairies. The deal takes a level and leaves the
// class's full life (and a Wizard's full magic), and nothing else.
TEST_F(SCircleTest, TheVampiresOfferAndHisPrice) {
    TownScreen& circle = arrive("Knight");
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
    TownScreen& circle = arrive("Knight");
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
    boxes().yes(offerAt("Pendant of Channeling"));
    talk(circle);
    EXPECT_EQ(lastLine(circle), looms);
    EXPECT_EQ(cellAt(12, 39), 'G');
    EXPECT_EQ(circle.STalismans, 0);
    G.PendantOfChanneling = true;
    boxes().no(offerAt("Pendant of Channeling"));
    talk(circle);
    EXPECT_EQ(lastLine(circle), looms);
    EXPECT_TRUE(G.PendantOfChanneling);
    for (const GateTalk& g : kGates) {
        setCell(12, 39, 'G');
        boxes().yes(offerAt(g.talisman));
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
    TownScreen& circle = arrive("Knight");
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

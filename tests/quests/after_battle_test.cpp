// After a won fight: the map monster's cell, the quest fights of four towns, and the win
// over Polyform that opens the ending.
#include "quest_fixture.h"

#include "core/fight_start.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "core/shared_procedures.h"

#include "platform/screens.h"

#include <memory>
#include <vector>

namespace {

// The ending screen, not built here: it is only loaded.
class EndingStandIn : public platform::Form {
  public:
    // Registered under screens::Ending in SetUp; the Polyform test reads it back through screenAs
    // to count how often it was loaded.
    EndingStandIn() : Form(screens::Ending) {}
    // Counts Form_Load calls, so the Polyform test can check that the win loads the ending exactly
    // once.
    int loads = 0;

  protected:
    void design() override {}
    // Each load counts itself and then shows the screen, so the ending is on view when the
    // Polyform test checks it with onView.
    void Form_Load() override {
        ++loads;
        show();
    }
};

class AfterBattleTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        platform::registerScreen(screens::Ending, [] { return std::make_unique<EndingStandIn>(); });
        beginKnightGame();
    }
    // The town in play at the stage, its carried pictures on view, as the talks leave it.
    TownScreen& inTownAt(const std::string& name, const char* stage) {
        TownScreen& t = travelTo(name);
        // The stage is set after travelTo and the pictures are redrawn for it, so itemsShown
        // reflects that stage when a case records it.
        G.QuestItem = stage;
        t.showItemsOfStage();
        return t;
    }
    static void wonScripted() {
        // Both coordinates set to -1 give After_Battle a fight with no map cell, so only the
        // town's quest outcome is under test.
        G.EncounterX = -1;
        G.EncounterY = -1;
        After_Battle();
    }
};

} // namespace

TEST_F(AfterBattleTest, AWonMapFightClearsTheMonstersCellAndOnlyTyroliasDeathKnightMovesAQuest) {
    struct Case {
        const char* town;
        const char* stage;
        const char* enemy;
        // The letter the monster's cell should hold afterwards: 'A' after every case but the Death
        // Knight at FightDeathKnight, which leaves 'R'.
        char cleared;
        const char* stageAfter;
    } cases[] = {
        {"Dalmuth", stages::dalmuth::Egg, "Thief", 'A', stages::dalmuth::Egg},
        {"Osgaloth", stages::osgaloth::Ham, "Wolf", 'A', stages::osgaloth::Ham},
        {"Tyrolia", stages::tyrolia::FightDeathKnight, "Orc", 'A', stages::tyrolia::FightDeathKnight},
        {"Tyrolia", stages::tyrolia::FightDeathKnight, "Death Knight", 'R', stages::tyrolia::CollectReward},
        {"Tyrolia", stages::tyrolia::GotPill, "Death Knight", 'A', stages::tyrolia::GotPill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.town) + " " + c.enemy);
        TownScreen& town = inTownAt(c.town, c.stage);
        const std::vector<std::string> items = itemsShown(town);
        // The encounter is placed at row 12, column 20, and the expectation below changes only
        // rows[12][19] of the rows captured here.
        setCell(12, 20, 'l');
        auto rows = mapRows();
        G.EnemyName = c.enemy;
        G.EncounterY = 12;
        G.EncounterX = 20;
        After_Battle();
        rows[12][19] = c.cleared;
        EXPECT_EQ(mapRows(), rows);
        // Only the Death Knight at FightDeathKnight moves the stage, to CollectReward; the Orc
        // there and the Death Knight at GotPill leave it as it was.
        EXPECT_EQ(G.QuestItem, c.stageAfter);
        EXPECT_EQ(itemsShown(town), items);
        // Talking to a 'V' beside the character leads back to town selection, as the next test
        // asserts, so each case starts from a fresh travelTo.
        setCell(G.Char_Y, G.Char_X + 1, 'V');
        talk(town);
    }
}

TEST_F(AfterBattleTest, AWonQuestFightMovesItsTownsQuestOn) {
    struct Case {
        const char* town;
        const char* stage;
        const char* stageAfter;
        std::vector<std::string> itemsAfter;
        int firstRow;
        std::vector<std::string> rows;
        const char* line; // "" for none
    } cases[] = {
        {"Osgaloth", stages::osgaloth::Ham, stages::osgaloth::ClaimReward, {}, 0, {}, ""},
        {"Peromatica", stages::peromatica::GetBone, stages::peromatica::ReturnBone, {"imgbone"}, 0, {}, ""},
        {"Peromatica",
         stages::peromatica::GetMedallion,
         stages::peromatica::ReturnMedallion,
         {"imgmedallion"},
         3,
         {"ZZZABCDABCDABCDABCDWWWWWBCDABCDABCDABCDABCDZZZ", "ZZZBCDABCDABCDABCDAW!RRWCDABCDABCDABCDABCDAZZZ",
          "ZZZCDABCDABCDABCDABWRRRWDABCDABCDABCDABCDABZZZ", "ZZZDABCDABCDABCDABCWWWGWABCDABCDABCDABCDABCZZZ",
          "ZZZABCDABCDABCDABCDABSDABCDABCDABCDABCDABCDZZZ", "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ"},
         "After your fierce fight, you look around. The area is clear of undead! You also have the "
         "Medallion, "
         "return it to the Light Wizard to begin your final mission!"},
        {"Palleth",
         stages::palleth::KillUndead,
         stages::palleth::CollectReward,
         {},
         22,
         {"ZZZDABCDABCDABCDABCDA6CSABCDABCDABCDABCDABCZZZ", "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ",
          "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ"},
         "Phew! You wipe the sweat off your forehead after defeating the squad of Undead soldiers."},
        {"SCircle",
         stages::scircle::FightEretharr,
         stages::scircle::GotXenirSword,
         {},
         0,
         {},
         "You beat the Undead king and won the Xenir Sword!!"},
        // No quest fight is fought at these stages: nothing at all changes.
        {"Dalmuth", stages::dalmuth::Egg, stages::dalmuth::Egg, {"imgiegg"}, 0, {}, ""},
        {"Osgaloth", stages::osgaloth::ClaimReward, stages::osgaloth::ClaimReward, {}, 0, {}, ""},
        {"Palleth", stages::palleth::KillOrcs, stages::palleth::KillOrcs, {}, 0, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.town) + " " + c.stage);
        TownScreen& town = inTownAt(c.town, c.stage);
        town.say("Before the fight.");
        G.Char_X = 14;
        G.Char_Y = 6;
        auto rows = mapRows();
        // Overlays the expected rows from firstRow: the medallion case replaces rows 3 to 8, and
        // Palleth's case replaces rows 22 to 25.
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            rows[c.firstRow + i] = c.rows[i];
        const bool sword = c.stageAfter == std::string(stages::scircle::GotXenirSword);
        // Captured so the test can check that the win's line is added without changing Mtextclear.
        const std::int16_t count = town.Mtextclear;
        wonScripted();
        EXPECT_EQ(G.QuestItem, c.stageAfter);
        EXPECT_EQ(itemsShown(town), c.itemsAfter);
        EXPECT_EQ(mapRows(), rows);
        // An empty line in the table means the text still ends on the line said before the fight.
        EXPECT_EQ(lastLine(town), *c.line ? c.line : "Before the fight.");
        EXPECT_EQ(town.Mtextclear, count);
        EXPECT_EQ(G.XenirSword, sword);
        // Only the Xenir Sword win moves the character, to column 10, row 9; every other case
        // leaves it at 14, 6.
        EXPECT_EQ(G.Char_X, sword ? 10 : 14);
        EXPECT_EQ(G.Char_Y, sword ? 9 : 6);
        // Reset so that the next case's sword expectation starts from false.
        G.XenirSword = false;
        setCell(G.Char_Y, G.Char_X + 1, 'V');
        talk(town);
        ASSERT_TRUE(onView("Townselection"));
    }
}

TEST_F(AfterBattleTest, TheWinOverPolyformClosesTheGameScreensAndOpensTheEnding) {
    // Set up before travelling so that the Polyform fight can be started with the Xenir command
    // available, which the ASSERT on cmdxenir confirms.
    G.XenirSword = true;
    G.Level = 60;
    G.HP = Max_HP();
    TownScreen& circle = travelTo("SCircle");
    G.QuestItem = stages::scircle::Polyform;
    // Counted before the fight so the end can check that the win added no message box.
    const std::size_t boxesBefore = messages().size();
    startFight({.enemy = "KPolyform"});
    settle();
    ASSERT_TRUE(battle().cmdxenir.enabled());
    // The enemy is left on 1 life so that the single Xenir click below ends the fight.
    G.EnemyLife = 1;
    ASSERT_TRUE(battle().cmdxenir.click());
    settle();
    EXPECT_FALSE(circle.loaded());
    EXPECT_FALSE(battle().loaded());
    EXPECT_FALSE(isLoaded("Status"));
    EXPECT_TRUE(onView("Ending"));
    EXPECT_EQ(platform::screenAs<EndingStandIn>("Ending").loads, 1);
    EXPECT_EQ(G.Location, "SCircle");
    EXPECT_EQ(G.QuestItem, stages::scircle::Polyform);
    EXPECT_FALSE(battle().cmdgotown.enabled());
    // Five virtual seconds pass to show that no pending timer reloads the battle screen or opens a
    // box after the ending.
    platform::advance(5000);
    EXPECT_FALSE(battle().loaded());
    EXPECT_EQ(messages().size(), boxesBefore);
}

#include "quest_journey.h"

#include "core/shared_procedures.h"

#include "platform/app.h"
#include "platform/screens.h"

// Strong enough that a fight ends in a few blows, and never lost.
void QuestJourneyTest::givePower() {
    G.Strength = 5000;
    G.GodMode = true;
}

void QuestJourneyTest::arriveStrongIn(const std::string& name) {
    arriveIn(name);
    givePower();
}

void QuestJourneyTest::winFight() {
    boxes().acceptUnscriptedMessages = true; // a level won shows its boxes as the fight is set up
    settle();
    slashUntilTheFightEnds();
    boxes().acceptUnscriptedMessages = false;
    ASSERT_TRUE(battle().cmdgotown.click());
}

void QuestJourneyTest::expectStep(const std::string& name, const QuestStepPlayed& step) {
    TownScreen& t = town(name);
    EXPECT_EQ(G.QuestItem, step.stage);
    EXPECT_EQ(itemsShown(t), std::vector<std::string>(step.carried.begin(), step.carried.end()));
    for (const CellLetter& c : step.cells)
        EXPECT_EQ(cellAt(c.row, c.column), c.letter) << "(" << c.row << ", " << c.column << ")";
}

// Saved from the save screen, as the inn opens it, and continued in the next run.
void QuestJourneyTest::saveAndContinue(const std::string& name) {
    const std::string file = tempDir() + "/quest.vrh";
    platform::dispatch([] { Open_Save_Menu(); });
    boxes().saveFile(file).ok("Status saved");
    ASSERT_TRUE(platform::screen("Quit").button("cmdsave").click());
    continueInNewRun(file, name);
    ASSERT_TRUE(onView(name));
    givePower();
}

void QuestJourneyTest::play(const std::string& name, const std::vector<QuestStepPlayed>& steps, bool saveEveryStage) {
    for (const QuestStepPlayed& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.fight == QuestStepPlayed::OnTheWay) boxes().ok("Enemy encountered!");
        walkTo(town(name), step.standRow, step.standColumn);
        if (step.fight == QuestStepPlayed::OnTheWay) {
            ASSERT_TRUE(onView("Battle")) << "no fight on the way";
        } else {
            ASSERT_FALSE(HasFatalFailure());
            talk(town(name));
        }
        if (step.fight != QuestStepPlayed::None) winFight();
        ASSERT_TRUE(onView(name));
        platform::advance(2000); // a figure on the move comes to rest
        expectStep(name, step);
        if (saveEveryStage) {
            saveAndContinue(name);
            SCOPED_TRACE("continued from the saved game");
            expectStep(name, step);
        }
    }
}

std::string QuestJourneyTest::talkFromBelow(const std::string& name, int row, int column) {
    TownScreen& t = town(name);
    G.Char_Y = row;
    G.Char_X = column - 1;
    const std::string before = t.TxtText.text();
    talk(t);
    const std::string after = t.TxtText.text();
    return after.rfind(before, 0) == 0 ? after.substr(before.size()) : after;
}

/*
 * Sets up a Knight who cannot lose a fight in a town, then plays a quest as a table of steps and
 * checks the state each step leaves. playJourney calls arriveStrong once, then hands each step to
 * playStep. playStep picks talkAroundMonsters, beatMonsters or catchToken by the step's kind, then
 * compares the quest stage, the sorted carried pictures, the listed map cells and the log's last
 * line with the step. All of them share the global game state G and the town's map cells. When a
 * save index is given, the game is saved and continued before that step, and what the character
 * carries is checked across the save.
 */
#include "town_journey.h"
#include "town_way.h"

#include "platform/app.h"
#include "platform/screens.h"

#include <algorithm>

// beforeTravel runs between the start of the game and the travel, so whatever it sets is in place
// when the town loads; monsters are cleared only after travelTo has loaded the map.
TownScreen& TownJourney::arriveStrong(const std::string& name, const std::function<void()>& beforeTravel) {
    beginKnightGame();
    if (beforeTravel) beforeTravel();
    travelTo(name);
    clearMonsters(0, kMapRows - 1, 1, 60);
    TownScreen& t = town(name);
    t.Draw_Position();
    G.GodMode = true;   // no fight is lost
    G.Strength = 20000; // and none lasts long
    return t;
}

void TownJourney::beatMonsters(TownScreen& t, int firstRow, int firstColumn, int lastRow, int lastColumn) {
    // The limit of 40 fights makes an area that never empties end in a failure instead of a loop;
    // the loop returns as soon as the area holds no monster.
    for (int fights = 0; fights < 40; ++fights) {
        if (!monsterIn(firstRow, firstColumn, lastRow, lastColumn)) return;
        // The box is queued before the walk, because the walk's last step meets the monster and
        // opens it.
        boxes().ok("Enemy encountered!");
        const auto keys = wayToAMonsterIn(t, firstRow, firstColumn, lastRow, lastColumn);
        ASSERT_TRUE(keys) << "no way to the monsters";
        walk(t, *keys);
        ASSERT_TRUE(onView("Battle"));
        winFight();
    }
    FAIL() << "the monsters were never all beaten";
}

void TownJourney::catchToken(TownScreen& t) {
    // At most 400 ticks of 150 ms, about 60 seconds of game clock, before the helper gives up.
    for (int tick = 0; tick < 400; ++tick) {
        platform::advance(150);
        // The token stands at map cell (I_Y+1, I_X+1), and the character talks from the cell below
        // it; for example, I_Y 4 and I_X 9 put the token at (5, 10) and the goal at (6, 10).
        ASSERT_EQ(cellAt(t.I_Y + 1, t.I_X + 1), 'Q');
        // The clock stands still while the character walks, so the token waits for him.
        const int row = t.I_Y + 2, column = t.I_X + 1;
        if (walkAroundMonsters(t, [&](int r, int c) { return r == row && c == column; })) {
            talk(t);
            return;
        }
    }
    FAIL() << "the token was never caught";
}

void TownJourney::talkAroundMonsters(TownScreen& t, int row, int column) {
    // The character's map cell is (Char_Y+1, Char_X+1), so being below (row, column) means Char_Y
    // equals row; for (15, 22) that is Char_Y 15 and Char_X 21.
    const bool below = G.Char_Y == row && G.Char_X + 1 == column;
    if (!below) {
        ASSERT_TRUE(walkAroundMonsters(t, [&](int r, int c) { return r == row + 1 && c == column; }))
            << "no way to the cell below (" << row << ", " << column << ")";
    }
    talk(t);
}

void TownJourney::playStep(const JourneyStep& step, TownScreen& t) {
    if (step.before) step.before();
    switch (step.kind) {
    case JourneyStep::Talk: talkAroundMonsters(t, step.row, step.column); break;
    case JourneyStep::QuestFight:
        talkAroundMonsters(t, step.row, step.column);
        ASSERT_TRUE(onView("Battle"));
        winFight();
        break;
    case JourneyStep::BeatMonsters: beatMonsters(t, step.row, step.column, step.row2, step.column2); break;
    case JourneyStep::CatchToken: catchToken(t); break;
    }
    // after runs before the checks, so whatever it changes is part of what the step is checked
    // against.
    if (step.after) step.after();
    // Every box the step queued must have been used up by the talks and fights.
    EXPECT_EQ(boxes().pending(), 0u);
    EXPECT_EQ(G.QuestItem, step.stage);
    std::vector<std::string> expected(step.carried.begin(), step.carried.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(carried(t), expected);
    for (const CellLetter& c : step.cells)
        EXPECT_EQ(cellAt(c.row, c.column), c.letter) << "(" << c.row << ", " << c.column << ")";
    if (step.line) {
        EXPECT_EQ(lastLine(t), step.line);
    }
}

std::vector<std::string> TownJourney::carried(const TownScreen& t) {
    std::vector<std::string> names = itemsShown(t);
    std::sort(names.begin(), names.end());
    return names;
}

void TownJourney::playJourney(const std::string& name, const std::vector<JourneyStep>& steps, int saveBefore) {
    arriveStrong(name);
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        if (i == saveBefore) {
            const std::vector<std::string> carriedBefore = carried(town(name));
            const auto rows = mapRows();
            saveAndContinue(name);
            EXPECT_EQ(mapRows(), rows);
            // Nothing the character carries is lost (a stage may show a little more).
            const std::vector<std::string> carriedAfter = carried(town(name));
            // binary_search relies on carried returning a sorted list.
            for (const std::string& item : carriedBefore)
                EXPECT_TRUE(std::binary_search(carriedAfter.begin(), carriedAfter.end(), item))
                    << item << " is lost at " << G.QuestItem;
        }
        SCOPED_TRACE("step " + std::to_string(i) + " to \"" + steps[i].stage + "\"");
        playStep(steps[i], town(name));
        // An ASSERT in a helper returns only from that helper, so the journey stops here instead
        // of playing later steps on a broken state.
        if (HasFatalFailure()) return;
    }
}

#pragma once
// A town's quest played through as a table of steps (quest_roads.h): at each the character
// walks to a cell, talks to the cell above it, wins the fight the step brings on the battle
// screen, and the stage, the item pictures carried and the map are checked.
#include "quest_fixture.h"
#include "quest_roads.h"

#include <string>
#include <vector>

class QuestJourneyTest : public QuestTest {
protected:
    // A Knight strong enough for the quest's fights arrives in the town.
    void arriveStrongIn(const std::string& town);
    // Plays the steps in order. With saveEveryStage the game is saved after each step and
    // continued from the file in a fresh run of the program before the next.
    void play(const std::string& town, const std::vector<QuestStepPlayed>& steps, bool saveEveryStage);

    // Puts the character below (row, column) and talks; the text the talk added to the log.
    std::string talkFromBelow(const std::string& town, int row, int column);
    // The text of one line as the log holds it.
    static std::string logged(const std::string& line) { return line + G.NL + G.NL; }

    // The fight on the battle screen won, and back to the town.
    void winFight();
    // Saved from the save screen, as the inn opens it, and continued in the next run.
    void saveAndContinue(const std::string& town);

private:
    void expectStep(const std::string& town, const QuestStepPlayed& step);
    static void givePower();
};

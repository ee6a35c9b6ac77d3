#pragma once
// The fixture of the quest tests that talk to the townsfolk at a given stage: a Knight whom
// no fight can beat, the log's new text, and the quest fights won on the battle screen.
#include "quest_fixture.h"

#include <functional>
#include <string>

class QuestJourneyTest : public QuestTest {
  protected:
    // A new Knight whom no fight can beat, in the town, with no chance monster left.
    // `beforeTravel` runs once the game has begun.
    TownScreen& arriveStrong(const std::string& town, const std::function<void()>& beforeTravel = {});
    // The next run of the program, as a test of many cases begins each case.
    void restart() { newRun(); }

    // Puts the character below (row, column) and talks; the text the talk added to the log.
    std::string talkFromBelow(const std::string& town, int row, int column);
    // The text of one line as the log holds it.
    static std::string logged(const std::string& line) { return line + G.NL + G.NL; }

    // The fight on the battle screen won, and back to the town.
    void winFight();
};

#pragma once
// A quest played through a town as a table of steps, for towns whose steps are more than a
// talk: monsters to beat on the map, a figure to catch. Each step is checked for its stage,
// the pictures the character carries and the cells it changed; the game can be saved before
// any step and continued to the end in a new run of the program.
#include "quest_journey.h"

#include <functional>
#include <string>
#include <vector>

class TownJourney : public QuestJourneyTest {
  protected:
    // A new Knight whom no fight can beat, in the town, with no chance monster left.
    // `beforeTravel` runs once the game has begun.
    TownScreen& arriveStrong(const std::string& town, const std::function<void()>& beforeTravel = {});
    // The next run of the program, as a test of many cases begins each case.
    void restart() { newRun(); }

    // Walks below (row, column) without meeting a monster, and talks.
    void talkAroundMonsters(TownScreen& t, int row, int column);
    void beatMonsters(TownScreen& t, int firstRow, int firstColumn, int lastRow, int lastColumn);
    void catchToken(TownScreen& t);

    // Plays the steps; with `saveBefore` the game is saved before that step and continued in
    // a new run of the program, which must go on to the end.
    void playJourney(const std::string& town, const std::vector<JourneyStep>& steps, int saveBefore = -1);

  private:
    void playStep(const JourneyStep& step, TownScreen& t);
    static std::vector<std::string> carried(const TownScreen& t);
};

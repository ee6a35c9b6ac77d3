#pragma once
// The quest tests' fixture: the whole game as the player has it, with a character who walks
// to a townsperson by the number pad and talks, saves at the inn and continues the saved
// game in a new run of the program.
#include "journey/journey_fixture.h"

#include <functional>
#include <string>
#include <vector>

class QuestTest : public JourneyTest {
  protected:
    // A new Knight's game, in the town, with no monster left on its map.
    TownScreen& arriveIn(const std::string& town);

    // Walks by the number pad to the cell (Map row, 1-based column) over the letters the town
    // lets the character step on at the stage, and past an escorted follower; the test fails
    // when there is no way. A monster met on the way ends the walk with its fight.
    void walkTo(TownScreen& town, int row, int column);
    // The shortest walk to a cell `goal` accepts (not the character's own) that steps beside no
    // monster before its last step, which may meet one. False, and no step taken, when there
    // is none.
    bool walkAroundMonsters(TownScreen& town, const std::function<bool(int row, int column)>& goal);
    // Walks to the cell below and talks ("t") to the cell.
    void talkTo(TownScreen& town, int row, int column);
    static void talk(TownScreen& town) { town.typeKey('t'); }

    // The log's last entry, without its two line breaks; "" when the log is empty.
    static std::string lastLine(const TownScreen& town);
    // The names of the item pictures and labels on view, in the town's order.
    static std::vector<std::string> itemsShown(const TownScreen& town);

    // The innkeeper north of the character: no night, and the game saved to the file through
    // the save screen, which goes back to the game.
    void saveAtInn(TownScreen& town, const std::string& file);
    // The innkeeper north of the character: the game saved there and continued in a new run
    // of the program, which must show the same stage, item pictures and map. The town again.
    TownScreen& saveAtInnAndContinue(TownScreen& town);
    // A new run of the program that continues the saved game in the town.
    using JourneyTest::continueInNewRun;
    TownScreen& continueInNewRun(const std::string& file, const std::string& town);
};

#pragma once
// The roads of the towns' quests: what the character does at each step, and what the quest
// is afterwards. The quest tests check each step; the walkthroughs play the same roads.
#include <functional>
#include <vector>

struct CellLetter {
    int row;
    int column;
    char letter;
};

// A step of a road of talks: where the character stands (it talks to the cell above), and the
// fight the step brings.
struct QuestStepPlayed {
    const char* what;
    int standRow, standColumn;         // where the character stands: it talks to the cell above
    const char* stage;                  // QuestItem afterwards
    std::vector<const char*> carried;   // the item pictures shown afterwards, in the town's order
    std::vector<CellLetter> cells;      // map cells afterwards
    enum Fight { None, AfterTalk, OnTheWay } fight = None; // a fight to win on this step
};

// Osgaloth from arrival to the Sheath of King Aster.
const std::vector<QuestStepPlayed>& osgalothRoad();
// Tyrolia from arrival to the Ring of Valor.
const std::vector<QuestStepPlayed>& tyroliaRoad();

// A road for towns whose steps are more than a talk: monsters to beat on the map, a figure
// to catch.
struct JourneyStep {
    enum Kind {
        Talk,         // walk below (row, column) and talk
        QuestFight,   // as Talk; the talk starts a fight, which is won
        BeatMonsters, // beat every monster from (row, column) to (row2, column2)
        CatchToken    // let the wind token run until the character can get below it, and talk
    };
    Kind kind;
    int row, column;
    const char* stage;                // QuestItem afterwards
    std::vector<const char*> carried; // the item pictures on view afterwards
    std::vector<CellLetter> cells;    // cells afterwards
    const char* line = nullptr;       // the log's last line afterwards, when given
    int row2 = 0, column2 = 0;
    std::function<void()> before = {}; // what to note first
    std::function<void()> after = {};  // further checks
};

// Peromatica from arrival to the Crystal Staff.
std::vector<JourneyStep> peromaticaRoad();
// Palleth from arrival to the Golden Gloves of Combat.
std::vector<JourneyStep> pallethRoad();

#pragma once
// The roads of the towns whose quest is a plain chain of talks: where the character stands
// at each step (it talks to the cell above), what the quest is afterwards, and the fight the
// step brings. The quest tests check each step; the walkthroughs play the same roads.
#include <vector>

struct CellLetter {
    int row;
    int column;
    char letter;
};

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

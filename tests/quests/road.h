#pragma once
// The roads of the towns' quests, one format for all seven: what the character does at each
// step, and how the quest stands afterwards. The quest tests play each road saving and
// continuing after every step; the walkthroughs play the same roads through the whole game.
#include <string>
#include <vector>

struct CellLetter {
    int row;
    int column;
    char letter;
};

// The item pictures a continued game shows where they differ from those play showed: a
// continued game restores its pictures from the stage alone (the town's restore table), and
// the step says why that shows others.
struct ContinuedPictures {
    std::vector<const char*> carried;
    const char* why = nullptr;
};

struct RoadStep {
    enum Act {
        Talk,         // walk below (row, column) and talk to it
        Walk,         // walk to (row, column); a monster met on the way is fought
        BeatMonsters, // beat every monster from (row, column) to (lastRow, lastColumn)
        CatchFigure,  // let the figure on the move run until the character gets below it, and talk
        Train,        // the weight man at (row, column): paid, and sixty pushes
    };
    const char* name; // the step's own name: hooks find their step by it
    Act act;
    int row, column;
    const char* stage;                     // QuestItem afterwards
    std::vector<const char*> carried;      // the item pictures on view afterwards, in any order
    std::vector<CellLetter> cells;         // map cells afterwards
    const char* line = nullptr;            // the log's last line afterwards, whole, when given
    std::vector<std::string> answers = {}; // the step's boxes as they come (see Player::answer)
    bool fight = false;                    // the step brings a fight, which is won
    const char* once = "";                 // letters that stand exactly once on the map afterwards
    int lastRow = 0, lastColumn = 0;       // BeatMonsters: the far corner of the area
    ContinuedPictures continued = {};      // when continued, these pictures instead (given a why)
};

struct Road {
    const char* town;
    std::vector<RoadStep> steps;
};

// Dalmuth from arrival to the Pendant of Channeling.
const Road& dalmuthRoad();
// Osgaloth from arrival to the Sheath of King Aster.
const Road& osgalothRoad();
// Ogrin from arrival to the Dragon Stone (with a Strength of 0 until the weight man trains it).
const Road& ogrinRoad();
// Tyrolia from arrival to the Ring of Valor.
const Road& tyroliaRoad();
// Peromatica from arrival to the Crystal Staff.
const Road& peromaticaRoad();
// Palleth from arrival to the Golden Gloves of Combat.
const Road& pallethRoad();
// The stone circle from arrival, with the six talismans, to the Xenir Sword.
const Road& stoneCircleRoad();

// The gates of the stone circle in the order of its road, and the talisman each asks for then.
struct GateTalk {
    int row, column;
    const char* talisman;
};
extern const GateTalk kGates[6];
std::string sacrificeOffer(const char* talisman);
std::string castOff(const char* talisman);

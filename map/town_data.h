#pragma once
// What makes one town screen differ from another: its map rows, start, monsters, finished
// state, pictures, passable letters, layout and moving figure. The engine is the same for all.
#include "platform/types.h"

#include <string>
#include <vector>

// One letter of a view's table and the picture control that shows it.
struct LetterPicture {
    char letter;
    const char* picture;
};

// A group of monsters placed at a fresh build: Difficulty, then that many Add_Enemy calls.
struct MonsterGroup {
    const char* difficulty;
    int count;
};

// Letters written over a built town, starting at (row, column).
struct MapEdit {
    int row;
    int column;
    const char* letters;
};

// The item pictures the character carries at a quest stage: the talks show them when the
// stage begins, and a continued game shows them again.
struct StageRestore {
    const char* stage;
    std::vector<const char*> controls;
};

// An item picture (or label) of the screen, hidden at start.
struct ItemControl {
    const char* name;
    platform::Rect place;
};

// A letter the character may step onto only at some quest stages, and only up and down
// at others.
struct StageLetter {
    char letter;
    std::vector<const char*> anyWayStages;    // every step direction
    std::vector<const char*> upAndDownStages; // steps up and down only
};

// A line the log gets when the character steps up onto a letter.
struct StepUpMessage {
    char letter = '\0';
    const char* line = nullptr;
};

// A cell of the map: a Map row index and a 1-based column.
struct MapCell {
    int row;
    int column;
};

// The follower of an escort stage and its letter.
struct EscortStage {
    const char* stage;
    char letter;
};

enum class MovingFigure { None, WindToken, GateGuard, ThrownGuard };

struct TownData {
    const char* name;
    std::vector<const char*> rows; // Map rows 0 upwards, as the town writes them
    int startX = 3, startY = 2;
    std::vector<MonsterGroup> monsters;
    bool (*finished)() = nullptr; // the talisman flags that make a finished town
    std::vector<MapEdit> finishedEdits;
    const char* finishedStage = nullptr; // QuestItem of a finished town, when it sets one
    std::vector<StageRestore> restores;
    std::string passable;
    // The letters of plain ground (the town's four grounds, floors, road, carpet, farmland):
    // the grounds a figure can be drawn over (map/figure_ground.h), the first where no rows reach.
    std::string ground;
    std::vector<StageLetter> stageLetters;
    StepUpMessage stepUpMessage;
    std::vector<EscortStage> escorts;
    bool keysWaitForTraining = false; // every key is ignored while ATraining
    bool hasWeightTraining = false;   // ATraining, Pushes, tmrweight
    bool reseedOnLoad = false;
    // The talisman gates ("G") that STalismans counts: a fresh build has them all closed, and
    // a continued game counts those the saved map shows open.
    std::vector<MapCell> talismanGates;
    MovingFigure figure = MovingFigure::None;
    int moverInterval = 0;            // tmrmover, when the town has one
    const char* tokenStage = nullptr; // the stage at which a continued game restarts the token
    // Where the wind token starts (its own cell convention, one short of the cell on both
    // counts) and the letter it puts back there when it first moves.
    int tokenStartX = 0, tokenStartY = 0;
    char tokenStartUnder = '\0';
    std::vector<LetterPicture> letters;
    std::vector<const char*> extraPictures; // pictures the screen carries that no letter draws

    // Layout, in pixels.
    int clientWidth = 0, clientHeight = 0;
    int left = -1, top = -1;
    platform::Rect txtText;
    platform::Rect label1; // width 0: the screen has no "Inventory" label
    platform::Rect label2;
    const char* helpLine = nullptr;
    std::vector<ItemControl> items;
    platform::Rect lblfind;     // width 0: no "Find" label
    platform::Font lblfindFont; // the screen's own font unless the town gives one
};

// The help line at the foot of the six towns other than Dalmuth.
extern const char* const kDoKeyHelp;

// The 21 monster letters' pictures, the same on every screen that lists them.
std::vector<LetterPicture> monsterPictures(const std::string& letters);
std::vector<LetterPicture> operator+(std::vector<LetterPicture> a, const std::vector<LetterPicture>& b);

const TownData& dalmuthData();
const TownData& osgalothData();
const TownData& peromaticaData();
const TownData& pallethData();
const TownData& tyroliaData();
const TownData& scircleData();
const TownData& ogrinData();

// The seven towns in the order of the game's screen names; nullptr for an unknown name.
const std::vector<const TownData*>& allTowns();
const TownData* townData(const std::string& name);

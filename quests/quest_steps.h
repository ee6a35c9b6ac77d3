#pragma once
// A town's townsfolk as a table: each row is what talking to one letter does at some quest
// stages. The first row whose letter, stage and condition hold answers the talk; a letter no
// row answers is left to the townsfolk every town has (talk.h).
#include "map/town_data.h"

#include <string>
#include <vector>

class TownScreen;

struct QuestStep {
    char letter;
    std::vector<const char*> stages = {}; // the stages it answers at; empty: at every stage
    bool (*when)() = nullptr;             // a further condition, when there is one
    const char* line = nullptr;           // the line for the log, or:
    std::string (*lineOf)() = nullptr;    // a line made at the moment of the talk
    const char* next = nullptr;           // the stage it moves the quest to (with the pictures carried
                                          // then); nullptr keeps it
    char talkCellBecomes = '\0';          // the letter talked to gives way to this one
    std::vector<MapEdit> edits = {};      // letters written over the map
    bool redraw = false;                  // the view is drawn again after the edits
    void (*then)(TownScreen&) = nullptr;  // what else happens last: a walk, a fight, an award
};

// Answers the talk to `letter` from the table; false when no row holds.
bool answerFromSteps(TownScreen& town, const std::vector<QuestStep>& steps, char letter);

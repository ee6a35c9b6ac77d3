#pragma once
// A town's townsfolk as a table: who is talked to, at which stage, what they say, which
// stage follows and what else happens. The rows of one letter stand in the order their
// conditions are tested; the first that holds answers.
//
//     const Answer kAnswers[] = {
//         {.letter = '2', .stage = st::FindRam, .line = "...", .next = st::BringToDoor, .action = startEscort},
//         {.letter = '2', .line = "..."}, // at every other stage
//     };
//     bool answers(TownScreen& t, char letter) { return answerFrom(kAnswers, t, letter); }
#include "map/town_screen.h"

#include <span>

struct Answer {
    char letter;
    const char* stage = nullptr;          // nullptr: at any stage
    bool (*when)() = nullptr;             // a further condition; nullptr: none
    const char* line = nullptr;           // nullptr: the action says what there is to say
    const char* next = nullptr;           // the stage that follows; nullptr: it stays
    void (*action)(TownScreen&) = nullptr; // after the line and the stage: the map, fights, pushes
};

// Answers the letter from the first row that holds: its line, its next stage (with the item
// pictures the stage carries) and its action. False when no row holds.
bool answerFrom(std::span<const Answer> answers, TownScreen& town, char letter);

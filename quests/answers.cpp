/*
 * Tries the rows in order; the first whose letter matches and whose stage and condition, where
 * given, hold runs its line, stage and action.
 */
#include "answers.h"

#include "talk.h"

#include "core/game_state.h"

bool answerFrom(std::span<const Answer> answers, TownScreen& town, char letter) {
    for (const Answer& a : answers) {
        if (a.letter != letter || (a.stage && G.QuestItem != a.stage) || (a.when && !a.when())) continue;
        if (a.line) town.say(a.line);
        if (a.next) enterStage(town, a.next);
        if (a.action) a.action(town);
        return true;
    }
    return false;
}

/*
 * Answers a talk from a QuestStep table: rows are tried in order, and the first whose letter,
 * stages and condition hold applies its effects in a fixed order, ending with its then hook.
 */
#include "quest_steps.h"
#include "talk.h"

#include "map/cells.h"
#include "map/town_screen.h"

#include "core/game_state.h"

#include <algorithm>

namespace {

bool atStage(const QuestStep& step) {
    if (step.stages.empty()) return true;
    return std::any_of(step.stages.begin(), step.stages.end(),
                       [](const char* s) { return G.QuestItem == s; });
}

} // namespace

bool answerFromSteps(TownScreen& town, const std::vector<QuestStep>& steps, char letter) {
    for (const QuestStep& step : steps) {
        if (step.letter != letter || !atStage(step) || (step.when && !step.when())) continue;
        if (step.line) town.say(step.line);
        if (step.lineOf) town.say(step.lineOf());
        if (step.next) enterStage(town, step.next);
        if (step.talkCellBecomes) setTalkCell(step.talkCellBecomes);
        // Edits are written before the redraw so the view shows them, and the stage is already
        // entered when then runs, so it sees the new QuestItem.
        for (const MapEdit& e : step.edits)
            setCells(e.row, e.column, e.letters);
        if (step.redraw) town.Draw_Position();
        if (step.then) step.then(town);
        return true;
    }
    return false;
}

/*
 * Starts a fight by filling G's enemy and encounter fields, calling Start_Battle, optionally
 * forcing the introduction through a registered callback, and then switching on the battle
 * screen's set-up timer.
 */
#include "fight_start.h"

#include "game_state.h"
#include "screen_names.h"
#include "shared_procedures.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/screens.h"

#include <utility>

namespace {
std::function<void(std::int16_t)>& introductionForcer() {
    // A function-local static: it exists on first use and stays empty until set.
    static std::function<void(std::int16_t)> forcer;
    return forcer;
}
} // namespace

void setIntroductionForcer(std::function<void(std::int16_t)> forcer) {
    introductionForcer() = std::move(forcer);
}

void startFight(const FightStart& fight) {
    if (fight.announce) platform::msgBox("Enemy encountered!");
    G.EnemyName = fight.enemy;
    G.EncounterX = fight.encounterX;
    G.EncounterY = fight.encounterY;
    Start_Battle();
    // When no forcer is set, the introduction is skipped.
    if (fight.introduction != 0 && introductionForcer()) introductionForcer()(fight.introduction);
    if (platform::Form* battle = platform::findScreen(screens::Battle)) {
        if (auto* setUp = battle->find<platform::Timer>("tmrbattle")) setUp->setEnabled(true);
    }
}

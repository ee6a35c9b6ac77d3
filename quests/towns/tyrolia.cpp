// Tyrolia's townsfolk and quest.
#include "towns.h"

#include "quests/talk.h"
#include "quests/weight_training.h"

#include "core/screen_names.h"
#include "map/town_screen.h"

namespace {

bool tyroliaAnswers(TownScreen& town, char letter) {
    if (letter != '6') return false;
    offerWeightTraining(town);
    return true;
}

} // namespace

void registerTyroliaQuest() {
    setTownQuestHooks(screens::Tyrolia,
                      {.talk = [](TownScreen& town) { return talkInTown(town, tyroliaAnswers); },
                       .weightTick = endWeightTraining,
                       .keyUp = countPush});
}

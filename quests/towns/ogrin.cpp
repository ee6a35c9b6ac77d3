// Ogrin's townsfolk and quest.
#include "towns.h"

#include "quests/talk.h"
#include "quests/weight_training.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "map/town_screen.h"

namespace {

bool ogrinAnswers(TownScreen& town, char letter) {
    // The weight man is the weightlifter the quest rescues; while he is being rescued he
    // trains nobody.
    if (letter != '6' || G.QuestItem == stages::ogrin::RescueWeightlifter ||
        G.QuestItem == stages::ogrin::GotWeightlifter)
        return false;
    offerWeightTraining(town);
    return true;
}

} // namespace

void registerOgrinQuest() {
    setTownQuestHooks(screens::Ogrin,
                      {.talk = [](TownScreen& town) { return talkInTown(town, ogrinAnswers); },
                       .weightTick = endWeightTraining,
                       .keyUp = countPush});
}

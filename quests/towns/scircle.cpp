// The stone circle's townsfolk and quest.
#include "towns.h"

#include "quests/talk.h"

#include "core/screen_names.h"
#include "map/town_screen.h"

void registerSCircleQuest() {
    // Until the quest is built, the townsfolk every town has answer.
    TownQuestHooks hooks{.talk = [](TownScreen& town) { return talkInTown(town, nullptr); }};
    setTownQuestHooks(screens::SCircle, std::move(hooks));
}

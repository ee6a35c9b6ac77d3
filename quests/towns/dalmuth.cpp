// Dalmuth's townsfolk and quest.
#include "towns.h"

#include "core/screen_names.h"
#include "map/town_screen.h"

void registerDalmuthQuest() {
    TownQuestHooks hooks;
    setTownQuestHooks(screens::Dalmuth, std::move(hooks));
}

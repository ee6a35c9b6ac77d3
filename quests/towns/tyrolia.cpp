// Tyrolia's townsfolk and quest.
#include "towns.h"

#include "core/screen_names.h"
#include "map/town_screen.h"

void registerTyroliaQuest() {
    TownQuestHooks hooks;
    setTownQuestHooks(screens::Tyrolia, std::move(hooks));
}

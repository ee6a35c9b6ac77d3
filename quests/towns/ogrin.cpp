// Ogrin's townsfolk and quest.
#include "towns.h"

#include "core/screen_names.h"
#include "map/town_screen.h"

void registerOgrinQuest() {
    TownQuestHooks hooks;
    setTownQuestHooks(screens::Ogrin, std::move(hooks));
}

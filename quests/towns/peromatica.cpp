// Peromatica's townsfolk and quest.
#include "towns.h"

#include "core/screen_names.h"
#include "map/town_screen.h"

void registerPeromaticaQuest() {
    TownQuestHooks hooks;
    setTownQuestHooks(screens::Peromatica, std::move(hooks));
}

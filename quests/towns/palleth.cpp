// Palleth's townsfolk and quest.
#include "towns.h"

#include "core/screen_names.h"
#include "map/town_screen.h"

void registerPallethQuest() {
    TownQuestHooks hooks;
    setTownQuestHooks(screens::Palleth, std::move(hooks));
}

// The stone circle's townsfolk and quest.
#include "towns.h"

#include "core/screen_names.h"
#include "map/town_screen.h"

void registerSCircleQuest() {
    TownQuestHooks hooks;
    setTownQuestHooks(screens::SCircle, std::move(hooks));
}

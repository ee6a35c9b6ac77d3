// Osgaloth's townsfolk and quest.
#include "towns.h"

#include "core/screen_names.h"
#include "map/town_screen.h"

void registerOsgalothQuest() {
    TownQuestHooks hooks;
    setTownQuestHooks(screens::Osgaloth, std::move(hooks));
}

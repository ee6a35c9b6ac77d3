#include "register_screens.h"

#include "town_screen.h"

#include "platform/screens.h"

void registerMapScreens() {
    for (const TownData* town : allTowns()) {
        platform::registerScreen(town->name, [town] { return std::make_unique<TownScreen>(*town); });
    }
}

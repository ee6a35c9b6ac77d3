/*
 * Records each town's map shape as the lengths of its rows, then registers one screen factory per
 * town under its name.
 */
#include "register_screens.h"

#include "town_screen.h"

#include "core/town_map_shapes.h"
#include "platform/screens.h"

void registerMapScreens() {
    registerTownMapShapes();
    for (const TownData* town : allTowns()) {
        // Each call of the factory builds a fresh TownScreen over the same static town data.
        platform::registerScreen(town->name, [town] { return std::make_unique<TownScreen>(*town); });
    }
}

void registerTownMapShapes() {
    for (const TownData* town : allTowns()) {
        std::vector<std::size_t> lengths;
        for (const char* row : town->rows)
            lengths.push_back(std::string(row).size());
        setTownMapShape(town->name, lengths);
    }
}

/*
 * Registers a factory that builds a new Developer screen under its screen name.
 */
#include "register_screens.h"

#include "developer_screen.h"

#include "core/screen_names.h"
#include "platform/screens.h"

void registerDeveloperScreens() {
    platform::registerScreen(screens::Developer, [] { return std::make_unique<Developer>(); });
}

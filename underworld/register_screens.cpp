/*
 * Registers a factory for each of the two screens under its screen name; each call of a factory
 * makes a new screen object.
 */
#include "register_screens.h"

#include "ending_screen.h"
#include "underworld_screen.h"

#include "core/screen_names.h"
#include "platform/screens.h"

void registerUnderworldScreens() {
    platform::registerScreen(screens::Underworld, [] { return std::make_unique<Underworld>(); });
    platform::registerScreen(screens::Ending, [] { return std::make_unique<Ending>(); });
}

#include "register_screens.h"

#include "ending_screen.h"
#include "underworld_screen.h"

#include "platform/screens.h"

void registerUnderworldScreens() {
    platform::registerScreen("Underworld", [] { return std::make_unique<Underworld>(); });
    platform::registerScreen("Ending", [] { return std::make_unique<Ending>(); });
}

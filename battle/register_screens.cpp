#include "register_screens.h"

#include "battle_screen.h"

#include "platform/screens.h"

void registerBattleScreens() {
    platform::registerScreen("Battle", [] { return std::make_unique<Battle>(); });
}

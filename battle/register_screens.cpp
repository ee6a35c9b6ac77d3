#include "register_screens.h"

#include "battle_screen.h"

#include "core/fight_start.h"
#include "core/screen_names.h"
#include "platform/screens.h"

void registerBattleScreens() {
    platform::registerScreen(screens::Battle, [] { return std::make_unique<Battle>(); });
    // A quest fight forces the enemy's introduction between Start_Battle and the set-up.
    setIntroductionForcer([](std::int16_t deadlier) {
        if (auto* battle = dynamic_cast<Battle*>(platform::findScreen(screens::Battle)))
            battle->Deadlier = deadlier;
    });
}

#include "register_screens.h"

#include "bank.h"
#include "introduction.h"
#include "music.h"
#include "quit_screen.h"
#include "screen_names.h"
#include "status.h"
#include "townselection.h"

#include "platform/dialogs.h"
#include "platform/screens.h"

void registerCoreScreens() {
    platform::registerScreen(screens::Introduction, [] { return std::make_unique<Introduction>(); });
    platform::registerScreen(screens::Music, [] { return std::make_unique<Music>(); });
    platform::registerScreen(screens::Townselection, [] { return std::make_unique<Townselection>(); });
    platform::registerScreen(screens::Status, [] { return std::make_unique<Status>(); });
    platform::registerScreen(screens::Bank, [] { return std::make_unique<Bank>(); });
    platform::registerScreen(screens::Quit, [] { return std::make_unique<Quit>(); });
    // The status sheet can stay on view behind the town ("Go back to Game" shows both): a box
    // in the middle of a fight finds it showing the values of the moment.
    platform::setBeforeBox([] {
        auto* sheet = dynamic_cast<Status*>(platform::loadedScreen(screens::Status));
        if (sheet && sheet->visible()) sheet->Fill_Labels();
    });
}

#include "register_screens.h"

#include "bank.h"
#include "introduction.h"
#include "music.h"
#include "quit_screen.h"
#include "screen_names.h"
#include "status.h"
#include "townselection.h"

#include "platform/screens.h"

void registerCoreScreens() {
    platform::registerScreen(screens::Introduction, [] { return std::make_unique<Introduction>(); });
    platform::registerScreen(screens::Music, [] { return std::make_unique<Music>(); });
    platform::registerScreen(screens::Townselection, [] { return std::make_unique<Townselection>(); });
    platform::registerScreen(screens::Status, [] { return std::make_unique<Status>(); });
    platform::registerScreen(screens::Bank, [] { return std::make_unique<Bank>(); });
    platform::registerScreen(screens::Quit, [] { return std::make_unique<Quit>(); });
}

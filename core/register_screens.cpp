#include "register_screens.h"

#include "bank.h"
#include "introduction.h"
#include "music.h"
#include "quit_screen.h"
#include "status.h"
#include "townselection.h"

#include "platform/screens.h"

void registerCoreScreens() {
    platform::registerScreen("Introduction", [] { return std::make_unique<Introduction>(); });
    platform::registerScreen("Music", [] { return std::make_unique<Music>(); });
    platform::registerScreen("Townselection", [] { return std::make_unique<Townselection>(); });
    platform::registerScreen("Status", [] { return std::make_unique<Status>(); });
    platform::registerScreen("Bank", [] { return std::make_unique<Bank>(); });
    platform::registerScreen("Quit", [] { return std::make_unique<Quit>(); });
}

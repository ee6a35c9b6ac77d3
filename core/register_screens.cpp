#include "register_screens.h"

#include "introduction.h"
#include "music.h"
#include "quit_screen.h"

#include "platform/screens.h"

void registerCoreScreens() {
    platform::registerScreen("Introduction", [] { return std::make_unique<Introduction>(); });
    platform::registerScreen("Music", [] { return std::make_unique<Music>(); });
    platform::registerScreen("Quit", [] { return std::make_unique<Quit>(); });
}

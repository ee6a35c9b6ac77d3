// Varnholm: registers the game's screens and opens the title screen.
#include "register_game_screens.h"

#include "core/screen_names.h"
#include "platform/qt/run.h"
#include "platform/screens.h"

int main(int argc, char** argv) {
    registerGameScreens();
    return platform::runGame(argc, argv, [] { platform::screen(screens::Introduction).show(); });
}

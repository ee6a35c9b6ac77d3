// Varnholm: registers the game's screens and opens the title screen.
#include "core/register_screens.h"

#include "platform/qt/run.h"
#include "platform/screens.h"

int main(int argc, char** argv) {
    registerCoreScreens();
    return platform::runGame(argc, argv, [] { platform::screen("Introduction").show(); });
}

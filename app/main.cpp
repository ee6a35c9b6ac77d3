// Varnholm: registers the game's screens and opens the title screen.
#include "battle/register_screens.h"
#include "core/register_screens.h"
#include "map/register_screens.h"

#include "platform/qt/run.h"
#include "platform/screens.h"

int main(int argc, char** argv) {
    registerCoreScreens();
    registerMapScreens();
    registerBattleScreens();
    return platform::runGame(argc, argv, [] { platform::screen("Introduction").show(); });
}

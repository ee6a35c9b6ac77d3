/*
 * Registers the core, map and battle screens, in that order, for random play.
 */
#include "register_for_play.h"

#include "battle/register_screens.h"
#include "core/register_screens.h"
#include "map/register_screens.h"

void registerScreensForPlay() {
    registerCoreScreens();
    registerMapScreens();
    registerBattleScreens();
}

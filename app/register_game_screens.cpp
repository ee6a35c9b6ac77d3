/*
 * Calls each area's registration in turn, so that every screen and quest is known before the first
 * screen is opened.
 */
#include "register_game_screens.h"

#include "battle/register_screens.h"
#include "core/register_screens.h"
#include "developer/register_screens.h"
#include "map/register_screens.h"
#include "quests/register_quests.h"
#include "underworld/register_screens.h"

void registerGameScreens() {
    registerCoreScreens();
    registerMapScreens();
    registerBattleScreens();
    registerDeveloperScreens();
    registerQuests();
    registerUnderworldScreens();
}

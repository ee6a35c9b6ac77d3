/*
 * Installs the quests' After_Battle hook with the core, then has each of the seven towns register
 * its own quest hooks.
 */
#include "register_quests.h"

#include "after_battle.h"
#include "towns/towns.h"

#include "core/after_battle.h"

void registerQuests() {
    setAfterBattle(quests::After_Battle);
    registerDalmuthQuest();
    registerOsgalothQuest();
    registerPeromaticaQuest();
    registerPallethQuest();
    registerTyroliaQuest();
    registerSCircleQuest();
    registerOgrinQuest();
}

#include "after_battle.h"

#include "core/game_state.h"
#include "map/town_screen.h"
#include "platform/screens.h"

namespace quests {

void After_Battle() {
    if (G.EncounterX > 0 && G.EncounterY > 0) setCell(G.EncounterY, G.EncounterX, 'A');
    const TownQuestHooks* hooks = townQuestHooks(G.Location);
    if (!hooks || !hooks->afterBattle) return;
    if (auto* town = dynamic_cast<TownScreen*>(platform::findScreen(G.Location))) hooks->afterBattle(*town);
}

} // namespace quests

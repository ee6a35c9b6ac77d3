#include "core/game_state.h"
#include "core/shared_procedures.h"

// A won map fight clears the beaten monster's cell. The quests' scripted fights continue
// their stories here as the towns' quests are built.
void After_Battle() {
    if (G.EncounterX > 0 && G.EncounterY > 0) setCell(G.EncounterY, G.EncounterX, 'A');
}

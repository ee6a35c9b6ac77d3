#pragma once
// The quests' After_Battle, registered by registerQuests: a won map fight clears the beaten
// monster's cell, then the town named by Location moves its quest on (its afterBattle hook).
namespace quests {
void After_Battle();
}

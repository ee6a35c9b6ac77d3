#pragma once
// The quests' After_Battle, registered by registerQuests: a won map fight clears the beaten
// monster's cell; a won quest fight moves the quest of the town named by Location on, by one
// table of towns and stages; the win over Polyform opens the ending.
namespace quests {
void After_Battle();
}

#pragma once
// Makes the quests known to the game: After_Battle and every town's quest hooks.
void registerQuests();

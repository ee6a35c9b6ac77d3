#pragma once
// Makes the battle screen known by name.
void registerBattleScreens();

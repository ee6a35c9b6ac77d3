#pragma once
// Makes the battle screen known by name, and lets a started fight force its introduction.
void registerBattleScreens();

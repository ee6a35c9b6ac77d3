#pragma once
// Every screen of the game by name, and the quests plugged into the towns and the battle.
// The program calls it once at start; the journey tests call it and add stand-ins on top.
void registerGameScreens();

#pragma once
// The game core's shared procedures, through which the screens move the player and the game
// on. None takes an argument or returns a result; each works on the game state. The map's own
// (Check_For_Enemies, Add_Enemy) are in map/monsters.h, the battle's Refresh_Battle in
// battle/battle_screen.h.

void Go_To_Bank();       // hide the town, show the bank
void Start_Battle();     // close the background music, show the battle screen, hide the town
void Visit_Inn();        // a night at the inn, then the save screen
void Visit_Apothecary(); // buy potions
void Leave_Underworld(); // back from the dead to Location
void Open_Save_Menu();   // show the save screen
void Play_Town_Music();  // a random piece of the Location town

// Town quests (the slot is in core)
void After_Battle(); // after a won fight not begun from the free-battle menu; runs what the
                     // quests registered (core/after_battle.h)

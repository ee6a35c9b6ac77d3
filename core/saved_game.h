#pragma once
// The saved-game file: "Continue" on the title screen.

// Asks for a saved game and, when it is accepted, restores it and shows the saved town.
// Returns true when the title screen is to be unloaded.
bool Continue_Saved_Game();

#include "saved_game.h"

#include "platform/dialogs.h"

// Reading saved games comes with the save screen.
bool Continue_Saved_Game() { return false; }

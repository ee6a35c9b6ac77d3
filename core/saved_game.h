#pragma once
// Saved games on the title screen and the save screen: the file dialogs and "Continue".
#include "platform/dialogs.h"

#include <string>

// The open or save dialog for saved games, with its title.
platform::FileDialogOptions savedGameDialog(const std::string& title);

// "Continue" on the title screen: asks for a saved game and, when it is accepted, restores
// it and shows the saved town. Returns true when the title screen is to be unloaded.
bool Continue_Saved_Game();

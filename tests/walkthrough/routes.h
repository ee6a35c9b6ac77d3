#pragma once
// The road through the whole game, town by town, for the player of the walkthroughs.
#include "player.h"

#include <string>

// Plays from the title screen to the ending's credits; throws on the first thing that goes
// wrong. Saved games go into `folder`.
void playTheWholeGame(Player& p, const std::string& charType, const std::string& folder);

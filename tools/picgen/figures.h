// The game's people and monsters, drawn on the 32-unit grid from a few parameters.
#pragma once

#include "canvas.h"

#include <map>
#include <string>

using Params = std::map<std::string, std::string>;

// A person seen from the front: skin, hair, clothes, headgear and what the hands hold.
void drawPerson(Canvas& canvas, const Params& params);

// Four-legged, winged and other shapes: wolf, lizard, golem, chicken, dragon.
void drawBeast(Canvas& canvas, const std::string& kind, const Params& params);

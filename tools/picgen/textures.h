// Ground textures and battle backdrops, painted straight onto a canvas's ground layer.
#pragma once

#include "canvas.h"

#include <string>

// Grounds wrap around: the right edge continues into the left, the bottom into the
// top. Variants of one kind share their large-scale shading and differ only in
// small details, so any two of them side by side read as one surface.
void paintGround(Canvas& canvas, const std::string& kind, int variant);

// Scenery behind a battle enemy, a portrait or a god's symbol.
void paintBackdrop(Canvas& canvas, const std::string& kind);

#pragma once
// The program's screens, as the game registers them.
void registerScreensForPlay();

#pragma once
// Makes the game core's screens known by name.
void registerCoreScreens();

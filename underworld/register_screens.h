#pragma once
// Makes the Underworld and the ending known by their screen names.
void registerUnderworldScreens();

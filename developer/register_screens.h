#pragma once
// Makes the developer screen known by name.
void registerDeveloperScreens();

#pragma once
// The access code typed on the title screen's "Quit" button, which opens the developer screen.
#include <string>

// The code: "QUILLSANDBOXWREN", the same one the ending's hint quotes.
const std::string& accessCode();

// Feeds one key code into the typed text `typed`, by the pair rule: a letter of the code is
// kept only while it follows the letter typed before it somewhere in the code. Returns true
// when this key completes the code (the developer screen opens).
bool feedAccessCode(std::string& typed, int keyCode, const std::string& code = accessCode());

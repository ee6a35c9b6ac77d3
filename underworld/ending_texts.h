#pragma once
// What the ending's text box tells: the two parts of the story, the parade's captions,
// the credits and the hint to the developer screen.
#include <string>

// The first part of the story, with the character's class after "High".
std::string FirstStoryText(const std::string& charType);
extern const char* const SecondStoryText;
// The name shown while the member of that map letter ('a' to 'y') walks; nullptr for any
// other letter.
const char* CastCaption(int letter);
// The credits: the title, the creator, the hero's name and the time played.
std::string CreditsText(const std::string& charName, int hours, int minutes, int seconds);
// The hint to the developer screen, with the access code the title screen takes.
std::string DeveloperHint();

#pragma once
// What the Underworld's narration label and boxes say along the walk.
#include <string>

namespace narration {

extern const char* const Arrival;
extern const char* const Gatekeeper;
extern const char* const DeathFairyShop;
extern const char* const Temple;
extern const char* const GuardRefuses;
extern const char* const GuardLetsPass;
extern const char* const BackOutside;
extern const char* const BackOutsideHouseGone;
extern const char* const HallOfTheGods;
extern const char* const FinalRoom;
extern const char* const GreatWind;

// The prophet's hint of that number, 0 to 7. Hint 0 has a Knight's and a Wizard's form;
// for any other class it is nullptr and the narration stays as it was.
const char* ProphetHint(int number, const std::string& charType);

} // namespace narration

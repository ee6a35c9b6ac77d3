#pragma once
// The game's screens by name, written once: every lookup and registration uses these.
// A town's screen name is also the value Location takes in that town.

namespace screens {

inline constexpr const char* Introduction = "Introduction";
inline constexpr const char* Music = "Music";
inline constexpr const char* Townselection = "Townselection";
inline constexpr const char* Status = "Status";
inline constexpr const char* Bank = "Bank";
inline constexpr const char* Quit = "Quit";
inline constexpr const char* Battle = "Battle";
inline constexpr const char* Underworld = "Underworld";
inline constexpr const char* Ending = "Ending";
inline constexpr const char* Developer = "Developer";

// The seven towns
inline constexpr const char* Dalmuth = "Dalmuth";
inline constexpr const char* Osgaloth = "Osgaloth";
inline constexpr const char* Peromatica = "Peromatica";
inline constexpr const char* Palleth = "Palleth";
inline constexpr const char* Tyrolia = "Tyrolia";
inline constexpr const char* SCircle = "SCircle";
inline constexpr const char* Ogrin = "Ogrin";

} // namespace screens

// The two values of FreeBattle: "On" while the battle screen serves the free-battle menu.
namespace free_battle {
inline constexpr const char* On = "On";
inline constexpr const char* Off = "Off";
} // namespace free_battle

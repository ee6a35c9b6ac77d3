#pragma once
// The Knight's three swords and the words that wake them, written once: the title screen
// checks the word typed at "Supreme Knight", the battle's Sword Power looks up the sword.
#include "text.h"

#include <string>

struct Sword {
    const char* word; // in upper case
    const char* name;
};

inline constexpr Sword kSwords[] = {
    {"BELORIN", "Gladonthard"},
    {"DURNOS", "Uthler"},
    {"PALVE", "Valrath"},
};

// The sword the word wakes, whatever its case; nullptr for any other word.
const Sword* swordOf(const std::string& word);

#pragma once
// The two classes' rules in one table: life and magic per level. The class maximum is the
// value per level times Level; a quarter of the life is what a return from the Underworld
// gives back.
#include <cstdint>
#include <string>

struct CharacterClass {
    const char* type;        // the CharType value
    std::int32_t hpPerLevel; // the maximum of HP per level
    std::int32_t mpPerLevel; // the maximum of MP per level (a Knight has none)
};

inline constexpr CharacterClass kKnight{"Knight", 600, 0};
inline constexpr CharacterClass kWizard{"Wizard", 300, 450};

// The class of that CharType; nullptr for any other text.
const CharacterClass* characterClass(const std::string& type);

// The class's maxima at the current Level, held at the end of the range HP and MP hold.
std::int32_t maxHP(const CharacterClass& c);
std::int32_t maxMP(const CharacterClass& c);
// A quarter of the class's life at the current Level.
std::int32_t quarterHP(const CharacterClass& c);

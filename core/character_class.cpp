/*
 * Finds a class record by its CharType text and turns the record's per-level rates into maxima at
 * the current Level, which Max_HP, Max_MP and refillToClassMaximum write into G.
 */
#include "character_class.h"

#include "arithmetic.h"
#include "game_state.h"

const CharacterClass* characterClass(const std::string& type) {
    for (const CharacterClass* c : {&kKnight, &kWizard}) {
        if (type == c->type) return c;
    }
    return nullptr;
}

// Held where HP and MP hold, so that a refill always leaves a game that can be saved.
std::int32_t maxHP(const CharacterClass& c) {
    // The product is taken in 64 bits, so a very large Level cannot overflow before held brings
    // the result back into range.
    return ScaledNumber::held(std::int64_t{c.hpPerLevel} * G.Level);
}
std::int32_t maxMP(const CharacterClass& c) {
    return ScaledNumber::held(std::int64_t{c.mpPerLevel} * G.Level);
}
std::int32_t quarterHP(const CharacterClass& c) {
    // The quarter is taken per level before multiplying: a Knight's 600 gives 150, so Level 3
    // gives 450.
    return ScaledNumber::held(std::int64_t{c.hpPerLevel / 4} * G.Level);
}

std::int32_t Max_HP() {
    const CharacterClass* c = characterClass(G.CharType);
    return c ? maxHP(*c) : 0;
}

std::int32_t Max_MP() {
    const CharacterClass* c = characterClass(G.CharType);
    return c ? maxMP(*c) : 0;
}

void refillToClassMaximum() {
    if (const CharacterClass* c = characterClass(G.CharType)) {
        G.HP = maxHP(*c);
        // A Knight's mpPerLevel is 0, so its MP is left as it is rather than set to 0.
        if (c->mpPerLevel > 0) G.MP = maxMP(*c);
    }
}

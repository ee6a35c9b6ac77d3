#include "character_class.h"

#include "arithmetic.h"
#include "game_state.h"

const CharacterClass* characterClass(const std::string& type) {
    for (const CharacterClass* c : {&kKnight, &kWizard}) {
        if (type == c->type) return c;
    }
    return nullptr;
}

std::int32_t maxHP(const CharacterClass& c) { return clampedProduct(c.hpPerLevel, G.Level); }
std::int32_t maxMP(const CharacterClass& c) { return clampedProduct(c.mpPerLevel, G.Level); }
std::int32_t quarterHP(const CharacterClass& c) { return clampedProduct(c.hpPerLevel / 4, G.Level); }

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
        if (c->mpPerLevel > 0) G.MP = maxMP(*c);
    }
}

/*
 * Finds the sword a typed word wakes by upper-casing the word, so "belorin" finds Gladonthard.
 */
#include "swords.h"

const Sword* swordOf(const std::string& word) {
    std::string upper = upperCase(word);
    for (const Sword& s : kSwords) {
        if (upper == s.word) return &s;
    }
    return nullptr;
}

#include "swords.h"

std::string upperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

const Sword* swordOf(const std::string& word) {
    std::string upper = upperCase(word);
    for (const Sword& s : kSwords) {
        if (upper == s.word) return &s;
    }
    return nullptr;
}

/*
 * Maps the 21 monster letters 'a' to 'u', by position, onto names and picture names, and maps a
 * Difficulty class name onto its string of monster letters. monster() alone checks the range;
 * monsterName and monsterPicture both return nullptr outside it.
 */
#include "monsters.h"

#include <array>

namespace {

struct Monster {
    const char* name;
    const char* picture;
};

// Entry k belongs to letter 'a' + k, so inserting an entry shifts every later letter.
constexpr std::array<Monster, 21> kMonsters = {{
    {"Big Lizard", "Imgblizard"},
    {"Golem", "Imggolem"},
    {"Wolf", "Imgwolf"},
    {"Orc", "ImgOrc"},
    {"Skeleton", "ImgSkeleton"},
    {"Zombie", "ImgZombie"},
    {"Sword Wraith", "ImgWraith"},
    {"Nightwalker", "ImgNightwalker"},
    {"Haft", "ImgHaft"},
    {"Reaper", "ImgReaper"},
    {"Dragon", "ImgDragon"},
    {"Death Knight", "ImgDeathKnight"},
    {"Chicken", "ImgChicken"},
    {"Peasant", "ImgPeasant"},
    {"Priest", "ImgPriest"},
    {"Royal Guard", "ImgRoyalGuard"},
    {"Thief", "ImgThief"},
    {"Elven Blade Warrior", "ImgEWarrior"},
    {"Heq", "ImgHeq"},
    {"Knight", "ImgKnight"},
    {"Wizard", "ImgWizard"},
}};

struct MonsterClass {
    const char* difficulty;
    const char* letters;
};

// Each letter string names entries of kMonsters; WOther skips 'o' and 'p', which HOther holds.
constexpr std::array<MonsterClass, 7> kClasses = {{
    {"Easy", "abc"},
    {"Normal", "def"},
    {"Strong", "ghi"},
    {"Deadly", "jkl"},
    {"WOther", "mnq"},
    {"HOther", "op"},
    {"Renegade Soldiers", "rstu"},
}};

const Monster* monster(char letter) {
    // The range test keeps letter - 'a' within 0 to 20, the array's bounds.
    if (letter < 'a' || letter > 'u') return nullptr;
    return &kMonsters[static_cast<std::size_t>(letter - 'a')];
}

} // namespace

const char* monsterName(char letter) {
    const Monster* m = monster(letter);
    return m ? m->name : nullptr;
}

const char* monsterPicture(char letter) {
    const Monster* m = monster(letter);
    return m ? m->picture : nullptr;
}

const char* monsterClass(const std::string& difficulty) {
    for (const MonsterClass& c : kClasses) {
        // The match is exact and case-sensitive; the first matching class wins.
        if (difficulty == c.difficulty) return c.letters;
    }
    return nullptr;
}

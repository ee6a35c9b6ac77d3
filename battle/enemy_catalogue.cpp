/*
 * Keeps the fixed list of enemies the battle can set up, plus the armor and weapon gains that
 * seven of them give on a win, and answers questions about an enemy by its exact name. findEnemy
 * and findGains scan their tables in order and return the first row with that name, or nullptr.
 * enemyCatalogue exposes the whole enemy table. battleMusicFile turns a music group and a 0/1 draw
 * into a MIDI file name. The three predicates test membership in fixed name lists through among.
 */
#include "enemy_catalogue.h"

#include <array>

namespace {

using enum MusicGroup;
// In the rows, A, B, C, D, Thief, Boss and Boss2 are MusicGroup values from the using enum, not
// enemy names; Drawn shortens the most common reward rule.
constexpr RewardRule Drawn = RewardRule::Drawn;

// name, life base, life spread, reward rule, reward base, reward spread, damage min, max,
// grows with level, picture, music, boss, no introduction
const EnemyEntry kEnemies[] = {
    {"Wolf", 160, 161, Drawn, 15, 36, 10, 70, false, "Imgwolf", A, false, false},
    {"Big Lizard", 200, 201, Drawn, 20, 26, 30, 90, false, "imgbiglizard", A, false, false},
    {"Golem", 240, 221, Drawn, 45, 46, 50, 140, false, "Imggolem", A, false, false},
    {"Orc", 1400, 1001, Drawn, 100, 151, 250, 350, false, "ImgOrc", B, false, false},
    {"Skeleton", 900, 2301, Drawn, 80, 321, 200, 400, false, "ImgSkeleton", B, false, false},
    {"Zombie", 600, 3401, Drawn, 50, 651, 90, 500, false, "ImgZombie", B, false, false},
    {"Sword Wraith", 6000, 1500, Drawn, 400, 150, 950, 1100, false, "ImgWraith", C, false, false},
    {"Nightwalker", 5000, 1000, Drawn, 450, 75, 700, 1400, false, "ImgNightwalker", C, false, false},
    {"Haft", 7500, 2000, Drawn, 500, 125, 1000, 1500, false, "ImgHaft", C, false, false},
    {"Reaper", 9000, 2000, Drawn, 750, 200, 1500, 2500, false, "ImgReaper", D, false, false},
    {"Dragon", 13000, 4000, Drawn, 1200, 300, 2200, 3000, false, "ImgDragon", D, false, false},
    {"Death Knight", 11000, 3000, Drawn, 1000, 200, 1800, 2800, false, "ImgDeathKnight", D, false, false},
    {"Thief", 420, 61, Drawn, 10, 40, 20, 45, true, "ImgThief", Thief, false, false},
    {"Quorona", 100000, 900000, RewardRule::EqualsLife, 0, 0, 4500, 9000, false, "imgquorona", Boss, true,
     false},
    {"Elven Blade Warrior", 8500, 1200, Drawn, 600, 80, 1000, 1200, false, "imgelf", C, false, false},
    {"Heq", 12500, 900, Drawn, 900, 100, 1400, 1800, false, "ImgHeq", C, false, false},
    {"Knight", 10000, 1500, Drawn, 750, 200, 1200, 1500, false, "ImgKnight", C, false, false},
    {"Wizard", 8000, 1000, Drawn, 800, 250, 1500, 1900, false, "ImgWizard", C, false, false},
    {"Chicken", 200, 201, Drawn, 100, 101, 20, 70, false, "ImgChicken", A, false, false},
    {"Peasant", 300, 201, Drawn, 150, 100, 50, 120, false, "ImgPeasant", A, false, false},
    {"Priest", 1200, 300, Drawn, 450, 100, 250, 400, false, "ImgPriest", B, false, false},
    {"Royal Guard", 1750, 200, Drawn, 500, 50, 400, 550, false, "imgrguard", B, false, false},
    {"Eretharr", 25000, 0, Drawn, 10000, 0, 3500, 5000, false, "imgeretharr", Boss, true, true},
    {"Skeleton Commander", 12000, 0, Drawn, 3000, 0, 800, 1050, false, "imgskeletonc", Boss, true, true},
    {"KPolyform", 100000, 0, RewardRule::None, 0, 0, 4500, 7500, false, "imgkpolyform", Boss2, true, true},
    {"WPolyform", 75000, 0, RewardRule::None, 0, 0, 5000, 8500, false, "imgwpolyform", Boss2, true, true},
};

// Only these seven names give gains; any other name gets nullptr from findGains. Eretharr's
// spreads are 0, and its fixed texts state the same 300 and 500 as its bases. The Elven Blade
// Warrior's armor base and spread of 0 mean it gives no armor.
const GainEntry kGains[] = {
    {"Orc", 5, 10, 5, 10, nullptr, nullptr},
    {"Haft", 15, 10, 15, 10, nullptr, nullptr},
    {"Elven Blade Warrior", 0, 0, 25, 5, nullptr, nullptr},
    {"Knight", 20, 5, 10, 5, nullptr, nullptr},
    {"Death Knight", 50, 50, 50, 50, nullptr, nullptr},
    {"Quorona", 10000, 40001, 10000, 40001, nullptr, nullptr},
    {"Eretharr", 300, 0, 500, 0, "You gained 300 Armor Points from Eretharr's armor!",
     "You gain 500 Weapon Points from Eretharr's weapons!"},
};

// An exact, case-sensitive match against each listed name; an empty list or no match gives false.
bool among(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (name == n) return true;
    }
    return false;
}

} // namespace

// The span views the static array, so it stays valid for the whole run and lists all 26 rows in
// table order.
std::span<const EnemyEntry> enemyCatalogue() {
    return kEnemies;
}

const EnemyEntry* findEnemy(const std::string& name) {
    for (const EnemyEntry& e : kEnemies) {
        if (name == e.name) return &e;
    }
    return nullptr;
}

// For groups A to D, m == 0 picks the first file and any other m picks the second. Thief, Boss and
// Boss2 have one file each and ignore m. Example: group C with m = 1 gives battle6.mid.
const char* battleMusicFile(MusicGroup group, int m) {
    switch (group) {
    case A:
        return m == 0 ? "battle.mid" : "battle2.mid";
    case B:
        return m == 0 ? "battle3.mid" : "battle4.mid";
    case C:
        return m == 0 ? "battle5.mid" : "battle6.mid";
    case D:
        return m == 0 ? "battle7.mid" : "battle8.mid";
    case Thief:
        return "thief.mid";
    case Boss:
        return "boss.mid";
    case Boss2:
        return "boss2.mid";
    }
    return "";
}

const GainEntry* findGains(const std::string& name) {
    for (const GainEntry& g : kGains) {
        if (name == g.name) return &g;
    }
    return nullptr;
}

// The six Time Erase dark enemies plus KPolyform and WPolyform.
bool isDarkEnemy(const std::string& name) {
    return among(name, {"Death Knight", "Reaper", "Sword Wraith", "Quorona", "Zombie", "Skeleton",
                        "KPolyform", "WPolyform"});
}

// These are the same four enemies whose catalogue rows set noIntro.
bool isSingleExchangeBoss(const std::string& name) {
    return among(name, {"WPolyform", "KPolyform", "Skeleton Commander", "Eretharr"});
}

// The isDarkEnemy list without the two Polyforms.
bool isTimeEraseDarkEnemy(const std::string& name) {
    return among(name, {"Death Knight", "Reaper", "Sword Wraith", "Quorona", "Zombie", "Skeleton"});
}

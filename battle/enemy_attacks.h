#pragma once
// The enemies' attacks: for each enemy the rows its roll picks from.
#include <cstdint>
#include <string>

enum class DamageRule {
    FloorRandom, // floor(R x spread x scale) + base x Min: the random part alone is floored
    FloorAll,    // floor(R x spread x scale + base x Min)
    RoundAll,    // round(floor(R x spread) + base x Min), halves to even
    Max,         // EnemyDamageMax
    HalfWidth,   // floor((Max - Min) x 0.5)
    Nothing,     // no damage and no draw
};

enum class Then { Nothing, Double, TwoAndAHalf };

enum class Special {
    None,
    Drain,        // the enemy heals by the damage; label "Enemy Life: "
    DrainNoBlank, // the same, label "Enemy Life:"
    InstantDeath, // the Reaper's and the Death Knight's killing light
    Escape,       // the thief runs off
};

// spread = maxFactor x Max - minFactor x Min + plus
struct EnemyAttack {
    const char* enemy;
    int from;
    int to;
    DamageRule rule;
    double maxFactor;
    double minFactor;
    double plus;
    double scale;
    double baseFactor;
    Then then;
    Special special;
    const char* text;
    const char* warded; // for an instant death that a talisman stops
};

// The row of `enemy` whose roll range holds `roll`; nullptr when there is none.
const EnemyAttack* findEnemyAttack(const std::string& enemy, int roll);
// True for the enemies whose roll goes from 0 to 99.
bool rollsOfAHundred(const std::string& enemy);
// The row's damage for the current damage range; draws R when the rule uses it.
std::int64_t enemyAttackDamage(const EnemyAttack& row);

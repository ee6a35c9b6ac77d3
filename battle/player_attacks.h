#pragma once
// The player's attacks and spells: how each one rolls its damage.
#include <cstdint>

enum class Boost { Never, Sheath, Staff };

// The damage roll floor(r x (maxFactor x DamageMax - minFactor x DamageMin) + baseFactor x DamageMin),
// worked in double precision.
struct PlayerAction {
    const char* text; // the log line, up to "You deal "
    double maxFactor;
    double minFactor;
    double baseFactor;
    Boost boost;
    int cost;        // MP; 0 for a free action
    int pendantCost; // MP with the Pendant of Channeling
    const char* sound;
};

// PlayerDamage for one roll of the action.
std::int64_t rollDamage(const PlayerAction& action);
// The talisman's boost: the floor of the damage x 1.15 in double precision (100 gives 114).
std::int64_t boosted(std::int64_t damage);
// The MP a spell costs now.
int spellCost(int cost, int pendantCost);

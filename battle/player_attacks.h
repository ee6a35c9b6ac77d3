#pragma once
// The player's attacks and spells: how each one rolls its damage.
#include <cstdint>

enum class Boost { Never, Sheath, Staff };

// The damage roll floor(r x (maxFactor x DamageMax - minFactor x DamageMin) + baseFactor x DamageMin),
// the factors in hundredths (130 is x 1.3).
struct PlayerAction {
    const char* text; // the log line, up to "You deal "
    std::int64_t maxFactor;
    std::int64_t minFactor;
    std::int64_t baseFactor;
    Boost boost;
    int cost;        // MP; 0 for a free action
    int pendantCost; // MP with the Pendant of Channeling
    const char* sound;
};

// PlayerDamage for one roll of the action.
std::int64_t rollDamage(const PlayerAction& action);
// The talisman's boost: floor of the damage x 1.15.
std::int64_t boosted(std::int64_t damage);
// The MP a spell costs now.
int spellCost(int cost, int pendantCost);

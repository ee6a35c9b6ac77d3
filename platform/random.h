#pragma once
// The game's one uniform random generator in [0, 1).
#include <cstdint>
#include <vector>

namespace platform {

// Next number in [0, 1).
double rnd();
// A whole number from m to m + n - 1: floor(rnd() * n) + m.
int randomInt(int m, int n);
// "Seeding from the clock": mixes the clock into the generator's state. The state is never
// reset to something that depends on the clock alone, so reseeding before every try of a
// search still gives fresh numbers when the clock has not moved.
void randomize();

// For tests: a fixed state, and values handed out before the generator's own.
void seedRandom(std::uint64_t seed);
void scriptRandom(const std::vector<double>& values);
std::size_t scriptedRandomLeft();

} // namespace platform

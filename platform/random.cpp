/*
 * Hands out uniform numbers in [0, 1) from one process-wide splitmix64 state, unless tests have
 * queued scripted values, which rnd returns first, in order. seedRandom drops any queue, so a test
 * must script after seeding.
 */
#include "random.h"

#include "app.h"

#include <cmath>
#include <cstring>
#include <deque>

namespace platform {

namespace {
struct Generator {
    std::uint64_t state = 0x853c49e6748fea9bull;
    std::deque<double> scripted;
};
Generator& gen() {
    static Generator g;
    return g;
}
// splitmix64: a small, well-mixed generator.
std::uint64_t nextBits() {
    std::uint64_t z = (gen().state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
} // namespace

double rnd() {
    auto& g = gen();
    if (!g.scripted.empty()) {
        double v = g.scripted.front();
        g.scripted.pop_front();
        return v;
    }
    // The top 53 bits, divided by 2^53, give a double that is always below 1.
    return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0);
}

int randomInt(int m, int n) {
    // With m = 1, n = 6 and rnd() = 0.5: floor(3) + 1 = 4.
    return static_cast<int>(std::floor(rnd() * n)) + m;
}

void randomize() {
    double clock = secondsSinceMidnight();
    std::uint64_t bits;
    // The clock's raw bits are used, not its rounded value, so fractions of a second count.
    std::memcpy(&bits, &clock, sizeof bits);
    // Mix, never replace: the old state carries on, so an unchanged clock still moves it.
    gen().state ^= bits * 0x9e3779b97f4a7c15ull;
    gen().state = nextBits();
}

void seedRandom(std::uint64_t seed) {
    gen().state = seed;
    gen().scripted.clear();
}

void scriptRandom(const std::vector<double>& values) {
    gen().scripted.assign(values.begin(), values.end());
}

std::size_t scriptedRandomLeft() {
    return gen().scripted.size();
}

} // namespace platform

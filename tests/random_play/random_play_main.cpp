// The long random-play run, and the replay of one seed:
//   random_play --seeds FIRST-LAST --events N     (defaults 1-20, 100000)
//   random_play --seed S --events N
// Ends with status 1 at the first seed that breaks the game, printing how to replay it.
// VARNHOLM_RANDOM_TRACE_EVENTS=1 prints every event, VARNHOLM_RANDOM_TRACE_ENDS=1 what ended each program.
#include "random_player.h"

#include "platform/files.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    std::uint32_t first = 1, last = 20;
    std::int64_t events = 100000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) {
            first = last = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--seeds")) {
            const char* dash = std::strchr(argv[i + 1], '-');
            first = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
            last = dash ? static_cast<std::uint32_t>(std::strtoul(dash + 1, nullptr, 10)) : first;
        } else if (!std::strcmp(argv[i], "--events")) {
            events = std::strtoll(argv[i + 1], nullptr, 10);
        }
    }
    platform::setDataFolder(VARNHOLM_DATA_DIR);
    std::int64_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        const RandomPlayResult r = playAtRandom(seed, events);
        total += r.events;
        std::printf("seed %u: %lld events, %d program ends: %s\n", seed, static_cast<long long>(r.events),
                    r.programEnds, r.ok ? "ok" : "FAILED");
        if (!r.ok) {
            std::printf("%s\nreplay: tools/random_play.sh --seed %u --events %lld\n", r.failure.c_str(), seed,
                        static_cast<long long>(r.events));
            return 1;
        }
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld events over seeds %u-%u in %.1f s\n", static_cast<long long>(total), first, last, s);
    return 0;
}

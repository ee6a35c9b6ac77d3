// Random play outside the test run:
//   random_play --seeds FIRST-LAST --events N     the long run (defaults 1-20, 100000)
//   random_play --seed S --events N               the replay of one seed
//   random_play --starts DIR ...                  from the starts captured in DIR (else captured afresh)
//   random_play --capture DIR                     captures the starts into DIR/starts (the test run's set-up)
//   random_play --check-reach DIR                 what the test run's seeds reached together, from DIR/reach
// Ends with status 1 at the first seed that breaks the game, printing how to replay it.
// VARNHOLM_RANDOM_TRACE_EVENTS=1 prints every event, VARNHOLM_RANDOM_TRACE_ENDS=1 what ended each program.
#include "random_player.h"

#include "platform/files.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kSkipped = 77; // the reach check's status when not every seed played (CTest's SKIP_RETURN_CODE)

// The test run's set-up: fresh starts, and no reach left from an earlier run.
int capture(const std::string& dir) {
    captureStarts(dir + "/starts");
    fs::remove_all(dir + "/reach");
    fs::create_directories(dir + "/reach");
    std::printf("%zu starts captured in %s/starts\n", loadStarts(dir + "/starts").size(), dir.c_str());
    return 0;
}

// The test run's clean-up: every screen in front and a stage change in every town, over the
// seeds; skipped when only some of the seeds played.
int checkReach(const std::string& dir) {
    Reach all;
    int seeds = 0;
    if (fs::exists(dir + "/reach")) {
        for (const auto& e : fs::directory_iterator(dir + "/reach")) {
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            all.add(Reach::fromText(text.str()));
            ++seeds;
        }
    }
    std::printf("what %d seeds reached together:\n%s", seeds, all.summary().c_str());
    if (seeds < kSeedsTogether) {
        std::printf("only %d of the %d seeds played: nothing to check\n", seeds, kSeedsTogether);
        return kSkipped;
    }
    const std::vector<std::string> missing = all.missing();
    for (const std::string& m : missing)
        std::printf("not reached: %s\n", m.c_str());
    return missing.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::uint32_t first = 1, last = 20;
    std::int64_t events = 100000;
    std::string startsDir;
    platform::setDataFolder(VARNHOLM_DATA_DIR);
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--capture")) return capture(argv[i + 1]);
        if (!std::strcmp(argv[i], "--check-reach")) return checkReach(argv[i + 1]);
        if (!std::strcmp(argv[i], "--starts")) {
            startsDir = argv[i + 1];
        } else if (!std::strcmp(argv[i], "--seed")) {
            first = last = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--seeds")) {
            const char* dash = std::strchr(argv[i + 1], '-');
            first = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
            last = dash ? static_cast<std::uint32_t>(std::strtoul(dash + 1, nullptr, 10)) : first;
        } else if (!std::strcmp(argv[i], "--events")) {
            events = std::strtoll(argv[i + 1], nullptr, 10);
        }
    }
    std::string captured;
    if (startsDir.empty()) {
        captured = (fs::temp_directory_path() / ("varnholm-starts-" + std::to_string(getpid()))).string();
        captureStarts(captured);
        startsDir = captured;
    }
    const std::vector<PlayStart> starts = loadStarts(startsDir);
    std::int64_t total = 0;
    Reach all;
    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        const RandomPlayResult r = playAtRandom(seed, events, starts);
        total += r.events;
        all.add(r.reach);
        std::printf("seed %u: %lld events, %d program ends: %s\n", seed, static_cast<long long>(r.events),
                    r.programEnds, r.ok ? "ok" : "FAILED");
        if (!r.ok) {
            std::printf("%s\nreplay: tools/random_play.sh --seed %u --events %lld\n", r.failure.c_str(), seed,
                        static_cast<long long>(r.events));
            status = 1;
            break;
        }
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld events over seeds %u-%u in %.1f s; reached:\n%s", static_cast<long long>(total), first,
                last, s, all.summary().c_str());
    if (!captured.empty()) fs::remove_all(captured);
    return status;
}

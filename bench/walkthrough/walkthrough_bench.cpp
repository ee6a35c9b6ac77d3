// The CPU time of each class's walkthrough from the title screen to the credits (goal:
// under 2 seconds each in a release build).
#include "walkthrough.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <unistd.h>

int main() {
    int failures = 0;
    for (const char* charType : {"Knight", "Wizard"}) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("varnholm-walkthrough-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        try {
            const WalkthroughRun run = runWalkthrough(charType, folder.string());
            std::printf("walkthrough as a %s: %.2f s of CPU time (goal: under 2 s), %d fights, level %d\n",
                        charType, run.cpuSeconds, run.fights, run.level);
        } catch (const std::exception& e) {
            std::printf("walkthrough as a %s failed: %s\n", charType, e.what());
            ++failures;
        }
        std::filesystem::remove_all(folder);
    }
    return failures == 0 ? 0 : 1;
}

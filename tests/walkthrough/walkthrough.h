#pragma once
// One walkthrough from the title screen to the credits, run headless (boxes answered by
// the player, the clock virtual, the generator seeded), as the test and the benchmark run it.
#include <functional>
#include <string>

struct WalkthroughRun {
    double cpuSeconds = 0;
    int fights = 0;
    int level = 0;
};

// Plays the class's walkthrough with its saved games in `folder`; throws on the first thing
// that goes wrong, with where the character stood. `watchEachKey` runs after every key typed
// on a town, before the fight it may begin; `afterEveryKey` after each key the player types,
// once that fight is over.
WalkthroughRun runWalkthrough(const std::string& charType, const std::string& folder,
                              const std::function<void()>& watchEachKey = {},
                              const std::function<void()>& afterEveryKey = {});

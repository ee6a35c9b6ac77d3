/*
 * Runs one walkthrough on a headless platform with the data folder set, a fixed random seed and a
 * reset game state. One Player, given the key watcher, plays the whole game for the class. A
 * failure is rethrown with the character's location, stage, level and HP; a finished run returns
 * its CPU time, fight count and level, and the screens are cleared.
 */
#include "walkthrough.h"

#include "player.h"
#include "routes.h"

#include "app/register_game_screens.h"
#include "core/game_state.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <ctime>
#include <stdexcept>

WalkthroughRun runWalkthrough(const std::string& charType, const std::string& folder,
                              const std::function<void()>& watchEachKey,
                              const std::function<void()>& afterEveryKey) {
    platform::useHeadless();
    platform::resetHeadless();
    platform::setDataFolder(VARNHOLM_DATA_DIR);
    platform::seedRandom(20021227);
    resetGameState();
    // CPU time is counted from here, so screen registration and the whole play are measured but
    // the platform set-up is not.
    const std::clock_t start = std::clock();
    registerGameScreens();
    Player p;
    p.watchEachKey(watchEachKey);
    p.afterEveryKey = afterEveryKey;
    try {
        playTheWholeGame(p, charType, folder);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(e.what()) + " (Location " + G.Location + ", stage \"" +
                                 G.QuestItem + "\", Level " + std::to_string(G.Level) + ", HP " +
                                 std::to_string(G.HP) + ")");
    }
    WalkthroughRun run;
    run.cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    run.fights = p.fights();
    run.level = G.Level;
    platform::clearScreens();
    return run;
}

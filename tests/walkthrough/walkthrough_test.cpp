// The whole game played from the title screen to the credits, once as a Knight and once as
// a Wizard, through the real screens and handlers only: free battles for levels, every
// town's quest, the weight man, the bank, the inn with a save and a continued game, the
// stone circle and Polyform, and the ending. Prints the CPU time each walkthrough took.
#include "player.h"
#include "routes.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/screens.h"

#include "app/register_game_screens.h"
#include "core/game_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ctime>

#include <unistd.h>

class Walkthrough : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        platform::useHeadless();
        platform::resetHeadless();
        platform::setDataFolder(VARNHOLM_DATA_DIR);
        platform::seedRandom(20021227);
        resetGameState();
        folder_ = std::filesystem::temp_directory_path() /
                  ("varnholm-walkthrough-" + std::to_string(getpid()) + "-" + GetParam());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        platform::clearScreens();
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_P(Walkthrough, FromTheTitleScreenToTheCredits) {
    const std::string charType = GetParam();
    const std::clock_t start = std::clock();
    registerGameScreens();
    Player p;
    try {
        playTheWholeGame(p, charType, folder_.string());
    } catch (const std::exception& e) {
        FAIL() << e.what() << " (Location " << G.Location << ", stage \"" << G.QuestItem << "\", Level "
               << G.Level << ", HP " << G.HP << ")";
    }
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("walkthrough as a %s: %.2f s of CPU time, %d fights, level %d\n", charType.c_str(), seconds,
                p.fights(), G.Level);
}

INSTANTIATE_TEST_SUITE_P(BothClasses, Walkthrough, ::testing::Values("Knight", "Wizard"));

// The whole game played from the title screen to the credits, once as a Knight and once as
// a Wizard, through the real screens and handlers only: free battles for levels, a fight lost
// on purpose and the way back through the Underworld, every town's quest on the quest tests'
// roads, both weight men, the bank, the inn with a save and a continued game, the stone
// circle, the victory over Polyform and the ending on the clock. Prints the CPU time
// each walkthrough took.
#include "walkthrough.h"

#include "figure_ground_check.h"

#include "core/game_state.h"
#include "map/town_data.h"
#include "platform/screens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <unistd.h>

class Walkthrough : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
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

// After every key on a town, the view drawn from the map as the quests, the monster placer,
// the walking figures and the followers have left it: every figure stands on its own ground.
std::vector<std::string> figuresOnOtherGround;
void lookAtTheTownInFront() {
    if (!townData(G.Location) || figuresOnOtherGround.size() >= 20) return;
    auto& town = platform::screenAs<TownScreen>(G.Location);
    if (!town.visible()) return;
    town.Draw_Position();
    for (std::string& f : figureGroundFaults(town))
        figuresOnOtherGround.push_back(f + " (stage \"" + G.QuestItem + "\")");
}

TEST_P(Walkthrough, FromTheTitleScreenToTheCredits) {
    const std::string charType = GetParam();
    figuresOnOtherGround.clear();
    try {
        const WalkthroughRun run = runWalkthrough(charType, folder_.string(), lookAtTheTownInFront);
        std::printf("walkthrough as a %s: %.2f s of CPU time, %d fights, level %d\n", charType.c_str(),
                    run.cpuSeconds, run.fights, run.level);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    for (const std::string& f : figuresOnOtherGround)
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(BothClasses, Walkthrough, ::testing::Values("Knight", "Wizard"));

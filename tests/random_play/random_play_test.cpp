// A short random-play run for every test run: eight seeds of 20,000 events, from the title
// screen and the starts the walkthroughs' saved games give; and the quest order its rules
// hold the stages to. Each seed writes what it reached for the check of the whole
// (random_play --check-reach). tools/random_play.sh plays the long run and replays one seed.
#include "quest_order.h"
#include "random_player.h"
#include "road.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The starts the test run's set-up captured; captured here when this runs on its own.
const std::vector<PlayStart>& starts() {
    static const std::vector<PlayStart> s = [] {
        platform::setDataFolder(VARNHOLM_DATA_DIR);
        const std::string dir = std::string(VARNHOLM_PLAY_DIR) + "/starts";
        if (!std::filesystem::exists(dir)) captureStarts(dir);
        return loadStarts(dir);
    }();
    return s;
}

} // namespace

// Random play holds every quest to "stages only move forward" in the quests' own stage
// words: each stage change on every town's road is a later stage, and read backwards it is
// not.
TEST(RandomPlayRules, EveryRoadMovesItsQuestForward) {
    for (const Road* road : {&dalmuthRoad(), &osgalothRoad(), &peromaticaRoad(), &pallethRoad(),
                             &tyroliaRoad(), &ogrinRoad(), &stoneCircleRoad()}) {
        std::string stage;
        for (const RoadStep& step : road->steps) {
            if (stage == step.stage) continue;
            EXPECT_TRUE(laterStage(road->town, stage, step.stage))
                << road->town << ": \"" << stage << "\" -> \"" << step.stage << "\" (" << step.name << ")";
            EXPECT_FALSE(laterStage(road->town, step.stage, stage))
                << road->town << ": \"" << step.stage << "\" -> \"" << stage << "\"";
            stage = step.stage;
        }
    }
    // A word of another town's quest, or one no quest knows, is no stage of this one.
    EXPECT_FALSE(laterStage("Palleth", "", "Help Sknight"));
    EXPECT_FALSE(laterStage("Dalmuth", "Key", "Finished"));
    EXPECT_FALSE(laterStage("Townselection", "", "NG"));
}

class RandomPlay : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomPlay, NoEventBreaksTheGame) {
    const RandomPlayResult r = playAtRandom(GetParam(), 20000, starts());
    std::filesystem::create_directories(std::string(VARNHOLM_PLAY_DIR) + "/reach");
    std::ofstream(std::string(VARNHOLM_PLAY_DIR) + "/reach/seed-" + std::to_string(GetParam()) + ".txt")
        << r.reach.text();
    std::printf("%s", r.reach.summary().c_str());
    EXPECT_TRUE(r.ok) << r.failure << "replay: tools/random_play.sh --seed " << GetParam() << " --events "
                      << r.events;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range<std::uint32_t>(1, kSeedsTogether + 1));

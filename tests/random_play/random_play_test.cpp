// A short random-play run for every test run: eight seeds of 20,000 events, from the title
// screen and the starts the walkthroughs' saved games give; and the quest order its rules
// hold the stages to. Each seed writes what it reached for the check of the whole
// (random_play --check-reach). tools/random_play.sh plays the long run and replays one seed.
#include "play_rules.h"
#include "quest_order.h"
#include "random_player.h"
#include "road.h"

#include "app/register_game_screens.h"
#include "core/game_state.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/screens.h"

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

// The rule of the character's cell: a monster or the exit vortex is under the character only
// where the game put it there (a build, a talk that moves it), never after a step onto it.
TEST(RandomPlayRules, NoStepOntoAMonsterOrTheVortex) {
    enum How { Built, Step, MovedByTheGame, WrittenUnder };
    struct Case {
        const char* name;
        How how;
        char letter;        // the letter the character comes to stand on
        const char* broken; // how the rule's report begins; "" when it holds
    };
    const Case cases[] = {
        {"a step onto ground", Step, 'B', ""},
        {"a step onto a monster", Step, 'a', "the character walked onto 'a' at row 3, column 5"},
        {"a step onto the exit vortex", Step, 'V', "the character walked onto 'V'"},
        {"a build with a monster on the start cell", Built, 'b', ""},
        {"a build on the exit vortex", Built, 'V', ""},
        {"a talk that shoves it onto a monster", MovedByTheGame, 'f', ""},
        {"a monster written under it", WrittenUnder, 'c', "the character stands still on a new 'c'"},
    };
    platform::setDataFolder(VARNHOLM_DATA_DIR);
    platform::clearScreens();
    platform::useHeadless();
    platform::resetHeadless();
    platform::setDialogBackend(std::make_unique<platform::ScriptedDialogs>());
    resetGameState();
    registerGameScreens();
    G.Location = "Dalmuth";
    platform::screen("Dalmuth").load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The character at the start, (3, 4), with the letter beside it or under it.
        G.Char_X = 3;
        G.Char_Y = 2;
        setCells(3, 4, c.how == Built ? std::string(1, c.letter) + "A" : std::string("A") + c.letter);
        Reach reach;
        PlayRules rules(reach);
        rules.startEpisode(false);
        PlayedEvent event;
        event.front = "Dalmuth";
        ASSERT_EQ(rules.check(event), "");
        if (c.how == WrittenUnder) setCell(3, 4, c.letter);
        if (c.how == Step || c.how == MovedByTheGame) G.Char_X = 4;
        event.stepKey = c.how == Step;
        const std::string broken = rules.check(event);
        EXPECT_EQ(broken.substr(0, std::string(c.broken).size()), c.broken);
        EXPECT_EQ(broken.empty(), std::string(c.broken).empty()) << broken;
    }
    platform::clearScreens();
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

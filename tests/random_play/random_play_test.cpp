// A short random-play run for every test run: a few seeds of a few thousand events each.
// tools/random_play.sh plays the long run and replays one seed.
#include "random_player.h"

#include <gtest/gtest.h>

class RandomPlay : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomPlay, NoEventBreaksTheGame) {
    const RandomPlayResult r = playAtRandom(GetParam(), 20000);
    EXPECT_TRUE(r.ok) << r.failure << "replay: tools/random_play.sh --seed " << GetParam() << " --events " << r.events;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range<std::uint32_t>(1, 9));

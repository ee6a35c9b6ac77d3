// Peromatica played from arrival to the Crystal Staff: the five teachers' missions, the two
// quest fights, the undead of the north-east and the wind token.
#include "town_journey.h"

#include "core/quest_stages.h"

#include "platform/random.h"

namespace {

class PeromaticaJourney : public TownJourney {
protected:
    std::vector<JourneyStep> journey() {
        std::vector<JourneyStep> steps = peromaticaRoad();
        // The fights: the bone's skeleton comes as the veteran, the commander without a word.
        steps[8].after = [this] { EXPECT_EQ(G.EnemyName, ""); };
        steps[24].after = [this] { EXPECT_TRUE(town("Peromatica").tmrmover->on()); };
        steps[25].after = [this] {
            EXPECT_FALSE(town("Peromatica").tmrmover->on());
            EXPECT_EQ(countOf('Q'), 0);
        };
        steps.back().after = [] { EXPECT_TRUE(G.CrystalStaff); };
        return steps;
    }
    static int countOf(char letter) {
        int n = 0;
        for (int r = 0; r < 51; ++r)
            for (char c : G.Map[r]) n += c == letter;
        return n;
    }
};

class PeromaticaContinued : public PeromaticaJourney, public ::testing::WithParamInterface<int> {};

} // namespace

// The town is left only through the vortex its award writes.
TEST_F(PeromaticaJourney, FromArrivalToTheCrystalStaffAndOut) {
    playJourney("Peromatica", journey());
    ASSERT_TRUE(G.CrystalStaff);
    talkTo(town("Peromatica"), 3, 4);
    EXPECT_TRUE(onView("Townselection"));
    EXPECT_EQ(G.QuestItem, stages::NotBegun);
}

TEST_P(PeromaticaContinued, SavedBeforeThisStepTheQuestCanStillBeFinished) {
    playJourney("Peromatica", journey(), GetParam());
    EXPECT_TRUE(G.CrystalStaff);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, PeromaticaContinued, ::testing::Range(1, 28));

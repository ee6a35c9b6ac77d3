// Palleth played from arrival to the Golden Gloves of Combat: the young fighter who follows
// the character to Erxmenter's door, the contestants' gear, the orcs and the undead squad.
#include "town_journey.h"

#include "core/quest_stages.h"

namespace {

int countOf(char letter) {
    int n = 0;
    for (int r = 0; r < 51; ++r)
        for (char c : G.Map[r]) n += c == letter;
    return n;
}

std::vector<JourneyStep> pallethJourney() {
    std::vector<JourneyStep> steps = pallethRoad();
    steps[2].after = [] {
        auto& t = platform::screenAs<TownScreen>("Palleth");
        EXPECT_EQ(t.I_X, 7);
        EXPECT_EQ(t.I_Y, 3);
        EXPECT_EQ(t.I_Previous, "D");
    };
    steps[3].after = [] {
        EXPECT_EQ(countOf('2'), 1) << "the young fighter is back at his place only";
        EXPECT_EQ(G.Char_X + 1, 25);
    };
    // The fights give armor and weapon points of their own; the shirt and the sword give 50.
    static std::int32_t before = 0;
    steps[4].before = [] { before = G.ArmorStrength; };
    steps[4].after = [] { EXPECT_EQ(G.ArmorStrength, before + 50); };
    steps[20].before = [] { before = G.WeaponPower; };
    steps[20].after = [] { EXPECT_EQ(G.WeaponPower, before + 50); };
    steps[21].after = [] { EXPECT_EQ(G.Char_X + 1, 23) << "pushed right, below the guard again"; };
    steps.back().after = [] { EXPECT_TRUE(G.GoldenGloves); };
    return steps;
}

class PallethJourney : public TownJourney {};
class PallethContinued : public TownJourney, public ::testing::WithParamInterface<int> {};

} // namespace

// The town is left only through the vortex its award writes.
TEST_F(PallethJourney, FromArrivalToTheGoldenGlovesAndOut) {
    playJourney("Palleth", pallethJourney());
    ASSERT_TRUE(G.GoldenGloves);
    talkTo(town("Palleth"), 3, 4);
    EXPECT_TRUE(onView("Townselection"));
    EXPECT_EQ(G.QuestItem, stages::NotBegun);
}

TEST_P(PallethContinued, SavedBeforeThisStepTheQuestCanStillBeFinished) {
    playJourney("Palleth", pallethJourney(), GetParam());
    EXPECT_TRUE(G.GoldenGloves);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, PallethContinued, ::testing::Range(1, 26));

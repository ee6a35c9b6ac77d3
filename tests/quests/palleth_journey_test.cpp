// Palleth played from arrival to the Golden Gloves of Combat: the young fighter who follows
// the character to Erxmenter's door, the contestants' gear, the orcs and the undead squad.
#include "town_journey.h"

#include "core/quest_stages.h"

namespace {

using namespace stages::palleth;
using S = JourneyStep;

int countOf(char letter) {
    int n = 0;
    for (int r = 0; r < 51; ++r)
        for (char c : G.Map[r]) n += c == letter;
    return n;
}

std::vector<JourneyStep> pallethJourney() {
    std::vector<JourneyStep> steps = {
        {S::Talk, 22, 24, OpenErxmentersHome, {}, {}},
        {S::Talk, 9, 24, FindRam, {}, {{9, 24, 'J'}},
         "Looking around, you quickly ram the door with your shoulder, only to hurt yourself! Erxmenter knew how to "
         "build a house."},
        {S::Talk, 3, 7, BringToDoor, {}, {{3, 7, '2'}},
         "The young fighter says, 'Aha! Even a Supreme Knight needs my services. Show me where this door is; I'll "
         "kick it down like it was a toothpick!"},
        // He followed all the way and kicks the door in; the character is pushed one cell right.
        {S::Talk, 9, 24, DoorOpened, {}, {{9, 24, 'R'}, {3, 7, '2'}, {10, 24, 'H'}}},
        {S::Talk, 6, 20, SeeQueen, {}, {{6, 20, 'R'}}, "You picked up Erxmenter's shirt! You gained 50 Armor Points!"},
        {S::Talk, 22, 23, SeeQueen, {}, {{22, 23, 'C'}, {22, 22, '6'}}},
        {S::Talk, 21, 23, SeeQueen, {}, {{21, 23, 'R'}}}, // the queen's door
        {S::Talk, 17, 23, HelpFighter, {}, {}},
        {S::Talk, 7, 40, HelpFighter, {}, {{7, 40, 'R'}}}, // the old fighter's door
        {S::Talk, 4, 40, GotBelt, {"imgbelt"}, {}},
        {S::Talk, 3, 7, HelpOldFighter, {}, {}},
        {S::Talk, 17, 23, GotBucket, {"imgebucket"}, {}},
        {S::Talk, 15, 14, GotChalk, {"imgfbucket"}, {},
         "The banker says, 'Why yes, I do have some spare chalk. I'll fill up that bucket for you.'"},
        {S::Talk, 4, 40, HelpKnight, {}, {}},
        {S::Talk, 11, 4, GotStone, {"imgstone"}, {{11, 4, 'A'}}},
        {S::Talk, 31, 39, GotStone, {"imgstone"}, {{31, 39, 'R'}}}, // the knight's door
        {S::Talk, 28, 39, HelpSKnight, {}, {}},
        {S::Talk, 31, 6, HelpSKnight, {}, {{31, 6, 'R'}}}, // the second knight's door
        {S::Talk, 28, 6, KillOrcs, {}, {{32, 4, 'd'}, {32, 6, 'd'}, {32, 8, 'd'}}},
        {S::BeatMonsters, 32, 4, KillOrcs, {}, {{32, 4, 'A'}, {32, 8, 'A'}}, nullptr, 32, 8},
        {S::Talk, 28, 6, HelpGuard, {}, {}},
        // The squad surrounds the guard, back before the door, and the character below him.
        {S::Talk, 22, 22, KillUndead, {}, {{22, 23, '6'}, {22, 22, 'B'}, {22, 20, 'e'}, {25, 23, 'z'}, {24, 26, 'f'}}},
        {S::BeatMonsters, 22, 20, KillUndead, {}, {{25, 22, 'A'}}, nullptr, 25, 22},
        {S::BeatMonsters, 22, 26, KillUndead, {}, {{23, 26, 'A'}, {24, 26, 'f'}}, nullptr, 23, 26},
        {S::QuestFight, 25, 23, CollectReward, {}, {{22, 22, '6'}, {22, 23, 'C'}, {25, 23, 'B'}, {3, 4, 'A'}},
         "Phew! You wipe the sweat off your forehead after defeating the squad of Undead soldiers."},
        {S::Talk, 17, 23, Finished, {}, {{3, 4, 'V'}}},
    };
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

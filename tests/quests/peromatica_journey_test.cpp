// Peromatica played from arrival to the Crystal Staff: the five teachers' missions, the two
// quest fights, the undead of the north-east and the wind token.
#include "town_journey.h"

#include "core/quest_stages.h"

#include "platform/random.h"

namespace {

using namespace stages::peromatica;
using S = JourneyStep;

std::vector<JourneyStep> peromaticaJourney() {
    return {
        {S::Talk, 22, 22, stages::NotBegun, {}, {{22, 22, 'R'}}}, // the school's south door
        {S::Talk, 6, 23, stages::NotBegun, {}, {{6, 23, 'R'}}},   // the gardener's door
        {S::Talk, 13, 21, GetFirstMission, {}, {}},
        {S::Talk, 18, 19, GetFirstMission, {"lblfind", "imgffireherb"}, {{4, 19, 'J'}}},
        {S::Talk, 4, 19, ReturnFireHerb, {"imgfireherb"}, {{4, 19, 'A'}},
         "You found a Fire Herb! Take it back to the Fire Wizard."},
        {S::Talk, 18, 19, GetSecondMission, {}, {}},
        {S::Talk, 18, 13, GetVial, {}, {}},
        {S::Talk, 31, 42, GetBone, {}, {},
         "Naxalaminfay says, 'A vial, you say? I can't just GIVE it to you... Bring me an undead's bone from the "
         "yawning hole to the west.'"},
        {S::QuestFight, 29, 11, ReturnBone, {"imgbone"}, {{29, 11, 'K'}}},
        {S::Talk, 31, 42, GetDowsingRod, {"imgvial"},
         {{3, 38, 'N'}, {3, 39, 'O'}, {3, 43, 'O'}, {5, 38, 'O'}, {5, 42, 'N'}, {5, 43, 'L'}}},
        {S::Talk, 5, 43, FindWater, {"imgvial", "imgidstick"},
         {{3, 38, 'C'}, {3, 43, 'D'}, {5, 38, 'A'}, {5, 43, 'B'}}},
        {S::Talk, 28, 19, ReturnWater, {"imgvial"}, {{28, 19, 'X'}},
         "Whaddayaknow.... that dowsing stick actually worked! You fill the vial with water. Take it back to the "
         "Water Wizard!"},
        {S::Talk, 18, 13, GetThirdMission, {}, {}},
        {S::Talk, 13, 9, GetSeed, {}, {}},
        {S::Talk, 18, 8, GetFertilizer, {"imgseed"}, {}},
        {S::Talk, 4, 21, PlantSeed, {"imgseed", "imgfert"}, {{7, 23, 'd'}, {7, 24, 'd'}, {8, 23, 'd'}, {8, 24, 'd'}}},
        {S::BeatMonsters, 7, 23, PlantSeed, {"imgseed", "imgfert"}, {{7, 23, 'A'}, {8, 24, 'A'}}, nullptr, 8, 24},
        {S::Talk, 28, 19, PlantSeed, {}, {{28, 19, 'P'}}},
        {S::Talk, 28, 19, ReturnRoot, {"imgdroot"}, {{28, 19, 'A'}}},
        {S::Talk, 13, 9, GetFourthMission, {}, {}},
        // The undead rise, and the gardener's house shrinks without its banker and innkeeper.
        {S::Talk, 13, 35, GetMedallion, {}, {{3, 43, 'z'}, {4, 36, 'e'}, {8, 42, 'f'}, {4, 24, 'W'}, {4, 25, 'C'},
                                            {4, 26, 'D'}}},
        {S::BeatMonsters, 3, 36, GetMedallion, {}, {{4, 36, 'A'}}, nullptr, 8, 43},
        {S::QuestFight, 3, 43, ReturnMedallion, {"imgmedallion"}, {{3, 43, 'D'}, {4, 25, 'C'}},
         "After your fierce fight, you look around. The area is clear of undead! You also have the Medallion, "
         "return it to the Light Wizard to begin your final mission!"},
        {S::Talk, 13, 35, GetFinalMission, {}, {}},
        {S::Talk, 19, 37, GetToken, {}, {{23, 22, 'C'}}},
        {S::CatchToken, 0, 0, GotToken, {"imgwtoken"}, {},
         "Phew! You finally got the token! That was quite a chase. Take it back to the wizard, you've finished the "
         "final mission!"},
        {S::Talk, 19, 37, Finished, {}, {{3, 4, 'A'}}}, // no way out before the award
        {S::Talk, 13, 21, GetOutOfHere, {}, {{3, 4, 'V'}}},
    };
}

class PeromaticaJourney : public TownJourney {
protected:
    std::vector<JourneyStep> journey() {
        std::vector<JourneyStep> steps = peromaticaJourney();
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

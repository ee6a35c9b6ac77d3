// Peromatica's talks beside the journey: the dowsing rod's hints by the roll drawn at every
// talk, the hole, and a town finished by the Xenir Sword alone.
#include "quest_journey.h"

#include "battle/battle_screen.h"
#include "core/quest_stages.h"

#include "platform/random.h"

namespace {

using namespace stages::peromatica;

class PeromaticaTalk : public QuestJourneyTest {};

} // namespace

// The water lies north of Char_X 18, Char_Y 28. A roll below one half asks east or west, one
// above asks south or north.
TEST_F(PeromaticaTalk, TheDowsingRodHintsByTheRollAndThePlace) {
    struct Case {
        int x, y;
        double random;
        const char* line;
    };
    const Case cases[] = {
        {18, 30, 0.2, "Hm... it seems the rod is urging you either north or south."},
        {18, 30, 0.7, "You feel the dowsing rod urging you to go north."},
        {10, 28, 0.7, "Hm.... the dowsing rod is urging you either west or east."},
        {10, 28, 0.2, "You feel the dowsing rod urging you to go east."},
        {30, 10, 0.49, "You feel the dowsing rod urging you to go west."},
        {30, 10, 0.5, "You feel the dowsing rod urging you to go south."},
        // Standing on the hidden water itself, the ground north of it still hints.
        {18, 27, 0.9, "You feel the dowsing rod urging you to go south."},
    };
    TownScreen& t = arriveStrong("Peromatica");
    G.QuestItem = FindWater;
    for (const Case& c : cases) {
        G.Char_X = c.x;
        G.Char_Y = c.y;
        platform::scriptRandom({c.random});
        talk(t);
        EXPECT_EQ(lastLine(t), c.line) << c.x << ", " << c.y << " with " << c.random;
        EXPECT_EQ(platform::scriptedRandomLeft(), 0u);
    }
    // Right below the water the talk finds it.
    G.Char_X = 18;
    G.Char_Y = 28;
    talk(t);
    EXPECT_EQ(G.QuestItem, ReturnWater);
    EXPECT_EQ(cellAt(28, 19), 'X');
}

// Every talk draws the roll, whatever it finds; only the rod's hints read it.
TEST_F(PeromaticaTalk, EveryTalkDrawsTheRoll) {
    TownScreen& t = arriveStrong("Peromatica");
    for (const char* stage : {stages::NotBegun, FindWater}) {
        G.QuestItem = stage;
        G.Char_X = 18; // below the school's wall
        G.Char_Y = 22;
        platform::scriptRandom({0.9});
        const std::string log = t.TxtText.text();
        talk(t);
        EXPECT_EQ(platform::scriptedRandomLeft(), 0u);
        EXPECT_EQ(t.TxtText.text(), log);
    }
}

TEST_F(PeromaticaTalk, TheHoleGivesABoneOnlyToTheOneWhoSeeksIt) {
    TownScreen& t = arriveStrong("Peromatica");
    talkTo(t, 29, 11);
    EXPECT_EQ(G.Char_Y, 30) << "one step back from the hole";
    EXPECT_EQ(lastLine(t),
              "You peer down the hole.... it is quite malodorous. You take a step away, you sure don't "
              "want to fall down!");

    G.QuestItem = GetBone;
    talkTo(t, 29, 11);
    EXPECT_TRUE(onView("Battle"));
    EXPECT_EQ(G.EnemyName, "Skeleton");
    EXPECT_EQ(platform::screenAs<Battle>("Battle").Deadlier, 4) << "the veteran's introduction";
    EXPECT_EQ(lastLine(t), "A tougher battle than you imagined! All of this for a simple bone.");
    winFight();
    EXPECT_EQ(G.QuestItem, ReturnBone);
    EXPECT_TRUE(t.item("imgbone")->visible());
    EXPECT_EQ(cellAt(29, 11), 'K');
}

// Given up at the stone circle, the staff can be won again: the head wizard starts over,
// and the undead's rows cover the exit vortex until the award.
TEST_F(PeromaticaTalk, AfterTheStaffIsGivenUpTheQuestStartsOver) {
    TownScreen& t = arriveStrong("Peromatica", [] { G.XenirSword = true; });
    EXPECT_EQ(cellAt(3, 4), 'V');
    talkTo(t, 22, 22);
    talkTo(t, 13, 21);
    EXPECT_EQ(G.QuestItem, GetFirstMission);
    G.QuestItem = GetFourthMission;
    talkTo(t, 13, 35);
    EXPECT_EQ(G.QuestItem, GetMedallion);
    EXPECT_EQ(cellAt(3, 4), 'A');
}

// Tyrolia's townsfolk outside the road to the Ring of Valor (roads_test.cpp plays it).
#include "quest_journey.h"

#include "core/quest_stages.h"
#include "platform/keys.h"

using namespace stages::tyrolia;

// Each case sets the stage and the ring, talks to the cell, and expects the line and an unchanged
// stage, so none of these talks moves the quest on.
TEST_F(QuestJourneyTest, TyroliaAnswersOutsideTheChain) {
    struct Case {
        const char* stage;
        bool ring;
        int row, column;
        const char* line;
    };
    // GetPill and GotPill draw the same line from the king.
    const Case cases[] = {
        {stages::NotBegun, false, 15, 22,
         "The king says, 'The Ring of Valor is a great talisman, but you don't need it. Go and fight "
         "Polyform instead!' The king chuckles happily."},
        {GetPill, false, 15, 22,
         "The king says, 'YOU! You blew up my palace! I'll throw you in prison for this life and the next!'"},
        {GotPill, false, 15, 22,
         "The king says, 'YOU! You blew up my palace! I'll throw you in prison for this life and the next!'"},
        {FightDeathKnight, false, 26, 35,
         "The cloaked man says, 'Please! You must kill the evil Death Knight and save Tyrolia!'"},
        {TalkKing, false, 26, 35,
         "The cloaked man says, 'I trust that you will free us from the chains of slavery.'"},
        {Done, true, 26, 35,
         "The cloaked man says, 'May the Ring of Valor bring you success in your battles.'"},
        {stages::NotBegun, false, 21, 22,
         "The guard says, 'Night and day I will stand here and watch over the king's palace.'"},
        {Done, true, 21, 22,
         "The guard says, 'Sorry, the palace is being remodelled since the tyrant was overthrown. Please "
         "come back "
         "when it's finished.'"},
        {stages::NotBegun, false, 28, 49,
         "The daughter says, 'We must overthrow that tyrant before he ruins us all!'"},
        {Done, true, 28, 49,
         "The daughter hugs you. 'Thank you for freeing Tyrolia from the evil hands of Polyform! Without you "
         "we would "
         "have lived in eternal poverty.'"},
        {TalkDaughter, false, 31, 43, "The prison guard dozes peacefully."},
    };
    // The town is entered once; each case sets QuestItem and RingOfValor itself before its talk.
    arriveStrong("Tyrolia");
    for (const Case& c : cases) {
        G.QuestItem = c.stage;
        G.RingOfValor = c.ring;
        EXPECT_EQ(talkFromBelow("Tyrolia", c.row, c.column), logged(c.line))
            << c.stage << " (" << c.row << ", " << c.column << ")";
        EXPECT_EQ(G.QuestItem, c.stage);
    }
}

TEST_F(QuestJourneyTest, TyroliaGuardsAndChefsSayRandomLines) {
    arriveStrong("Tyrolia");
    // Each line at its own roll, whole; the guards answer the same at every stage, two of them
    // take turns.
    const char* const guardLines[7] = {
        "The guard says, 'Welcome to Tyrolia. Times may seem tough, but the king is a strong ruler. Be sure "
        "to follow the laws.'",
        "The guard says, 'Nice weather out today.'",
        "The guard says, 'Who do you think you are?? Carry on, don't bother me.'",
        "The guard says, 'Ah... if only I could get some of the royal food from that chef...'",
        "The guard says, '100 coins a day! What an outrageous minimum salary. I would petition the king, but "
        "the law forbids gathering.'",
        "The guard says, 'All the great warriors have left to fight Polyform. I hope they return one day, to "
        "a joyous celebration.'",
        "The guard says, 'I wonder how the king closed up the route to the prison. He must have some secret "
        "powers!'",
    };
    // The three stages repeat the same seven rolls, because the guards' lines do not depend on the
    // stage.
    for (const char* stage : {stages::NotBegun, GotPill, Done}) {
        for (int roll = 0; roll < 7; ++roll) {
            G.QuestItem = stage;
            // The scripted draw sits in the middle of the roll's seventh of [0, 1), away from its
            // edges; roll 3 gives 3.5 / 7 = 0.5.
            platform::scriptRandom({(roll + 0.5) / 7});
            // Even rolls talk to the guard at column 21 and odd rolls to the one at column 13, and
            // both draw from the same seven lines.
            EXPECT_EQ(talkFromBelow("Tyrolia", 15, roll % 2 == 0 ? 21 : 13), logged(guardLines[roll]))
                << stage << " " << roll;
        }
    }
    const char* const chefLines[6] = {
        "The chef says, 'Must... beat... eggs... Enormous omelette for the king!'",
        "You watch the chef slice two heads of cabbage into slivers in seconds. The chef says, 'A cook must "
        "know every cut: chop, slice, brunoise, chiffonade, julienne, mince and dice!'",
        "The chef says, 'Out of my way! I need to sauté!'",
        "The chef says, 'ACHH!!! My gravy has lumps! It's even clear, too!! The king will kill me!'",
        "You accidentally tip a salt shaker into a pot of soup. The chef screams, 'GET OUT OF MY KITCHEN!!!'",
        "The chef says, 'Coq au Vin... the supreme dish. The king would certainly enjoy that tonight!'",
    };
    // GotPill is left out here, because a chef at that stage speaks no random line.
    for (const char* stage : {stages::NotBegun, GetPill, FightDeathKnight}) {
        for (int roll = 0; roll < 6; ++roll) {
            G.QuestItem = stage;
            // The same midpoint rule as for the guards, over six lines; roll 2 gives 2.5 / 6.
            platform::scriptRandom({(roll + 0.5) / 6});
            EXPECT_EQ(talkFromBelow("Tyrolia", 13, 22), logged(chefLines[roll])) << stage << " " << roll;
            EXPECT_EQ(G.QuestItem, stage);
        }
    }
    // With the pill in hand a chef draws no line: the pill goes into the soup.
    G.QuestItem = GotPill;
    // One value is scripted, and 1 is still left after the talk, which shows that the chef drew
    // nothing.
    platform::scriptRandom({0.1});
    talkFromBelow("Tyrolia", 14, 26);
    EXPECT_EQ(platform::scriptedRandomLeft(), 1u);
    EXPECT_EQ(G.QuestItem, FightDeathKnight);
    // Leaves no scripted value behind for anything that runs later.
    platform::scriptRandom({});
}

TEST_F(QuestJourneyTest, TyroliaWeightManTrainsWhileTheMapKeysStillWork) {
    TownScreen& tyrolia = town("Tyrolia");
    // The reference is taken before arrival; the test relies on it still naming the town that
    // arriveStrong shows.
    arriveStrong("Tyrolia");
    // Training costs 7500, so 10000 coins leave the 2500 checked below.
    G.Money = 10000;
    const std::int32_t strength = G.Strength;
    boxes()
        .yes(
            "Hey there! Looks like you could use some strength training. Want to train? It costs 7500 coins.")
        .ok("Okay, push against me as many times as you can in 5 seconds using the '8' key. Get ready... "
            "go!");
    // Below the weight man; the talk key's release goes to the box the talk opens.
    G.Char_Y = 4;
    G.Char_X = 10;
    tyrolia.keyPress('t');
    ASSERT_EQ(boxes().pending(), 0u);
    // The last box shown is the instruction to push, so the one before it is the offer, titled
    // Weight Man.
    EXPECT_EQ(boxes().shown.end()[-2].title, "Weight Man");
    ASSERT_TRUE(tyrolia.ATraining);
    EXPECT_EQ(G.Money, 2500);

    // The keypad 8 steps the character up as at any time, and its release is a push.
    G.Char_Y = 9;
    G.Char_X = 19;
    for (int i = 0; i < 6; ++i) {
        tyrolia.keyPress('8');
        tyrolia.keyUp(platform::keys::Numpad8);
    }
    EXPECT_EQ(G.Char_Y, 3);
    EXPECT_EQ(tyrolia.Pushes, 6);
    // Advancing 5000 ms ends the 5-second training, and six pushes gain 1 Strength.
    platform::advance(5000);
    EXPECT_FALSE(tyrolia.ATraining);
    EXPECT_EQ(G.Strength, strength + 1);
    EXPECT_EQ(
        lastLine(tyrolia),
        "The weight man says, 'Not bad... you pushed 6 times. Try again sometime!' You gained 1 Strength!");
}

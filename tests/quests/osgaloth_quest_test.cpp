// Osgaloth's townsfolk outside the road to the Sheath of King Aster (roads_test.cpp plays it).
#include "quest_journey.h"

#include "core/quest_stages.h"

#include <algorithm>

using namespace stages::osgaloth;

// Each case sets the coins, the sheath and the armor while the stage is CutPaper, talks to the
// logger at (11, 5), and checks the line, the stage, the coins and the armor that follow.
TEST_F(QuestJourneyTest, OsgalothLoggerCutsThePaperForThreeHundredCoins) {
    // A case's starting coins, sheath and armor, then the logged line, stage, coins and armor
    // expected after the talk.
    struct Case {
        std::int32_t money;
        bool sheath;
        std::int32_t armor;
        const char* line;
        const char* stageAfter;
        std::int32_t moneyAfter, armorAfter;
    };
    const char* cut =
        "The logger says, 'At last! Time to do some work, it'll cost you 300 coins. Thankee! Much "
        "appreciated... here's your paper!'";
    const char* cannotPay =
        "The logger says, 'You can't pay the 300 coins? Then I'll cut your log once you can.'";
    const char* shield =
        "The logger says, 'Why, you earned the Sheath of King Aster! Congratulations! Here, take "
        "this wooden shield I made.' Your armor is now 100!";
    // Exactly 300 coins pays, leaving 0 and moving to GetDeed; 299 is one short, so nothing
    // changes; 10000 leaves 9700. With the sheath and armor 99 the shield raises armor to 100, but
    // at armor 100 the shield line is not given and the 299 coins are refused as without the
    // sheath.
    const Case cases[] = {
        {300, false, 0, cut, GetDeed, 0, 0},
        {299, false, 0, cannotPay, CutPaper, 299, 0},
        // The sheath's owner is never back at the log in play; given the sheath, he gets a shield.
        {299, true, 99, shield, CutPaper, 299, 100},
        {299, true, 100, cannotPay, CutPaper, 299, 100},
        {10000, true, 0, cut, GetDeed, 9700, 0},
    };
    arriveStrong("Osgaloth");
    for (const Case& c : cases) {
        // The stage is set again at each case because a paying case leaves it at GetDeed.
        G.QuestItem = CutPaper;
        G.Money = c.money;
        G.SheathOfKingAster = c.sheath;
        G.ArmorStrength = c.armor;
        EXPECT_EQ(talkFromBelow("Osgaloth", 11, 5), logged(c.line)) << c.money;
        EXPECT_EQ(G.QuestItem, c.stageAfter) << c.money;
        EXPECT_EQ(G.Money, c.moneyAfter) << c.money;
        EXPECT_EQ(G.ArmorStrength, c.armorAfter) << c.money;
    }
}

// The king's price is the carried coins plus 10000: 5000 asks 15000 and 0 asks 10000. At
// 2147483647 the expected text 2147493647 only holds if the sum is not wrapped to 32 bits.
TEST_F(QuestJourneyTest, OsgalothKingAsksTenThousandMoreThanTheCharacterCarries) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {5000, "15000"}, {0, "10000"}, {2147483647, "2147493647"}};
    arriveStrong("Osgaloth");
    for (const auto& [money, price] : cases) {
        G.QuestItem = GetDeed;
        G.Money = money;
        EXPECT_EQ(
            talkFromBelow("Osgaloth", 12, 39),
            logged(std::string("The king says, 'WHAT? You just want me... to give away my land?? I tell you "
                               "what, this land around here is worth a lot. If you can muster ") +
                   price +
                   " coins, you can have it. I doubt you can do it though.' At this point, the king coughs. "
                   "He must have some kind of cold."));
        // The talk moves the stage to FindMedicine but takes no coins, so the money must equal
        // what was set.
        EXPECT_EQ(G.QuestItem, FindMedicine);
        EXPECT_EQ(G.Money, money) << "nothing is paid";
    }
}

// Each of the ten guard cells answers KillMonster with the wolf line and moves the stage to
// FindLocation. After that, at stages that start no quest talk, one guard's line is picked by the
// roll.
TEST_F(QuestJourneyTest, OsgalothGuardsKnowTheWolfThenSayARandomLine) {
    const std::pair<int, int> guards[] = {{4, 9},   {6, 9},   {15, 9},  {13, 11}, {11, 38},
                                          {11, 40}, {13, 38}, {13, 40}, {17, 36}, {17, 38}};
    arriveStrong("Osgaloth");
    for (const auto& [row, column] : guards) {
        G.QuestItem = KillMonster;
        EXPECT_EQ(
            talkFromBelow("Osgaloth", row, column),
            logged(
                "The guard says, 'Oh, the wolf? Why would you want to go see it? It's killed many young "
                "children and chickens. But it was last spotted southeast of here terrorizing the folk.'"));
        EXPECT_EQ(G.QuestItem, FindLocation);
    }

    // Each of the fourteen lines at its own roll, whole; the character is a Knight.
    const std::pair<int, const char*> rolls[] = {
        {0, "The guard says, 'Welcome to Osgaloth! This was a great city until King Aster died. After that, "
            "many of the citizens left. Only a few of us remain.'"},
        {1, "The guard says, 'Eh... get along now. Don't cause any trouble.'"},
        {2,
         "The guard says, 'Watch yourself Knight! There are many monsters around these parts. However, I'm "
         "sure you can handle them.'"},
        {3, "The guard says, 'Say... do you have a doughnut? It certainly is boring watching the road.'"},
        {4,
         "The guard says, 'Ehehe... that whiskey was strong... Nevvver agin wilt I buy strong drinks from da "
         "apothecary'"},
        {5,
         "The guard says, 'The sheath is one of the best and most beautiful talismans there is. I wish I had "
         "it... but how could I ever kill such a terrifying monster?'"},
        {6, "The guard says, 'The Underworld? Nonsense! Once you die, you die. Those tales of heroes coming "
            "back are foolish.'"},
        {7, "The guard says, 'It's in the bag!' (A word from the programmer: that saying comes from a funny "
            "book.)"},
        {8, "The guard says, 'There is no spoon.' (A word from the programmer: yes, that's from a well-known "
            "film, although this game takes place long before it.)"},
        {9,
         "The guard says, 'I have this paranoid feeling that someone controls my every move... I think I'll "
         "go see a doctor.'"},
        // The line closes without its quote mark.
        {10, "The guard says, 'Yay! You're here! The sheath is very useful, I wish you luck in your battle "
             "against Polyform!"},
        {11,
         "The guard says, 'Guarding is so boring. I wish I were a farmer... or an adventurer like you! Maybe "
         "we'll meet again once I'm trained.'"},
        {12, "The guard says, 'Your majes... sorry! I thought you were the king. I was obviously mistaken, "
             "Supreme Knight. Please accept my apology.'"},
        {13,
         "The guard says, 'Odelian? Why, he owns the most famous inn in the land! There's one in every town. "
         "Haven't you heard of him?'"},
    };
    // None of these three stages gives the guards a quest line, and the talk must leave each one
    // as it was.
    for (const char* stage : {stages::NotBegun, FindLocation, Finished}) {
        for (const auto& [roll, line] : rolls) {
            G.QuestItem = stage;
            // (roll + 0.5) / 14 puts the scripted value in the middle of its fourteenth, away from
            // the edges between picks. For example, roll 3 gives 3.5 / 14 = 0.25, between 3/14 and
            // 4/14.
            platform::scriptRandom({(roll + 0.5) / 14});
            EXPECT_EQ(talkFromBelow("Osgaloth", 13, 11), logged(line)) << stage << " " << roll;
            EXPECT_EQ(G.QuestItem, stage);
        }
    }
}

// Each case talks at one stage to one cell and expects a fixed line with the stage unchanged.
TEST_F(QuestJourneyTest, OsgalothAnswersOutsideTheChain) {
    struct Case {
        const char* stage;
        int row, column;
        const char* line;
        const char* stageAfter;
    };
    const Case cases[] = {
        // The king's reward is given once; the second talk is a greeting.
        {Finished, 12, 39,
         "The king says, 'How do you like Osgaloth? Good luck in your battle against Polyform!'", Finished},
        {Ham, 28, 41,
         "The man greets you, 'Hello! Welcome to Osgaloth, I hope you find your stay enjoyable! Please take "
         "the time "
         "to explore the town.'",
         Ham},
        {GetPaper, 6, 19, "The door doesn't budge. It must be locked.", GetPaper},
    };
    // The stage is set before each talk, so one case's result cannot carry into the next.
    arriveStrong("Osgaloth");
    for (const Case& c : cases) {
        G.QuestItem = c.stage;
        EXPECT_EQ(talkFromBelow("Osgaloth", c.row, c.column), logged(c.line)) << c.stage;
        EXPECT_EQ(G.QuestItem, c.stageAfter);
    }
    // The inn's door opens onto its carpet.
    EXPECT_EQ(talkFromBelow("Osgaloth", 21, 12),
              logged("The door to the inn opens, and you see the innkeeper standing inside."));
    EXPECT_EQ(cellAt(21, 12), 'N');
    // With the sheath won, the king starts no second hunt.
    G.QuestItem = stages::NotBegun;
    G.SheathOfKingAster = true;
    EXPECT_EQ(
        talkFromBelow("Osgaloth", 12, 39),
        logged("The king says, 'How do you like Osgaloth? Good luck in your battle against Polyform!'"));
    EXPECT_EQ(G.QuestItem, stages::NotBegun);
}

// The ham stage with 'K' written at (31, 5) starts a fight with the Wolf. The stage stays Ham and
// the ham picture stays on view after the fight begins.
TEST_F(QuestJourneyTest, OsgalothWolfTakesTheHamAndFightsAsTheCommander) {
    TownScreen& osgaloth = town("Osgaloth");
    arriveStrong("Osgaloth");
    // The cell talked to must hold 'K' for the talk to start the fight.
    setCell(31, 5, 'K');
    G.QuestItem = Ham;
    // The pictures are brought in line with the Ham stage before the talk, so the check at the end
    // sees what the talk left.
    osgaloth.showItemsOfStage();
    EXPECT_EQ(talkFromBelow("Osgaloth", 31, 5), logged("Looks like the ham was accepted. What a battle!"));
    EXPECT_FALSE(osgaloth.visible());
    ASSERT_TRUE(onView("Battle"));
    EXPECT_EQ(G.EnemyName, "Wolf");
    // Both encounter coordinates are -1 for this fight.
    EXPECT_EQ(G.EncounterX, -1);
    EXPECT_EQ(G.EncounterY, -1);
    settle();
    // A new character's foes have no introduction of their own: this one is forced.
    EXPECT_EQ(battle().txtmain.text().rfind("A strange green aura hangs about your opponent", 0), 0u)
        << battle().txtmain.text();
    EXPECT_EQ(G.QuestItem, Ham);
    EXPECT_EQ(itemsShown(osgaloth), std::vector<std::string>{"imgham"});
}

// The leaf at (23, 4) is taken by a talk from its own row or from row 22 above it, and at stages
// outside FindLeaf too. Each time it moves the stage to GetMedicine and turns the cell to 'B'.
TEST_F(QuestJourneyTest, OsgalothLeafIsTakenFromBelowOrUnderfootAtAnyStage) {
    struct Case {
        const char* stage;
        int talkRow; // the cell talked to: the leaf itself, or the ground above it
    };
    const Case cases[] = {{FindLeaf, 23}, {FindLeaf, 22}, {stages::NotBegun, 23}, {GetLure, 22}};
    TownScreen& osgaloth = town("Osgaloth");
    arriveStrong("Osgaloth");
    for (const Case& c : cases) {
        // The trace names the stage and whether row 23 (the leaf) or row 22 (underfoot) was talked
        // to.
        SCOPED_TRACE(std::string(c.stage) + (c.talkRow == 23 ? ", from below" : ", underfoot"));
        G.QuestItem = c.stage;
        // The pictures are reset to the case's stage, so a leaf taken in an earlier case does not
        // stay on view.
        osgaloth.showItemsOfStage();
        // The 'L' is written again in each case because the previous case left 'B' there.
        setCell(23, 4, 'L');
        EXPECT_EQ(talkFromBelow("Osgaloth", c.talkRow, 4),
                  logged("You found the leaf! Take it back to the apothecary for the medicine."));
        EXPECT_EQ(G.QuestItem, GetMedicine);
        EXPECT_EQ(cellAt(23, 4), 'B');
        // After the talk the inventory leaf is on view, while the map's leaf picture and the find
        // label are gone.
        const std::vector<std::string> shown = itemsShown(osgaloth);
        EXPECT_NE(std::find(shown.begin(), shown.end(), "imginvleaf"), shown.end());
        for (const char* gone : {"imgleaf", "lblfind"})
            EXPECT_EQ(std::find(shown.begin(), shown.end(), gone), shown.end()) << gone;
    }
}

// Dalmuth's townsfolk outside the road to the Pendant of Channeling (which roads_test.cpp
// plays): a finished town, and a mayor who gave the Pendant away.
#include "quest_fixture.h"

#include "core/quest_stages.h"

#include <utility>

using DalmuthTest = QuestTest;

TEST_F(DalmuthTest, AFinishedTownHasTheGraveAndItsPeopleTalkOutsideTheChain) {
    beginKnightGame();
    G.PendantOfChanneling = true;
    TownScreen& dalmuth = travelTo("Dalmuth");
    EXPECT_EQ(cellAt(3, 4), 'V');
    clearMonsters(0, kMapRows - 1, 1, 60); // the Thieves the rows hold
    talkTo(dalmuth, 8, 40);
    talkTo(dalmuth, 5, 39);
    EXPECT_EQ(lastLine(dalmuth).rfind("The gravestone reads,", 0), 0u);
    for (const auto& [row, column] : {std::pair{27, 38}, {14, 23}}) { // the wife, the son
        talkTo(dalmuth, row, column);
        EXPECT_EQ(G.QuestItem, stages::NotBegun);
    }
    EXPECT_EQ(lastLine(dalmuth), "The son says, 'Yeeha! Do you wanna play some catch, mister?'");
}

TEST_F(DalmuthTest, AMayorWhoGaveThePendantAwayStartsNoSecondChain) {
    TownScreen& dalmuth = arriveIn("Dalmuth");
    G.PendantOfChanneling = true;
    talkTo(dalmuth, 8, 40);
    talkTo(dalmuth, 5, 39);
    EXPECT_EQ(lastLine(dalmuth),
              "The mayor says, 'How do you like our town? I hope it becomes a great city one day.'");
    EXPECT_EQ(G.QuestItem, stages::NotBegun);
}

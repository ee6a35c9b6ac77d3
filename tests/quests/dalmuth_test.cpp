// Dalmuth from arrival to the Pendant of Channeling, played with the number pad and the talk
// key, and the same journey saved and continued at every stage on the way.
#include "quest_fixture.h"

#include "core/quest_stages.h"

#include <vector>

namespace {

namespace st = stages::dalmuth;

struct Cell {
    int row, column;
    char letter;
};

// One talk of the journey: the cell talked to, how the answer begins, and the quest as it
// stands afterwards.
struct Talk {
    int row, column;
    const char* answer;
    const char* stage;
    std::vector<std::string> items;
    std::vector<Cell> cells;
};

const std::vector<Talk> kJourney = {
    {8, 40, "The door opens easily.", stages::NotBegun, {}, {{8, 40, 'R'}}},
    {5, 39, "The mayor says, 'Welcome to Dalmuth", st::NG, {}, {}},
    {27, 38, "The wife says, 'A blue egg?", st::Apple, {"imgiapple"}, {}},
    {3, 17, "The farmer says, 'Farming is hard work", st::Apple, {"imgiapple"}, {}},
    {14, 23, "The son says, 'An apple!", st::Hay, {"imgihay"}, {}},
    {14, 23, "The son says, 'Yeeha! Do you wanna play some catch, mister?'", st::Hay, {"imgihay"}, {}},
    {31, 8, "The door is locked. Maybe you need a key?", st::Hay, {"imgihay"}, {{31, 8, 'J'}}},
    {3, 17, "The farmer says, 'A bag of hay!", st::Carrots, {"imgicarrots"}, {}},
    {14, 23, "The son says, 'Carrots!", st::Key, {"imgikey"}, {}},
    {31, 8, "You unlock the door, and it creaks open. Must be old.", st::Complete, {}, {{31, 8, 'R'}}},
    {29, 8, "The husband says, 'My wife must have sent you.", st::Egg, {"imgiegg"}, {}},
    {29,
     8,
     "The husband says, 'How's it going, Aster? I heard you are quite the adventurer.'",
     st::Egg,
     {"imgiegg"},
     {}},
    {5,
     39,
     "The mayor says, 'A blue egg!",
     st::Done,
     {},
     {{5, 39, '6'}, {9, 39, 'q'}, {9, 40, 'q'}, {9, 41, 'q'}, {3, 4, 'V'}, {4, 4, 'a'}, {4, 5, 'c'}}},
    {5, 39, "The gravestone reads,", st::Done, {}, {{5, 39, '6'}}},
};

class DalmuthTest : public QuestTest {
  protected:
    // Plays the journey's talks from..to-1 and checks the quest after each.
    void play(TownScreen& town, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const Talk& t = kJourney[i];
            SCOPED_TRACE("talk " + std::to_string(i) + ": " + t.answer);
            talkTo(town, t.row, t.column);
            expectQuestAfter(town, i);
            EXPECT_EQ(lastLine(town).rfind(t.answer, 0), 0u) << lastLine(town);
        }
    }
    static void expectQuestAfter(const TownScreen& town, std::size_t i) {
        const Talk& t = kJourney[i];
        EXPECT_EQ(G.QuestItem, t.stage);
        EXPECT_EQ(itemsShown(town), t.items);
        for (const Cell& c : t.cells)
            EXPECT_EQ(cellAt(c.row, c.column), c.letter) << c.row << ", " << c.column;
        EXPECT_EQ(G.PendantOfChanneling, G.QuestItem == std::string(st::Done));
    }
};

} // namespace

TEST_F(DalmuthTest, FromArrivalToThePendant) {
    TownScreen& dalmuth = arriveIn("Dalmuth");
    EXPECT_EQ(cellAt(3, 4), 'C') << "no way out before the award";
    const std::size_t boxesBefore = boxes().shown.size();
    play(dalmuth, 0, kJourney.size());
    EXPECT_TRUE(platform::screen("Status").picture("imgpendant").visible());
    EXPECT_EQ(boxes().shown.size(), boxesBefore);
}

// The game saved at the inn after each talk that moved the quest on, continued in a new run
// of the program and played on to the Pendant.
class DalmuthSavedTest : public DalmuthTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DalmuthSavedTest, ContinuedAtEveryStageTheQuestStillEnds) {
    const std::size_t savedAfter = GetParam();
    TownScreen& dalmuth = arriveIn("Dalmuth");
    play(dalmuth, 0, savedAfter + 1);
    talkTo(dalmuth, 19, 19); // the inn's door
    walkTo(dalmuth, 18, 17);
    TownScreen& again = saveAtInnAndContinue(dalmuth);
    play(again, savedAfter + 1, kJourney.size());
    EXPECT_TRUE(G.PendantOfChanneling);
}

// The first talk (stage "") and each after which the stage has moved on, the Pendant still to be won.
INSTANTIATE_TEST_SUITE_P(EveryStage, DalmuthSavedTest, ::testing::Values(0, 1, 2, 4, 7, 8, 9, 10));

TEST_F(DalmuthTest, AFinishedTownHasTheGraveAndItsPeopleTalkOutsideTheChain) {
    beginKnightGame();
    G.PendantOfChanneling = true;
    TownScreen& dalmuth = travelTo("Dalmuth");
    EXPECT_EQ(cellAt(3, 4), 'V');
    clearMonsters(0, kMapRows - 1, 1, 60); // the Thieves the rows hold
    talkTo(dalmuth, 8, 40);
    talkTo(dalmuth, 5, 39);
    EXPECT_EQ(lastLine(dalmuth).rfind("The gravestone reads,", 0), 0u);
    for (const Talk& t : {kJourney[2], kJourney[4]}) {
        talkTo(dalmuth, t.row, t.column);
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

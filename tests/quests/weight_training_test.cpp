// The weight man's training: the offer, five seconds of pushes on the keypad 8 key, and the
// Strength they give.
#include "quest_fixture.h"

#include "quests/talk.h"
#include "quests/weight_training.h"

#include "core/screen_names.h"
#include "platform/keys.h"

#include <vector>

namespace {

namespace keys = platform::keys;

const char* const kOffer =
    "Hey there! Looks like you could use some strength training. Want to train? It costs 7500 coins.";
const char* const kGo =
    "Okay, push against me as many times as you can in 5 seconds using the '8' key. Get ready... go!";
const char* const kStrain = "Hey! You've gotta push if you want to develop your muscles! Strain = gain!";

bool tyroliaAnswers(TownScreen& town, char letter) {
    if (letter != '6') return false;
    offerWeightTraining(town);
    return true;
}

class WeightTrainingTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        // The weight man as Tyrolia's talk reaches him.
        setTownQuestHooks(screens::Tyrolia,
                          {.talk = [](TownScreen& t) { return talkInTown(t, tyroliaAnswers); },
                           .weightTick = endWeightTraining,
                           .keyUp = countPush});
    }
    TownScreen& standBelowTheWeightMan() {
        TownScreen& town = arriveIn("Tyrolia");
        setCell(G.Char_Y, G.Char_X + 1, '6');
        return town;
    }
    // The talk key: its release goes to the box that the talk shows.
    static void pressTalkKey(TownScreen& town) {
        town.keyDown('T');
        town.keyPress('t');
    }
    void beginTraining(TownScreen& town) {
        G.Money = 7500;
        boxes().yes(kOffer).ok(kGo);
        pressTalkKey(town);
        ASSERT_TRUE(town.ATraining);
        ASSERT_EQ(G.Money, 0);
    }
};

} // namespace

TEST_F(WeightTrainingTest, PushesAreReleasesOfKeypadEightAndEveryTenMakeAPoint) {
    struct Case {
        std::vector<int> releases;
        int pushes, warnings, gain;
    };
    auto times = [](int n, int key) { return std::vector<int>(n, key); };
    const Case cases[] = {
        {{}, 0, 0, 0},
        {times(5, keys::Numpad8), 5, 0, 0},
        {times(6, keys::Numpad8), 6, 0, 1},
        {times(14, keys::Numpad8), 14, 0, 1},
        {times(15, keys::Numpad8), 15, 0, 2},
        {times(25, keys::Numpad8), 25, 0, 2},
        {times(26, keys::Numpad8), 26, 0, 3},
        {times(35, keys::Numpad8), 35, 0, 4},
        {times(45, keys::Numpad8), 45, 0, 4},
        {times(46, keys::Numpad8), 46, 0, 5},
        // Enter (the box's own key) and the keypad separator are let go unnoticed.
        {{keys::Return, keys::Numpad8, keys::Separator, keys::Numpad8}, 2, 0, 0},
        // The main row's 8, an arrow and a letter are no pushes.
        {{keys::Digit0 + 8, keys::Numpad8, keys::Up, 'A', keys::Numpad0 + 2}, 1, 4, 0},
    };
    TownScreen& town = standBelowTheWeightMan();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.releases));
        const std::int32_t strength = G.Strength;
        beginTraining(town);
        for (int i = 0; i < c.warnings; ++i)
            boxes().ok(kStrain);
        for (int key : c.releases)
            town.keyUp(key);
        EXPECT_EQ(town.Pushes, c.pushes);
        EXPECT_EQ(boxes().pending(), 0u);

        platform::advance(4999);
        EXPECT_TRUE(town.ATraining);
        platform::advance(1);
        EXPECT_FALSE(town.ATraining);
        EXPECT_FALSE(town.tmrweight->on());
        EXPECT_EQ(G.Strength, strength + c.gain);
        EXPECT_EQ(
            lastLine(town),
            c.gain == 0
                ? std::string("The weight man says, 'What were you doing?? Sleeping? You have to put in "
                              "some effort to get something!'")
                : "The weight man says, 'Not bad... you pushed " + std::to_string(c.pushes) +
                      " times. Try again sometime!' You gained " + std::to_string(c.gain) + " Strength!");
        // Released after the end: nothing.
        town.keyUp(keys::Numpad8);
        town.keyUp('A');
        EXPECT_EQ(town.Pushes, c.pushes);
    }
}

TEST_F(WeightTrainingTest, TheOfferIsPaidOnlyWithTheMoneyAndNeverTwiceAtOnce) {
    TownScreen& town = standBelowTheWeightMan();
    G.Money = 7500;
    boxes().no(kOffer);
    talk(town);
    EXPECT_EQ(lastLine(town), "The weight man says, 'Ehehe... You think you are strong, huh?'");
    G.Money = 7499;
    boxes().yes(kOffer);
    talk(town);
    EXPECT_EQ(lastLine(town),
              "The weight man says, 'What are you trying to pull?? I sure ain't no dumbbell!'");
    EXPECT_EQ(G.Money, 7499);
    EXPECT_FALSE(town.ATraining);
    EXPECT_FALSE(town.tmrweight->on());
    town.keyUp(keys::Numpad8);
    EXPECT_EQ(town.Pushes, 0);

    beginTraining(town);
    EXPECT_EQ(boxes().shown.back().title, platform::kGameTitle);
    platform::advance(2000);
    town.keyUp(keys::Numpad8);
    // A talk during the training offers nothing and charges nothing; the five seconds run on.
    // The talk key's release is no push.
    G.Money = 20000;
    const std::string log = town.TxtText.text();
    boxes().ok(kStrain);
    talk(town);
    EXPECT_EQ(G.Money, 20000);
    EXPECT_EQ(town.TxtText.text(), log);
    EXPECT_EQ(town.Pushes, 1);
    platform::advance(3000);
    EXPECT_FALSE(town.ATraining);

    // The end is an entry of the log that never empties it.
    beginTraining(town);
    const std::string before = town.TxtText.text();
    town.Mtextclear = 7;
    platform::advance(5000);
    EXPECT_EQ(town.Mtextclear, 8);
    EXPECT_EQ(town.TxtText.text().find(before), 0u);
    EXPECT_GT(town.TxtText.text().size(), before.size());
}

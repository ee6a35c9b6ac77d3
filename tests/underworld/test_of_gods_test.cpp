// The test of the gods: three right answers pass, three wrong cost levels, six wrong doom.
#include "underworld_fixture.h"

#include "underworld/gods.h"

namespace {

const char* kPrompt = "Type in the name of the God/Goddess this symbol represents";
const char* kWrong = "Sorry, you are wrong! Here comes the next one!";
const char* kLevelsLost =
    "Pelositpr says, 'What is wrong? Haven't you paid respect to the Gods?? They take anger at "
    "your purported knowledge. Try again!' You've lost a few levels!";
const char* kDoom =
    "Pelositpr says, 'The Gods take offense to your apparent lack of faith. You are doomed to stay in "
    "the Underworld for eternity...'";

// Builds the OK text shown after a right answer; `take` passes the count still needed, so three
// right answers give 2, 1 and then 0.
std::string stillToGet(int n) {
    return "You are correct! Congrats! You need to get " + std::to_string(n) + " more to pass the test!";
}

class TestOfTheGods : public UnderworldTest {
  protected:
    // Answers in order: a right answer names the god drawn for it; each god is drawn as given.
    struct Answer {
        int god;
        std::optional<std::string> typed; // nullopt: Cancel
        bool right;
    };
    // Queues, for each answer in turn, one draw `pick(a.god, 10)` so the screen's R(10) yields
    // that god, then the input box with the typed reply and the OK boxes that must follow. It then
    // clicks `cmdtest` once, so the whole test runs inside that one click.
    void take(const std::vector<Answer>& answers) {
        std::vector<double> draws;
        int right = 0, wrong = 0;
        for (const Answer& a : answers) {
            draws.push_back(pick(a.god, 10));
            boxes().input(a.typed, kPrompt);
            if (a.right) {
                // The pre-increment counts this answer first: the first right answer gives 3 - 1 =
                // 2 more to get.
                boxes().ok(stillToGet(3 - ++right));
            } else {
                boxes().ok(kWrong);
                // The levels-lost box is expected only when the wrong count reaches exactly 3; a
                // fourth or fifth wrong answer queues just `kWrong`.
                if (++wrong == 3) boxes().ok(kLevelsLost);
            }
        }
        platform::scriptRandom(draws);
        ASSERT_TRUE(underworld().cmdtest.click());
        // No draw may be left over, so the screen drew exactly one god for each scripted answer.
        EXPECT_EQ(platform::scriptedRandomLeft(), 0u);
    }
};

} // namespace

TEST_F(TestOfTheGods, ThreeRightNamesPassWhateverTheirLetterCase) {
    // `dialogs` is taken before the `unique_ptr` is moved into the platform. Moving the pointer
    // hands over ownership without moving the object, so the reference still reaches the live
    // backend.
    auto peeking = std::make_unique<PeekingDialogs>();
    PeekingDialogs& dialogs = *peeking;
    platform::setDialogBackend(std::move(peeking));
    enterTheHall();
    std::vector<std::string> shownWhileAsked;
    // `onInput` runs before the scripted reply is returned, so it records which god picture is in
    // the frame while the box asks.
    dialogs.onInput = [&] { shownWhileAsked.push_back(symbolShown()); };

    // "feryr" and "FeRyR" both pass. " TARYN", with its leading blank, is scripted as wrong. The
    // third right answer ends the test after four answers.
    take({{3, "feryr", true}, {3, "FeRyR", true}, {8, " TARYN", false}, {6, "PELOSITPR", true}});
    EXPECT_EQ(shownWhileAsked, (std::vector<std::string>{"imgf", "imgf", "imgt", "imgp"}));
    for (const platform::ShownBox& box : dialogs.shown) {
        if (box.kind != platform::ShownBox::Input) continue;
        EXPECT_EQ(box.title, "Test of the Gods");
        EXPECT_EQ(box.keptClear, "imgload") << "the box leaves the symbol in sight";
    }
    Underworld& u = underworld();
    // One wrong answer in the pass leaves the level at 5, and `Gods` ends at 6.
    EXPECT_EQ(u.Gods, 6);
    EXPECT_EQ(G.Level, 5);
    EXPECT_EQ(u.lblmain.caption(), "");
    EXPECT_EQ(symbolShown(), "");
    EXPECT_EQ(onView(), "cmdgo3");
}

TEST_F(TestOfTheGods, ThreeWrongCostLevelsOnceAndTheTestGoesOn) {
    // Pairs of level before and after the cut; level 1 stays 1, and 10 drops to 8.
    const std::vector<std::pair<int, int>> cuts = {{1, 1},  {2, 1},  {3, 2},  {5, 4},
                                                   {10, 8}, {12, 9}, {13, 10}};
    for (const auto& [before, after] : cuts) {
        SCOPED_TRACE(startCase("Level " + std::to_string(before)));
        G.Level = before;
        enterTheHall();
        // The three wrong answers come first: an empty name, Cancel, and a name with one letter
        // too many. Three right answers then finish the test.
        take({{0, "", false},
              {1, std::nullopt, false},
              {2, "DETOPUAMERR", false},
              {4, "hiltpoamtl", true},
              {5, "osir", true},
              {7, "Quitalrop", true}});
        EXPECT_EQ(G.Level, after);
        EXPECT_EQ(onView(), "cmdgo3");
    }
}

TEST_F(TestOfTheGods, SixWrongAnswersDoomTheCharacter) {
    G.Level = 10;
    enterTheHall();
    // One right answer among six wrong ones does not reset the wrong count. The third wrong answer
    // cuts the level, and the sixth ends the test without a seventh draw.
    take({{0, "x", false},
          {1, "x", false},
          {9, "ZETHYMALR", true},
          {2, "x", false},
          {3, "x", false},
          {4, "x", false},
          {5, "x", false}});
    Underworld& u = underworld();
    EXPECT_EQ(G.Level, 8) << "one level cut";
    EXPECT_EQ(u.lblmain.caption(), kDoom);
    EXPECT_EQ(symbolShown(), "");
    EXPECT_EQ(onView(), "") << "no way on";
    EXPECT_TRUE(u.visible());
}

TEST_F(TestOfTheGods, TheGodsNamesAreTheTemplesNames) {
    const char* names[] = {"AETHER", "BOUATATML", "DETOPUAMER", "FERYR", "HILTPOAMTL",
                           "OSIR",   "PELOSITPR", "QUITALROP",  "TARYN", "ZETHYMALR"};
    for (std::size_t g = 0; g < 10; ++g) {
        EXPECT_STREQ(GodSymbols()[g].name, names[g]);
        std::string name = names[g];
        std::string proper = name.substr(0, 1);
        // Lower-cases every letter after the first by ASCII offset, assuming upper-case names:
        // "FERYR" becomes "Feryr".
        for (std::size_t i = 1; i < name.size(); ++i)
            proper += static_cast<char>(name[i] - 'A' + 'a');
        EXPECT_NE(std::string(GodSymbols()[g].sentence).find(proper), std::string::npos)
            << "Speak names the god";
    }
}

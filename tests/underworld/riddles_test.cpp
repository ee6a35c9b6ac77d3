// The Death Fairy shop: the riddles, how answers are judged, the ring of recent riddles and
// the Death Fairy for every fifth right answer.
#include "underworld_fixture.h"

#include "core/save_file.h"
#include "underworld/riddles.h"

#include <cctype>
#include <set>

namespace {

const char* kRight = "The spirit smiles! 'You've gotten this riddle correct! Congratulations.";
const char* kWrong = "You are incorrect. Crestfallen, you wonder if you should try again or just walk out.";
const char* kJar =
    "The spirit hands you a jar! The jar disappears, and the spirit says, 'The jar now rests in your "
    "body, providing the birds haven't eaten you yet...";

// Both helpers index the shared riddle table by riddle number, 0 to 99 in the first test.
const char* textOf(int r) {
    return Riddles()[static_cast<std::size_t>(r)].text;
}
const char* answerOf(int r) {
    return Riddles()[static_cast<std::size_t>(r)].answer;
}

// Whether `word` stands in `text` as a whole word, letter case ignored.
bool names(const std::string& text, const std::string& word) {
    // Only the text is lowered, so word must already be in small letters, as every stored answer
    // is.
    std::string t;
    for (char c : text)
        t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Each occurrence is tried in turn: "echo" in "echoes" fails the end check, and the search
    // resumes one character later.
    for (std::size_t at = t.find(word); at != std::string::npos; at = t.find(word, at + 1)) {
        bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(t[at - 1]));
        std::size_t end = at + word.size();
        bool endsWord = end == t.size() || !std::isalpha(static_cast<unsigned char>(t[end]));
        if (startsWord && endsWord) return true;
    }
    return false;
}

class RiddleTest : public UnderworldTest {
  protected:
    // In the shop of a fresh visit.
    Underworld& enterTheShop() {
        Underworld& u = open();
        u.cmdbegin.click();
        u.Command1.click();
        return u;
    }
    // One riddle: the draws given, then the answer typed (nullopt: Cancel).
    void ask(const std::vector<int>& draws, std::optional<std::string> answer, const char* verdict,
             bool jar = false) {
        // Each draw d becomes the value that picks riddle d of 100; the ring refuses every draw
        // but the last, so the input box must show the text of draws.back().
        std::vector<double> values;
        for (int d : draws)
            values.push_back(pick(d, 100));
        platform::scriptRandom(values);
        // A nullopt answer presses Cancel in the input box, and the shop judges it wrong.
        boxes().input(std::move(answer), textOf(draws.back())).ok(verdict);
        // The jar box follows the verdict only when a Death Fairy is earned.
        if (jar) boxes().ok(kJar);
        ASSERT_TRUE(underworld().cmdriddle.click());
        EXPECT_EQ(platform::scriptedRandomLeft(), 0u) << "every draw but the last was refused";
    }
    void askRight(int r, bool jar = false) { ask({r}, answerOf(r), kRight, jar); }
    void askWrong(int r) { ask({r}, "no idea", kWrong); }
};

} // namespace

TEST_F(RiddleTest, EveryRiddleIsFairToItsStoredAnswer) {
    int oneLetter = 0, twoWords = 0;
    for (int r = 0; r < 100; ++r) {
        const std::string text = textOf(r), answer = answerOf(r);
        SCOPED_TRACE(std::to_string(r) + " " + answer);
        for (char c : answer)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || c == ' ');
        if (answer.size() == 1) ++oneLetter;
        if (answer.find(' ') != std::string::npos) ++twoWords;
        EXPECT_GE(text.size(), 28u);
        EXPECT_LE(text.size(), 341u);
        // One-letter answers are left out of the whole-word check, since a single letter can
        // easily stand alone in a riddle's text.
        if (answer.size() > 1) {
            EXPECT_FALSE(names(text, answer)) << "the riddle gives its answer away";
        }
    }
    // As the shop's spirit tells the player.
    EXPECT_EQ(oneLetter, 2);
    EXPECT_EQ(twoWords, 3);
    const std::vector<std::pair<int, const char*>> some = {
        {2, "echo"}, {24, "suicide"},  {36, "e"},         {64, "six"},
        {73, "r"},   {82, "an equal"}, {87, "your name"}, {99, "my parents"}};
    for (const auto& [r, answer] : some)
        EXPECT_STREQ(answerOf(r), answer) << r;
    // Texts go into a set, so any duplicate would bring its size below 100.
    std::set<std::string> texts;
    for (const Riddle& r : Riddles())
        texts.insert(r.text);
    EXPECT_EQ(texts.size(), 100u) << "riddles sharing an answer have texts of their own";
}

TEST_F(RiddleTest, TheAnswerIsComparedInSmallLettersAndOtherwiseAsTyped) {
    struct Case {
        int riddle;
        std::optional<std::string> typed;
        bool right;
    };
    const Case cases[] = {
        {2, "ECHO", true},   {2, "Echo", true},        {2, "echo", true},        {2, " echo", false},
        {2, "echos", false}, {82, "An Equal", true},   {82, "an  equal", false}, {82, "equal", false},
        {36, "E", true},     {99, "My Parents", true}, {2, "", false},           {2, std::nullopt, false},
    };
    // Each case enters a fresh shop, so Rriddle is 1 only after a right answer. The lowered text
    // must match exactly, so a leading space, a doubled space, a plural, a missing word, empty
    // text or Cancel all fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::to_string(c.riddle) + " '" + c.typed.value_or("(Cancel)") + "'"));
        enterTheShop();
        const std::string narration = underworld().lblmain.caption();
        ask({c.riddle}, c.typed, c.right ? kRight : kWrong);
        EXPECT_EQ(underworld().Rriddle, c.right ? 1 : 0);
        EXPECT_EQ(underworld().lblmain.caption(), narration);
        EXPECT_EQ(boxes().shown[0].title, "Varnholm");
    }
}

TEST_F(RiddleTest, TheRingKeepsTheLastNineteenRiddlesAway) {
    Underworld& u = enterTheShop();
    // Slots never written count as riddle 0 until a visit has asked twenty riddles.
    ask({0, 1}, "x", kWrong);
    // After riddle 1, slot 0 holds 1, slot 1 reads 101 and Time is 2.
    EXPECT_EQ(u.Riddler[0], 1);
    EXPECT_EQ(u.Riddler[1], 101);
    EXPECT_EQ(u.Time, 2);
    for (int r = 2; r <= 20; ++r)
        ask({r - 1, r}, "x", kWrong); // the last one asked is refused
    // After twenty riddles Time wraps to 0, slot 0 reads 101 again and riddle 20 sits in slot 19.
    EXPECT_EQ(u.Time, 0);
    EXPECT_EQ(u.Riddler[0], 101) << "slot 1 is free again";
    EXPECT_EQ(u.Riddler[19], 20);
    // The 21st may repeat the first; the 2nd to 20th stay away.
    std::vector<int> draws;
    for (int r = 2; r <= 20; ++r)
        draws.push_back(r);
    draws.push_back(1);
    ask(draws, "x", kWrong);
    // And now that every slot has been written, riddle 0 can come.
    ask({0}, "x", kWrong);
}

TEST_F(RiddleTest, AVisitRemembersTheLastVisitsRiddlesButItsFirst) {
    Underworld& u = enterTheShop();
    for (int r = 1; r <= 10; ++r)
        askWrong(r);
    u.unload();
    enterTheShop();
    // After the reload the ring still refuses 2, 3 and 10, but riddle 1 is accepted and written to
    // slot 0 again.
    std::vector<int> draws = {2, 3, 10, 1};
    ask(draws, "x", kWrong); // riddles 2 to 10 stay away; riddle 1 comes at once
    EXPECT_EQ(u.Riddler[0], 1);
    EXPECT_EQ(u.Riddler[2], 3) << "slot 3 still holds the older visit's riddle";
}

TEST_F(RiddleTest, EveryFifthRightAnswerOfAVisitEarnsADeathFairy) {
    Underworld& u = enterTheShop();
    G.DeathFairies = 0;
    int r = 1;
    // Wrong answers between right ones leave the count alone: four of each leave Rriddle at 4.
    for (int i = 0; i < 4; ++i) {
        askRight(r++);
        askWrong(r++);
    }
    EXPECT_EQ(G.DeathFairies, 0);
    EXPECT_EQ(u.Rriddle, 4);
    // The fifth right answer adds a Death Fairy, shows the jar box and sets Rriddle back to 0.
    askRight(r++, true);
    EXPECT_EQ(G.DeathFairies, 1);
    EXPECT_EQ(u.Rriddle, 0);
    for (int i = 0; i < 4; ++i)
        askRight(r++);
    askRight(r++, true);
    EXPECT_EQ(G.DeathFairies, 2);

    // Four right answers are lost with the visit.
    for (int i = 0; i < 4; ++i)
        askRight(r++);
    // Unloading drops the four unrewarded right answers, so the next visit counts from 0 to 1 and
    // no fairy comes.
    u.unload();
    enterTheShop();
    askRight(r++);
    EXPECT_EQ(u.Rriddle, 1);
    EXPECT_EQ(G.DeathFairies, 2);
}

TEST_F(RiddleTest, TheDeathFairyCountStaysInItsRange) {
    Underworld& u = enterTheShop();
    G.DeathFairies = kScaledMost;
    // With Rriddle at 4 the next right answer is the fifth; the jar is still shown, but the count
    // stays at kScaledMost.
    u.Rriddle = 4;
    askRight(7, true);
    EXPECT_EQ(G.DeathFairies, kScaledMost);
}

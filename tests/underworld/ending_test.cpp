// The ending on the virtual clock: the story, the parade of the cast, the credits and the
// hint, and the credits music.
#include "underworld_fixture.h"

#include "underworld/ending_texts.h"

#include "platform/app.h"

namespace {

// Row 4 of the village map before the parade's first step; the parade test compares mapRow(4) with
// it to show that nothing has moved yet.
const std::string kVillageRow4 = "ZZZAAAAAAAZ";

class EndingTest : public UnderworldTest {
  protected:
    // The credits report these clock values as the time played, which is why the credits test
    // expects CreditsText("Aster", 1, 1, 5).
    void SetUp() override {
        UnderworldTest::SetUp();
        G.Hours = 1;
        G.Minutes = 1;
        G.Seconds = 5;
    }
    // As the final victory opens it: loaded by name.
    static Ending& openTheEnding() {
        // Loading by name runs the form's load handler, so its music, map and timer setup are all
        // done before the returned form is checked.
        platform::screen("Ending").load();
        return ending();
    }
    static Ending& ending() { return platform::screenAs<Ending>("Ending"); }
    // The timers on, by name.
    static std::string timersOn() {
        std::string out;
        // The names are tested in this fixed order, so the result is a stable space-separated
        // list, and an empty string means every ending timer is off.
        for (const char* t : {"tmrtext", "tmrppause", "tmrcast", "tmrcpause", "tmrreveal"}) {
            if (!ending().timer(t).on()) continue;
            if (!out.empty()) out += " ";
            out += t;
        }
        return out;
    }
    // The parade members in view: the letters 'a' to 'y' in columns 4 to 10 of row 4.
    static std::string membersInView() {
        std::string out;
        // Column 11 is left out, so a member that has walked off into column 11 no longer counts
        // as in view.
        for (int column = 4; column <= 10; ++column) {
            char c = cellAt(4, column);
            if (c >= 'a' && c <= 'y') out += c;
        }
        return out;
    }
};

} // namespace

TEST_F(EndingTest, LoadingStartsTheMusicTheVillageAndTheStory) {
    Ending& e = openTheEnding();
    EXPECT_TRUE(e.visible());
    EXPECT_EQ(e.caption(), "The End");
    EXPECT_EQ(e.clientWidth(), 574);
    EXPECT_EQ(e.clientHeight(), 232);
    EXPECT_EQ(sound().commandsOf("Ending.midiplayer"), (std::vector<std::string>{"Open", "Play"}));
    EXPECT_EQ(sound().events.front().file, "cred.mid");
    EXPECT_EQ(mapRow(6), "ZZZ3!8A925Z");
    EXPECT_EQ(G.Char_X, 6);
    EXPECT_EQ(G.Char_Y, 5);
    EXPECT_EQ(e.ENumber, 'a');
    EXPECT_NE(e.TxtText.text().find("you warp back into the Village of Thrain"), std::string::npos);
    EXPECT_NE(e.TxtText.text().find("as a High Knight and a member of the Grand Court"), std::string::npos);
    EXPECT_EQ(e.TxtText.font().name, "Comic Sans MS");
    EXPECT_EQ(timersOn(), "tmrtext");
    EXPECT_FALSE(e.cmdquit.visible());
    EXPECT_TRUE(e.surfaceDrawn());
}

TEST_F(EndingTest, TheStoryThenTheParadeOnTheClock) {
    Ending& e = openTheEnding();
    const std::string firstStory = e.TxtText.text();
    // tmrtext fires after 10000 ms: at 9999 ms the first story is unchanged, and one more
    // millisecond brings the second part and hands over to tmrppause.
    platform::advance(9999);
    EXPECT_EQ(e.TxtText.text(), firstStory);
    platform::advance(1);
    EXPECT_NE(e.TxtText.text().find("Historians and journalists will come from all over"), std::string::npos);
    EXPECT_NE(e.TxtText.text().find("the Council of Wizards and the Hall of Knights"), std::string::npos);
    EXPECT_EQ(timersOn(), "tmrppause");
    EXPECT_EQ(e.TxtText.text().substr(e.TxtText.text().size() - 3), "...");
    // tmrppause also waits 10000 ms, then shows the first cast caption and starts tmrcast, which
    // steps every 250 ms.
    platform::advance(10000);
    EXPECT_EQ(e.TxtText.text(), "Big Lizard");
    EXPECT_EQ(timersOn(), "tmrcast");
    EXPECT_EQ(mapRow(4), kVillageRow4) << "the parade has not stepped yet";

    // The first step: the border column turns to grass, the lizard stands at the left edge.
    platform::advance(250);
    EXPECT_EQ(mapRow(4), "ZZAaAAAAAAZ");
    EXPECT_EQ(e.I_X, 5);
    EXPECT_EQ(e.Spaced, 1);
    // Three more steps bring it above the character.
    platform::advance(750);
    EXPECT_EQ(mapRow(4), "ZZAAAAaAAAZ");
    // The stop tick, then a pause of a second.
    platform::advance(250);
    EXPECT_TRUE(e.Middle);
    EXPECT_EQ(timersOn(), "tmrcpause");
    platform::advance(999);
    EXPECT_EQ(mapRow(4), "ZZAAAAaAAAZ") << "it stands in the middle for a second and a half";
    platform::advance(1);
    EXPECT_EQ(timersOn(), "tmrcast");
    // Four steps on: out of view into column 11.
    platform::advance(1000);
    EXPECT_EQ(mapRow(4), "ZZAAAAAAAAa");
    EXPECT_EQ(e.TxtText.text(), "Big Lizard");
    // The hand-over.
    platform::advance(250);
    EXPECT_EQ(e.ENumber, 'b');
    EXPECT_EQ(e.I_X, 4);
    EXPECT_FALSE(e.Middle);
    EXPECT_EQ(e.TxtText.text(), "Golem");
    EXPECT_EQ(mapRow(4), "ZZAAAAAAAAa") << "no step on the hand-over";
    platform::advance(250);
    EXPECT_EQ(mapRow(4), "ZZAbAAAAAAa") << "the lizard stays outside the view";
}

TEST_F(EndingTest, TheWholeCastWalksOneAtATimeAndTheCreditsFollow) {
    Ending& e = openTheEnding();
    // One member's walk takes 3500 ms: a first step of 250, three more steps of 250, the stop tick
    // of 250, the 1000 ms pause, four steps of 250 and the hand-over of 250; the loop then ends at
    // 20000 + 87250 ms, one tick before the 25th member leaves.
    platform::advance(20000);
    std::vector<std::string> captions = {e.TxtText.text()};
    // A caption is recorded only when it changes, so 25 entries mean 25 distinct members, the
    // letters 'a' to 'y'.
    for (int t = 250; t < 25 * 3500; t += 250) {
        platform::advance(250);
        EXPECT_LE(membersInView().size(), 1u) << "at " << t;
        if (e.TxtText.text() != captions.back()) captions.push_back(e.TxtText.text());
    }
    ASSERT_EQ(captions.size(), 25u);
    EXPECT_EQ(captions[0], "Big Lizard");
    EXPECT_EQ(captions[16], "Thief");
    EXPECT_EQ(captions[20], "Wizard");
    EXPECT_EQ(captions[21], "Skeleton Commander");
    EXPECT_EQ(captions[22], "Eretharr, the Undead King");
    EXPECT_EQ(captions[24], "Wizard Polyform");
    EXPECT_FALSE(e.cmdquit.visible()) << "no way out before the credits";
    EXPECT_FALSE(e.cmdquit.click());

    // 107.5 s after opening: the last member has gone and the credits come.
    platform::advance(250);
    // ENumber moves past the last member 'y' to 'z', which marks the credits, and the 'y' member
    // stays in the column outside the view.
    EXPECT_EQ(e.ENumber, 'z');
    EXPECT_EQ(e.TxtText.text(), CreditsText("Aster", 1, 1, 5));
    EXPECT_TRUE(e.cmdquit.visible());
    EXPECT_EQ(timersOn(), "tmrreveal");
    EXPECT_EQ(mapRow(4), "ZZAAAAAAAAy");

    // tmrreveal waits 60000 ms, then replaces the credits with the hint and switches itself off,
    // so no timer is left running.
    platform::advance(59999);
    EXPECT_EQ(e.TxtText.text(), CreditsText("Aster", 1, 1, 5));
    platform::advance(1);
    EXPECT_EQ(
        e.TxtText.text(),
        "Patience is rewarded. Upon starting Varnholm, make sure the Quit button is highlighted and type in "
        "'QUILLSANDBOXWREN' to gain access to the Developer Screen, which has loads of cheats. Hope you "
        "enjoyed the game!");
    EXPECT_EQ(timersOn(), "");
    EXPECT_FALSE(platform::quitRequested());
    // The quit button reports a click only once it is visible, as the failed click during the
    // parade shows; here the click asks the platform to quit.
    ASSERT_TRUE(e.cmdquit.click());
    EXPECT_TRUE(platform::quitRequested());
}

TEST_F(EndingTest, TheCreditsNameTheHeroAndTheTimePlayed) {
    struct Case {
        const char* name;
        int h, m, s;
        const char* time;
    };
    const Case cases[] = {
        {"Aster", 1, 1, 5, "Time played: 1 hours, 1 minutes, 5 seconds"},
        {"Stranger", 0, 0, 0, "Time played: 0 hours, 0 minutes, 0 seconds"},
        {"Mira", 123, 59, 59, "Time played: 123 hours, 59 minutes, 59 seconds"},
    };
    // The three cases cover the fixture's clock, all zeros and hours above two digits, each
    // checked as plain numbers in the time line.
    for (const Case& c : cases) {
        const std::string credits = CreditsText(c.name, c.h, c.m, c.s);
        EXPECT_EQ(credits.find("VARNHOLM"), 0u);
        EXPECT_NE(credits.find("The whole program was coded by Torvik Quenn."), std::string::npos);
        EXPECT_NE(credits.find(std::string("Starring ") + c.name + ","), std::string::npos);
        EXPECT_NE(credits.find(c.time), std::string::npos) << credits;
    }
}

TEST_F(EndingTest, TheCreditsMusicStartsAgainOnlyAtTheEndOfThePiece) {
    Ending& e = openTheEnding();
    sound().clear();
    // A done notice with code 2 does not count as the end of the piece, so nothing is sent to the
    // player.
    e.midiplayer.deliverDone(2); // a notice that is no natural end
    EXPECT_TRUE(sound().events.empty());
    ASSERT_TRUE(sound().finishPiece());
    // finishPiece only queues the end notice; runPending delivers it, and the handler rewinds with
    // Prev and then plays again.
    platform::runPending();
    EXPECT_EQ(sound().commandsOf("Ending.midiplayer"), (std::vector<std::string>{"Prev", "Play"}));
}

TEST_F(EndingTest, WithoutItsMusicTheEndingGoesOnSilently) {
    // With the file marked missing, Open fails and no Play is ever sent, yet the timers still
    // carry the ending through to the credits.
    sound().missing = {"cred.mid"};
    Ending& e = openTheEnding();
    EXPECT_FALSE(e.midiplayer.isOpen());
    EXPECT_FALSE(sound().finishPiece());
    // 20000 ms of story plus 25 walks of 3500 ms reaches the credits tick at 107500 ms.
    platform::advance(20000 + 25 * 3500);
    EXPECT_TRUE(e.cmdquit.visible());
    EXPECT_EQ(sound().commandsOf("Ending.midiplayer"), (std::vector<std::string>{"Open"}));
}

// The ending's close box ends the program as "Quit" does, without a question.
TEST_F(EndingTest, TheCloseBoxEndsTheGame) {
    Ending& e = openTheEnding();
    e.closeRequested();
    EXPECT_TRUE(platform::quitRequested());
}

// The background music of a game and the jukebox, heard through the recording audio.
#include "stand_ins.h"

#include "core/music.h"
#include "core/shared_procedures.h"

using platform::screen;
using Commands = std::vector<std::string>;

namespace {

class MusicTest : public CoreScreensTest {
  protected:
    Music& music() { return platform::screenAs<Music>("Music"); }
    Commands heard() { return sound().commandsOf("Music.midiplayer"); }
    // The files the device was asked to open, in order.
    std::vector<std::string> opened() {
        std::vector<std::string> out;
        for (auto& e : sound().events) {
            if (e.device == "Music.midiplayer" && e.command == "Open") out.push_back(e.file);
        }
        return out;
    }
    // The jukebox as "Just the Music" shows it: no game, no name.
    Music& jukebox() {
        G.CharName = "";
        music().show();
        return music();
    }
};

} // namespace

TEST_F(MusicTest, EachTownPlaysItsOwnPieces) {
    struct Case {
        const char* location;
        const char* first;
        const char* last;
    } cases[] = {
        {"Dalmuth", "vrh1.mid", "vrh3.mid"},    {"Osgaloth", "vrh4.mid", "vrh6.mid"},
        {"Peromatica", "vrh7.mid", "vrh9.mid"}, {"Palleth", "vrh10.mid", "vrh13.mid"},
        {"Tyrolia", "vrh14.mid", "vrh17.mid"},  {"Ogrin", "vrh18.mid", "vrh21.mid"},
        {"SCircle", "vrh22.mid", "vrh24.mid"},
    };
    beginGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        G.Location = c.location;
        platform::scriptRandom({0.0, 0.9999});
        Play_Town_Music();
        EXPECT_EQ(music().Midi, c.first);
        Play_Town_Music();
        EXPECT_EQ(music().Midi, c.last);
    }
    // No town, no music: nothing changes and nothing starts.
    for (const char* place : {"Townselection", "", "Nowhere"}) {
        G.Location = place;
        Play_Town_Music();
        EXPECT_EQ(music().Midi, "vrh24.mid");
    }
    platform::advance(25);
    EXPECT_EQ(opened(), std::vector<std::string>{"vrh24.mid"}) << "one deferred start for the calls above";
}

TEST_F(MusicTest, APieceStartsTwentyFiveMillisecondsLater) {
    beginGame();
    enterTown("Osgaloth");
    platform::scriptRandom({0.5});
    Play_Town_Music();
    EXPECT_EQ(music().Midi, "vrh5.mid");
    platform::advance(24);
    EXPECT_TRUE(heard().empty());
    platform::advance(1);
    EXPECT_EQ(heard(), (Commands{"Open", "Play"}));
    EXPECT_EQ(sound().playingFile, "vrh5.mid");
    EXPECT_FALSE(music().tmrplay.on());
    platform::advance(1000);
    EXPECT_EQ(heard().size(), 2u);
}

TEST_F(MusicTest, TheEndOfAPieceBringsAnotherOfTheSameTownEvenBehindTheBank) {
    beginGame();
    enterTown("Palleth");
    Play_Town_Music();
    platform::advance(25);
    Go_To_Bank();
    for (int i = 0; i < 20; ++i) {
        sound().clear();
        ASSERT_TRUE(sound().finishPiece());
        platform::runPending();
        EXPECT_TRUE(heard().empty()) << "the next piece waits for its timer";
        platform::advance(25);
        // The finished piece is released as the next one opens.
        ASSERT_EQ(heard(), (Commands{"Close", "Open", "Play"}));
        int piece = std::stoi(music().Midi.substr(3));
        EXPECT_GE(piece, 10);
        EXPECT_LE(piece, 13);
    }
}

TEST_F(MusicTest, TheTownSelectionFallsSilentAfterAPiece) {
    beginGame();
    enterTown("Dalmuth");
    Play_Town_Music();
    platform::advance(25);
    G.Location = "Townselection";
    sound().clear();
    sound().finishPiece();
    platform::advance(100);
    EXPECT_TRUE(heard().empty());
}

TEST_F(MusicTest, ClosingForABattleNeverLetsTheTownMusicComeBack) {
    // A piece ends just as the battle starts: the notice arrives after the device was closed.
    beginGame();
    enterTown("Tyrolia");
    Play_Town_Music();
    platform::advance(25);
    sound().finishPiece();
    Start_Battle();
    platform::advance(1000);
    EXPECT_EQ(heard(), (Commands{"Open", "Play", "Close"}));

    // A piece chosen a moment before the battle starts does not start under it.
    startCase("a piece chosen before the battle");
    beginGame();
    enterTown("Tyrolia");
    Play_Town_Music();
    platform::advance(25);
    sound().finishPiece();
    platform::runPending(); // the next piece is chosen, its start 25 ms away
    EXPECT_TRUE(music().tmrplay.on());
    Start_Battle();
    platform::advance(1000);
    EXPECT_EQ(heard(), (Commands{"Open", "Play", "Close"}));
    EXPECT_EQ(sound().playing, nullptr);

    // The battle's "Go back" chooses a new piece.
    Play_Town_Music();
    platform::advance(25);
    EXPECT_EQ(heard().size(), 5u);
    EXPECT_NE(sound().playing, nullptr);
}

TEST_F(MusicTest, MissingFilesLeaveTheGameSilentWithoutAWord) {
    beginGame();
    enterTown("Dalmuth");
    sound().missing = {"vrh1.mid", "vrh2.mid", "vrh3.mid"};
    Play_Town_Music();
    platform::advance(25);
    EXPECT_EQ(heard(), (Commands{"Open"}));
    EXPECT_FALSE(music().midiplayer.isOpen());
    EXPECT_FALSE(sound().finishPiece());
    Start_Battle();
    EXPECT_TRUE(boxes().shown.empty());
}

TEST_F(MusicTest, JukeboxButtons) {
    Music& m = jukebox();
    EXPECT_EQ(m.caption(), "Music");
    EXPECT_FALSE(m.cmdstop.enabled());
    EXPECT_FALSE(m.cmdresume.enabled());
    EXPECT_TRUE(m.optoff.value());
    EXPECT_FALSE(m.opton.value());
    // The tab order: the 24 pieces in order, then Stop, Exit, Repeat, Off, On.
    std::vector<std::string> order;
    for (auto* c : m.controls()) {
        if (auto* b = dynamic_cast<platform::Button*>(c)) order.push_back(b->caption());
        if (auto* o = dynamic_cast<platform::OptionButton*>(c)) order.push_back(o->caption());
    }
    std::vector<std::string> expected;
    for (int piece = 1; piece <= 24; ++piece)
        expected.push_back("Play VRH" + std::to_string(piece));
    for (const char* s : {"Stop", "Exit", "Repeat", "Off", "On"})
        expected.push_back(s);
    EXPECT_EQ(order, expected);
    // Row by row, three to a row.
    EXPECT_EQ(m.Command6.geometry().left, 216);
    EXPECT_EQ(m.Command6.geometry().top, 80);
    EXPECT_EQ(m.Command4.geometry().top, 368);
    EXPECT_EQ(m.Command4.caption(), "Play VRH24");

    for (int piece = 1; piece <= 24; ++piece) {
        sound().clear();
        m.trackButton(piece).click();
        platform::advance(25);
        std::string file = piece == 1 ? "VRH1.MID" : "vrh" + std::to_string(piece) + ".mid";
        EXPECT_EQ(opened(), std::vector<std::string>{file});
        EXPECT_EQ(sound().playingFile, file);
    }
    EXPECT_TRUE(m.cmdstop.enabled());
}

TEST_F(MusicTest, StopThenRepeatPlaysTheSamePieceFromItsStart) {
    Music& m = jukebox();
    m.Command7.click(); // piece 5
    platform::advance(25);
    m.cmdstop.click();
    EXPECT_EQ(heard(), (Commands{"Open", "Play", "Close"}));
    EXPECT_FALSE(m.cmdstop.enabled());
    EXPECT_TRUE(m.cmdresume.enabled());
    EXPECT_EQ(sound().playing, nullptr);

    m.cmdresume.click();
    EXPECT_TRUE(m.cmdstop.enabled());
    EXPECT_FALSE(m.cmdresume.enabled());
    platform::advance(25);
    EXPECT_EQ(opened(), (std::vector<std::string>{"vrh5.mid", "vrh5.mid"}));
    EXPECT_EQ(heard().back(), "Play");

    // Ending by itself after a Stop and Repeat leaves Stop usable while it loops.
    m.opton.choose();
    sound().finishPiece();
    platform::runPending();
    EXPECT_EQ(heard().back(), "Play");
    EXPECT_TRUE(m.cmdstop.enabled());
    EXPECT_FALSE(m.cmdresume.enabled());
}

TEST_F(MusicTest, InfiniteLooping) {
    Music& m = jukebox();
    m.opton.choose();
    EXPECT_TRUE(m.Looping);
    m.Command3.click();
    platform::advance(25);
    for (int i = 0; i < 3; ++i) {
        sound().clear();
        sound().finishPiece();
        platform::advance(100);
        EXPECT_EQ(heard(), (Commands{"Prev", "Play"}));
    }
    // Off: the piece ends and the jukebox falls silent, its Stop still enabled.
    m.optoff.choose();
    EXPECT_FALSE(m.Looping);
    sound().clear();
    sound().finishPiece();
    platform::advance(100);
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(m.cmdstop.enabled());
    EXPECT_FALSE(m.cmdresume.enabled());
    // Each load turns looping off again.
    m.opton.choose();
    m.unload();
    m.show();
    EXPECT_FALSE(m.Looping);
    EXPECT_TRUE(m.cmdstop.enabled()) << "a piece was chosen before";
}

TEST_F(MusicTest, ExitAndTheCloseBoxEndTheJukebox) {
    jukebox().cmdexit.click();
    EXPECT_TRUE(platform::quitRequested());

    startCase("the close box");
    Music& m = jukebox();
    m.Command1.click();
    platform::advance(25);
    m.closeRequested();
    EXPECT_TRUE(platform::quitRequested()) << "the last screen was closed";
    EXPECT_FALSE(m.loaded());
    EXPECT_EQ(sound().playing, nullptr);

    // With the developer screen still open beside it, only the jukebox goes.
    startCase("the close box beside the developer screen");
    jukebox();
    screen("Developer").show();
    music().closeRequested();
    EXPECT_FALSE(platform::quitRequested());
    EXPECT_FALSE(music().loaded());
}

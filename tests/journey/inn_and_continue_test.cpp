// A night at the inn, the game saved from the save screen, and the next run of the program
// continuing it.
#include "journey_fixture.h"

#include "core/shared_procedures.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <array>
#include <cstdint>

namespace {

// What a saved game must give back.
struct Journey {
    // The fields a saved game must give back. The defaulted equality below compares them member by
    // member, so a value of G not listed here goes unchecked by the round trip.
    std::string Location, CharName, CharType, SwordWord, QuestItem;
    std::int32_t Char_X, Char_Y, HP, Money, LifePotions, DeathFairies, Level, Experience, EnemiesKilled;
    std::int32_t Hours, Minutes, Seconds;
    std::array<std::string, 51> Map;

    // Copies each listed field out of the global game state G, in declaration order through
    // aggregate initialization. It is called once after saving and once after continuing.
    static Journey now() {
        return {G.Location,     G.CharName, G.CharType,   G.SwordWord,     G.QuestItem,
                G.Char_X,       G.Char_Y,   G.HP,         G.Money,         G.LifePotions,
                G.DeathFairies, G.Level,    G.Experience, G.EnemiesKilled, G.Hours,
                G.Minutes,      G.Seconds,  G.Map};
    }
    // Compares every member, including all 51 map rows.
    bool operator==(const Journey&) const = default;
};

} // namespace

TEST_F(JourneyTest, ANightAtTheInnThenTheGameIsSavedAndContinuedInTheNextRun) {
    beginKnightGame("Bryn");
    TownScreen& dalmuth = travelTo("Dalmuth");
    // Turns the monster letters 'a' to 'u' in rows 2 to 6 and columns 1 to 14 into ground 'A', so
    // the walk to the inn meets no fight.
    clearMonsters(2, 6, 1, 14);
    // From Dalmuth's start cell (X 3, Y 2), '6' steps east to X 4 and '2' steps south to Y 3.
    walk(dalmuth, "62");
    ASSERT_EQ(G.Char_X, 4);
    ASSERT_EQ(G.Char_Y, 3);
    // HP starts below full, so the night's rest shows as 210 rising to 600.
    G.HP = 210; // a hard day on the road
    platform::advance(75000);
    dalmuth.say("The innkeeper waves you in.");
    // Taken before the inn, so the check after "Go back" can show that the same piece still plays.
    const std::string piece = lastTownPiece();

    // The innkeeper's talk.
    boxes()
        .yes("Hi! Welcome to Odelian's Inn. You can spend a night here to recover your health, or you can "
             "save your "
             "game. Would you like to spend a night? It costs 500 coins.")
        .ok("Good Night!")
        .ok("Good Morning! Ok, maybe it's kinda hard to show night here, but you had a good sleep, no?")
        .yes("Would you like to save your game?");
    // The scripted boxes answer Visit_Inn's questions in order. The night costs 500 coins (10000
    // to 9500) and restores HP to 600, and the last "yes" brings up the save screen "Quit".
    platform::dispatch([] { Visit_Inn(); });
    EXPECT_EQ(G.HP, 600);
    EXPECT_EQ(G.Money, 9500);
    EXPECT_TRUE(onView("Quit"));
    EXPECT_FALSE(dalmuth.visible());
    EXPECT_TRUE(dalmuth.loaded());
    EXPECT_FALSE(onView("Status"));

    // The save dialog is scripted to return this path, so the game is written into the test's
    // temporary directory.
    const std::string file = tempDir() + "/journey.vrh";
    boxes().saveFile(file).ok("Status saved");
    platform::Form& saveScreen = platform::screen("Quit");
    ASSERT_TRUE(saveScreen.button("cmdsave").click());
    ASSERT_TRUE(platform::fileExists(file));
    // The snapshot is taken right after the save, so it holds the values the continued game must
    // match.
    const Journey saved = Journey::now();

    ASSERT_TRUE(saveScreen.button("cmdgoback").click());
    EXPECT_FALSE(isLoaded("Quit"));
    EXPECT_TRUE(onView("Status"));
    EXPECT_TRUE(dalmuth.visible());
    EXPECT_EQ(dalmuth.TxtText.text(), "The innkeeper waves you in." + G.NL + G.NL);
    // The inn and the save screen leave the town's piece playing.
    EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play"}));
    EXPECT_EQ(sound().playingFile, piece);

    // The next run of the program.
    continueInNewRun(file);
    EXPECT_FALSE(isLoaded("Introduction"));
    // Continuing shows no message box at all.
    EXPECT_EQ(messages(), std::vector<std::string>{});

    TownScreen& again = town("Dalmuth");
    EXPECT_TRUE(again.visible());
    EXPECT_FALSE(G.LoadingGame);
    EXPECT_TRUE(isLoaded("Status"));
    EXPECT_FALSE(onView("Status"));
    EXPECT_TRUE(isLoaded("Music"));
    EXPECT_FALSE(onView("Music"));
    EXPECT_TRUE(Journey::now() == saved) << "the continued game differs from the saved one";
    EXPECT_EQ(again.TxtText.text(), "");

    // 25 ms of the virtual clock lets the town's piece start, as in travelTo.
    platform::advance(25);
    EXPECT_EQ(townMusicCommands(), (std::vector<std::string>{"Open", "Play"}));
    EXPECT_TRUE(isPieceOf(lastTownPiece(), 1, 3)) << lastTownPiece();

    // The continued character walks on from the saved cell, and the clock runs.
    const std::int32_t seconds = G.Seconds;
    // '8' steps north from the saved cell, so Y goes from 3 to 2.
    walk(again, "8");
    EXPECT_EQ(G.Char_Y, 2);
    // Three seconds of the virtual clock add 3 to the game's Seconds.
    platform::advance(3000);
    EXPECT_EQ(G.Seconds, seconds + 3);
}

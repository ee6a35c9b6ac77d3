#pragma once
// The journey tests' fixture: every screen of the game, as the program registers them. A
// test plays the game as the player would: it clicks, types keys and lets the virtual clock
// run.
#include "support/headless.h"

#include "battle/battle_screen.h"
#include "map/town_screen.h"
#include "underworld/underworld_screen.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <string>
#include <vector>

class JourneyTest : public HeadlessTest {
  protected:
    void SetUp() override;

    // The screens of the program.
    static void registerGameScreens();

    // The title screen, "Supreme Knight" with a sword word and "Begin your Journey": the
    // town selection is in front.
    void beginKnightGame(const std::string& name = "Aster");
    // A town button of the town selection: the town is built and in front, and its first
    // piece has begun.
    TownScreen& travelTo(const std::string& town);
    // A new run of the program: the title screen's "Continue" opens the saved game.
    void continueInNewRun(const std::string& file);
    // A new run of the program with the game's screens registered, nothing shown yet.
    void newRun();
    // Digit keys typed on the number pad.
    static void walk(TownScreen& town, const std::string& keys);
    // Makes the cells around the character's road ground, so only the monster a test
    // places is met there.
    static void clearMonsters(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // Places a monster after the town was built, and redraws.
    static void placeMonster(TownScreen& town, int row, int column, char letter);

    static Battle& battle() { return platform::screenAs<Battle>("Battle"); }
    static Underworld& underworld() { return platform::screenAs<Underworld>("Underworld"); }
    // The whole visit as a player who listened in the temple: the gates, one "Speak", the
    // guard, the test passed with three right names, the stone from the table (which does
    // nothing), and the way out.
    void walkOutOfTheUnderworld();
    static TownScreen& town(const std::string& name) { return platform::screenAs<TownScreen>(name); }
    // Loaded and on view.
    static bool onView(const std::string& name);
    static bool isLoaded(const std::string& name) { return platform::loadedScreen(name) != nullptr; }

    // Lets the fight's deferred steps (1 ms timers) run.
    static void settle() { platform::advance(1); }
    // Slashes until the action buttons go off: the fight is won or lost. The number of blows.
    int slashUntilTheFightEnds(int mostBlows = 40);

    // The commands the background-music device received, and the files it opened.
    std::vector<std::string> townMusicCommands() { return sound().commandsOf("Music.midiplayer"); }
    std::vector<std::string> townMusicOpened();
    std::vector<std::string> battleMusicCommands() { return sound().commandsOf("Battle.bmidiplayer"); }
    // The file of the town piece last opened; "" when none.
    std::string lastTownPiece();
    // Whether the file is one of the town's pieces (Dalmuth: vrh1.mid to vrh3.mid).
    static bool isPieceOf(const std::string& file, int first, int count);

    static std::array<std::string, 51> mapRows() { return G.Map; }
};

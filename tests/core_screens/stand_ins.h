#pragma once
// Stand-ins for the screens other parts of the game build (towns, battle, Underworld, save
// screen), and a log of what they saw when they were loaded.
#include "support/headless.h"

#include "core/register_screens.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <string>
#include <vector>

// Every load and unload of a stand-in, with the screens on view at that moment.
std::vector<std::string>& screenLog();
// The names of the screens on view, in the order of kWatched, joined by blanks.
std::string onView();

// A screen that notes its loads and unloads. A town shows itself at its load, as the real
// towns do.
struct StandIn : platform::Form {
    explicit StandIn(const std::string& name, bool showsItself = false);
    void Form_Load() override;
    void Form_Unload() override;
    bool showsItself;
    int loads = 0;
    std::string midiAtLoad; // the music screen's piece when this screen loaded
};

// The battle screen's stand-in: its set-up timer, and whether the background device was
// open when it loaded.
struct BattleStandIn : StandIn {
    BattleStandIn();
    platform::Timer tmrbattle{this, "tmrbattle"};
    platform::Button cmdgotown{this, "cmdgotown"};
    void Form_Load() override;
    bool musicOpenAtLoad = false;
};

// The real game-core screens, stand-ins for the seven towns and the others.
void registerScreensForTests();

// The fixture of these tests: the screens registered, and a game begun in Location.
class CoreScreensTest : public HeadlessTest {
  protected:
    void SetUp() override;
    // A game as the title screen leaves it: a Knight or Wizard with the music and status
    // screens loaded and hidden.
    void beginGame(const std::string& charType = "Knight");
    // The town screen in front, as its town button leaves it (without the button).
    void enterTown(const std::string& town);
};

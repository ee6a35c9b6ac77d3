#pragma once
// The map tests' fixture: the seven towns registered, stand-ins for the battle screen and
// the status sheet, and solid test pictures so the view's pixels can be read back.
#include "support/headless.h"

#include "map/ending_village.h"
#include "map/register_screens.h"
#include "map/town_screen.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

// Registered as "Battle": only its set-up timer, which records that it was switched on.
class BattleStandIn : public platform::Form {
  public:
    BattleStandIn() : Form("Battle") {
        tmrbattle.onTimer = [this] {
            ++setUps;
            tmrbattle.setEnabled(false);
        };
    }
    platform::Timer tmrbattle{this, "tmrbattle", 1};
    int setUps = 0;
};

// The ending screen as far as its village goes.
class EndingStandIn : public platform::Form {
  public:
    EndingStandIn() : Form("Ending") {}
    EndingVillage village{this};

  protected:
    void design() override {
        setCaption("The End");
        setClientSize(640, 400);
        village.design();
    }
    void Form_Paint() override { village.Draw_Position(); }
};

class StatusStandIn : public platform::Form {
  public:
    StatusStandIn() : Form("Status") {}
};

// A solid colour of its own for each picture name.
std::uint32_t colourOf(const std::string& pictureName);

class MapTest : public HeadlessTest {
  protected:
    void SetUp() override;

    // Enters the town as its town button does: Location, then the screen's load.
    TownScreen& enter(const std::string& town);
    // Continues a saved game in the town: the map, place and stage are already in G.
    TownScreen& continueIn(const std::string& town);
    TownScreen& town(const std::string& name) { return platform::screenAs<TownScreen>(name); }
    BattleStandIn& battle() { return platform::screenAs<BattleStandIn>("Battle"); }

    // Gives every source picture of the screen a solid colour (sprites: see below) and redraws.
    void usePlainPictures(TownScreen& t);
    // The colour at the middle of view cell (viewX, viewY), -3..3.
    std::uint32_t cellColour(const platform::Form& f, int viewX, int viewY) const;

    // A map with no monsters at all: every lower-case letter made ground.
    static void clearMonsters();
    static int countLetters(const std::string& letters, int firstRow = 0, int lastRow = 50);

    // The sprites are opaque on their right half only, so what lies under them shows on the left.
    static constexpr int kSpriteLeftX = 96 + 6;
    static constexpr int kSpriteRightX = 96 + 26;
};

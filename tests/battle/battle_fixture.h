#pragma once
// A battle screen with stand-ins for the screens it reaches by name.
#include "support/headless.h"

#include "battle/battle_screen.h"

#include <string>
#include <vector>

// A screen the battle opens or shows; it counts its loads.
struct StandIn : platform::Form {
    explicit StandIn(const std::string& n) : Form(n) {}
    int loads = 0;
    platform::Button cmdrbattle{this, "cmdrbattle"};

  protected:
    void design() override { cmdrbattle.setVisible(false); }
    void Form_Load() override {
        ++loads;
        if (name() == "Townselection") {
            G.Location = "Townselection";
            G.QuestItem = "";
        }
    }
};

class BattleTest : public HeadlessTest {
  protected:
    void SetUp() override;

    Battle& battle() { return *battle_; }
    StandIn& standIn(const std::string& name) { return platform::screenAs<StandIn>(name); }

    // A new character of the class at the level, with full life and magic.
    void makeCharacter(const std::string& type, int level);
    // A forced fight against `enemy`: the screen loads and the set-up runs on `draws`.
    void startForcedFight(const std::string& enemy, const std::vector<double>& draws);
    // The screen opened for free battles; no fight starts.
    void openFreeBattles();
    // The draws of the next handler or tick; all of them must be used.
    void script(const std::vector<double>& draws) { platform::scriptRandom(draws); }
    void expectDrawsUsed() { EXPECT_EQ(platform::scriptedRandomLeft(), 0u) << "draws left over"; }
    // Clicks a control and lets the deferred steps (1 ms timers) run.
    void clickAndRun(platform::Clickable& c);
    // Lets the 1 ms timers run.
    void settle() { platform::advance(1); }
    std::vector<std::string> commandsOfBattleMusic() { return sound().commandsOf("Battle.bmidiplayer"); }
    std::vector<std::string> wavs();

  private:
    Battle* battle_ = nullptr;
};

// A draw that gives k from R(n).
inline double pick(int k, int n) {
    return (k + 0.5) / n;
}

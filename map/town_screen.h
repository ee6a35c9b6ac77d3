#pragma once
// A town map screen. The seven towns are this one screen built from their own data: the map,
// the view, the keys, the encounter check, the moving figures and the escorts.
#include "map_view.h"
#include "town_data.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TownScreen;

// What the town quests add to a town screen: the townsfolk's answers to a talk, the end of
// a weight training and the key releases counted during one. Each may be left empty. What a
// won fight means for a quest is After_Battle's table (quests/after_battle.cpp).
struct TownQuestHooks {
    // Answers the talk: appends lines with say(), edits the map and redraws, starts fights.
    // False when the talk has left the town (its exit vortex): the log is then left alone.
    std::function<bool(TownScreen&)> talk = {};
    std::function<void(TownScreen&)> weightTick = {};                    // tmrweight's tick
    std::function<void(TownScreen&, int keyCode, int shift)> keyUp = {}; // Form_KeyUp
};
// Sets the town's hooks in place of any before. False, and nothing kept, when no town has
// that screen name.
bool setTownQuestHooks(const std::string& town, TownQuestHooks hooks);
// The town's hooks; nullptr when none were set.
const TownQuestHooks* townQuestHooks(const std::string& town);

class TownScreen : public platform::Form {
  public:
    explicit TownScreen(const TownData& data);

    const TownData& data() const { return data_; }

    // Controls. Those a town does not carry are nullptr.
    platform::TextBox TxtText{this, "TxtText"};
    platform::Label Label2{this, "Label2"};
    std::unique_ptr<platform::Label> Label1;
    std::unique_ptr<platform::Label> lblfind;
    std::unique_ptr<platform::Timer> tmrmover;
    std::unique_ptr<platform::Timer> tmrweight;
    std::vector<std::unique_ptr<platform::PictureBox>> items; // item pictures, hidden at start
    MapView view;

    // The screen's own variables.
    std::int16_t Mtextclear = 0; // talks since the log was last cleared
    bool ATraining = false;      // a weight training runs
    std::int16_t Pushes = 0;     // pushes of the running training
    // The moving figure or the escort: its cell and the letter it covers.
    std::int16_t I_X = 0;
    std::int16_t I_Y = 0;
    std::string I_Previous;
    std::int16_t Rotate = 0;     // the thrown guard's frame
    std::int16_t STalismans = 0; // talismans given back at the gates

    void Init_Game();
    void Draw_Position() { view.Draw_Position(); }
    void Talk_To_Others();
    void tmrmover_Timer();
    // Sets the wind token loose from its start; its first tick puts it on the map.
    void startWindToken();
    void tmrweight_Timer();

    // Appends one line of the log with its two line breaks.
    void say(const std::string& line);
    // An item picture or label of this town by name; nullptr when the town has none.
    platform::Control* item(const std::string& name) const;
    // Shows the item pictures the town's table lists for the stage in QuestItem, and hides
    // the others.
    void showItemsOfStage();

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Paint() override;
    void Form_KeyPress(char ch) override;
    void Form_KeyUp(int keyCode, int shift) override;

  private:
    enum class Step { Up, Down, Left, Right };
    void takeStep(Step step);
    bool passable(char letter, Step step) const;
    char escortLetter() const;
    bool followerPlaced(char letter) const;
    void findFollower();
    bool followerStandsAt(int row, int column);
    void escortStep();
    void forgePath();
    void openStatus();
    void restartWindToken();
    std::int16_t openedGates() const;
    void moveFigure(char letter, int rowStep, int columnStep, bool tokenCells);
    void windTokenTick();
    void gateGuardTick();
    void thrownGuardTick();

    const TownData& data_;
};

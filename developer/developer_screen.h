#pragma once
// The developer screen: a hidden editor of the game state beside whatever screen is in
// front. Its labels show the values (one view of them at a time), a click on a label edits
// them, and its menus switch the cheats and change the map in play. It redraws no other
// screen: a town shows a map edit at its next redraw.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

class Developer : public platform::Form {
  public:
    Developer();

    platform::Label Label1{this, "Label1"};
    // "Stat Vars 1"
    platform::Label lblname{this, "lblname"};
    platform::Label lbllevel{this, "lbllevel"};
    platform::Label lblexperience{this, "lblexperience"};
    platform::Label lblchar{this, "lblchar"};
    platform::Label lblmoney{this, "lblmoney"};
    platform::Label lblhp{this, "lblhp"};
    platform::Label lblmp{this, "lblmp"};
    platform::Label lbltime{this, "lbltime"};
    platform::Label lblpotions{this, "lblpotions"};
    platform::Label lblwa{this, "lblwa"};
    // "Stat Vars 2"
    platform::Label lblekill{this, "lblekill"};
    platform::Label lblsps{this, "lblsps"};
    platform::Label lblbank{this, "lblbank"};
    platform::Label lbltal{this, "lbltal"};
    // "Map Vars"
    platform::Label lblccoordinates{this, "lblccoordinates"};
    platform::Label lblqitem{this, "lblqitem"};
    platform::TextBox txtpqitem{this, "txtpqitem"};
    platform::Label lblmap{this, "lblmap"};

    platform::MenuItem mnucheats{this, "mnucheats"};
    platform::MenuItem mnugod{this, "mnugod", &mnucheats};
    platform::MenuItem mnuinvisible{this, "mnuinvisible", &mnucheats};
    platform::MenuItem mnuegain{this, "mnuegain", &mnucheats};
    platform::MenuItem mnuscode{this, "mnuscode", &mnucheats};
    platform::MenuItem mnumapcheats{this, "mnumapcheats"};
    platform::MenuItem mnuwtw{this, "mnuwtw", &mnumapcheats};
    platform::MenuItem mnuvortex{this, "mnuvortex", &mnumapcheats};
    platform::MenuItem mnuforge{this, "mnuforge", &mnumapcheats};
    platform::MenuItem mnukenemies{this, "mnukenemies", &mnumapcheats};
    platform::MenuItem mnuaenemies{this, "mnuaenemies", &mnumapcheats};
    platform::MenuItem mnuvwatcher{this, "mnuvwatcher"};
    platform::MenuItem mnusvar1{this, "mnusvar1", &mnuvwatcher};
    platform::MenuItem mnusvars2{this, "mnusvars2", &mnuvwatcher};
    platform::MenuItem mnumvars{this, "mnumvars", &mnuvwatcher};
    platform::MenuItem mnurefresh{this, "mnurefresh", &mnuvwatcher};
    platform::MenuItem mnuunder{this, "mnuunder"};
    platform::MenuItem mnuunderworld{this, "mnuunderworld", &mnuunder};

    // The talisman switch: False at every load, whatever the talismans are.
    bool TalOn = false;

    // The variable watcher (developer_screen.cpp)
    void mnusvar1_Click();
    void mnusvars2_Click();
    void mnumvars_Click();
    void mnurefresh_Click();

    // The field editors (field_editors.cpp)
    void lblname_Click();
    void lbllevel_Click();
    void lblexperience_Click();
    void lblchar_Click();
    void lblmoney_Click();
    void lblhp_Click();
    void lblmp_Click();
    void lbltime_Click();
    void lblpotions_Click();
    void lblwa_Click();
    void lblekill_Click();
    void lblsps_Click();
    void lblbank_Click();
    void lbltal_Click();
    void lblccoordinates_Click();
    void lblqitem_Click();

    // The map tools (map_tools.cpp)
    void lblmap_Click();
    void mnuvortex_Click();
    void mnukenemies_Click();
    void mnuaenemies_Click();

    // The cheats (cheats.cpp)
    void mnugod_Click();
    void mnuinvisible_Click();
    void mnuwtw_Click();
    void mnuforge_Click();
    void mnuegain_Click();
    void mnuscode_Click();
    void mnuunderworld_Click();

  protected:
    void design() override;
    void Form_Load() override;
    // Closing the window closes only this screen; the game goes on.
    void Form_CloseBox() override;

  private:
    // Shows the group of the clicked view, or hides it again (one view at a time).
    void switchView(platform::MenuItem& item);
    // The labels that show a value, as at load.
    void captionValues();
    // Opens the label's editors, one box after the other; true when a field was stored.
    bool editFields(const std::string& label);
    // Sets the cheat switches' check marks from the switches.
    void markSwitches();
};

// The text of one of the developer screen's value labels for the game state of the moment
// ("Level:12"); "" for a label it does not know.
std::string DeveloperCaption(const std::string& label);
// A whole number as the screen writes a single-precision value: the shortest decimal form
// of the number rounded to single precision ("3", "16777216", "-2").
std::string singleText(std::int64_t value);
// The seven map rows around the character, as "Refresh" shows them.
std::string mapWindowText();
// "Possible Quest Items:" and the town's list of its quest stages, one entry a line; "" for a
// name that is no town.
std::string possibleQuestItems(const std::string& town);

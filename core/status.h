#pragma once
// The status sheet: the character's values, the talismans held and the time played. Its
// one-second timer is the play clock, running while the sheet is loaded, seen or not.
#include "platform/controls.h"
#include "platform/form.h"

#include <string>

class Status : public platform::Form {
  public:
    Status();

    platform::Label lblchar{this, "lblchar"};
    platform::Label lblname{this, "lblname"};
    platform::Label lblwa{this, "lblwa"};
    platform::Label lblmp{this, "lblmp"};
    platform::Label lblhp{this, "lblhp"};
    platform::Label lblpotions{this, "lblpotions"};
    platform::Label lblmoney{this, "lblmoney"};
    platform::Label lblexperience{this, "lblexperience"};
    platform::Label lbllevel{this, "lbllevel"};
    platform::Label lblekill{this, "lblekill"};
    platform::Label lblsps{this, "lblsps"};
    platform::Label lblbank{this, "lblbank"};
    platform::Label lbltal{this, "lbltal"};
    platform::Button cmdquit{this, "cmdquit"};
    platform::Label lbltime{this, "lbltime"};
    platform::Button cmdreturn{this, "cmdreturn"};
    platform::Button cmdrbattle{this, "cmdrbattle"};
    platform::PictureBox imgpendant{this, "imgpendant"};
    platform::PictureBox imgsheath{this, "imgsheath"};
    platform::PictureBox imgcs{this, "imgcs"};
    platform::PictureBox imggloves{this, "imggloves"};
    platform::PictureBox imgring{this, "imgring"};
    platform::PictureBox imgstone{this, "imgstone"};
    platform::PictureBox imgxs{this, "imgxs"};
    platform::Timer tmrupdate{this, "tmrupdate"};

    void tmrupdate_Timer();
    void cmdreturn_Click();
    void cmdrbattle_Click();
    void cmdquit_Click();
    // "Return to Game" gives way to "Return to Battle" while that one is shown, and leads
    // only where Location_Reachable allows.
    void Update_Return_Buttons();
    // Fills the labels from lbllevel to lblbank.
    void Fill_Labels();

  protected:
    void design() override;
    void Form_Load() override;
    // Uncovered: the values as they are now, not as the last second left them.
    void Form_Paint() override { Fill_Labels(); }
};

// The text the status sheet shows in the label of that name (the developer screen shows the
// same texts); "" for a name it does not know. The experience still to gain is left out
// when it lies beyond the 32-bit range.
std::string StatusLabel(const std::string& label);

#pragma once
// The title screen: a new game (class, sword word, name), continue, the jukebox, quit,
// and the access code on the "Quit" button.
#include "platform/controls.h"
#include "platform/form.h"

// Who made the game, as the title screen's hidden label and the credits say it.
inline constexpr const char* kCreatorLine = "The whole program was coded by Torvik Quenn.";

class Introduction : public platform::Form {
  public:
    Introduction();

    platform::Label lblexplain{this, "lblexplain"};
    platform::Button cmdstart{this, "cmdstart"};
    platform::Button cmdquit{this, "cmdquit"};
    platform::Label Label1{this, "Label1"};
    platform::Button Command1{this, "Command1"};
    platform::Button Command2{this, "Command2"};
    platform::Label Label2{this, "Label2"};
    platform::Button Command3{this, "Command3"};
    platform::Label Label3{this, "Label3"};
    platform::Button cmdmusic{this, "cmdmusic"};

    // The letters typed so far toward the access code.
    std::string Dactivate;

    void Command1_Click();
    void Command2_Click();
    void cmdstart_Click();
    void Command3_Click();
    void cmdmusic_Click();
    void cmdquit_Click();
    void cmdquit_KeyDown(int keyCode, int shift);
    void Label3_Click();

  protected:
    void design() override;
    void Form_Load() override;
    void Form_CloseBox() override;
};

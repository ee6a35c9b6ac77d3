#pragma once
// The save screen, opened from the inn: save the game, go back to it, or quit.
#include "platform/controls.h"
#include "platform/form.h"

class Quit : public platform::Form {
  public:
    Quit();

    platform::Button cmdsave{this, "cmdsave"};
    platform::Button cmdexit{this, "cmdexit"};
    platform::Button cmdgoback{this, "cmdgoback"};
    platform::PictureBox imgload{this, "imgload"};
    platform::PictureBox imgwizard{this, "imgwizard"};
    platform::PictureBox imgknight{this, "imgknight"};

    void cmdsave_Click();
    void cmdgoback_Click();
    void cmdexit_Click();

  protected:
    void design() override;
    void Form_Load() override;
};

#pragma once
// The ending: the village where the whole cast gathers around the character, the end of
// the story, the parade of every enemy of the game, and the credits.
#include "map/ending_village.h"

#include "platform/audio.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

class Ending : public platform::Form {
  public:
    Ending();

    platform::TextBox TxtText{this, "TxtText"};
    platform::Button cmdquit{this, "cmdquit"};
    platform::MidiDevice midiplayer{this, "midiplayer"};
    platform::Timer tmrtext{this, "tmrtext", 10000};
    platform::Timer tmrppause{this, "tmrppause", 10000};
    platform::Timer tmrcast{this, "tmrcast", 250};
    platform::Timer tmrcpause{this, "tmrcpause", 1000};
    platform::Timer tmrreveal{this, "tmrreveal", 60000};
    EndingVillage village{this};

    // The parade
    std::int16_t ENumber = 97; // the map letter of the member walking; 122 ("z") once all have walked
    std::int16_t I_X = 0;      // the column the member stands in after its next step
    std::int16_t I_Y = 0;      // the parade row
    std::int16_t Spaced = 0;   // steps made in this half of the member's walk
    bool Middle = false;       // the member has made its stop in the middle

    void Init_Game();
    void Draw_Position() { village.Draw_Position(); }
    void tmrtext_Timer();
    void tmrppause_Timer();
    void tmrcast_Timer();
    void tmrcpause_Timer();
    void tmrreveal_Timer();
    void midiplayer_Completed(int notifyCode);
    void cmdquit_Click();

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Paint() override;
    void Form_CloseBox() override;
};

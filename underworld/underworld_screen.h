#pragma once
// The Underworld: where the spirit of a character who lost a fight goes. A short walk told
// in one narration label: the gates, the square with the Death Fairy shop, the prophet, the
// temple of the gods and the guard; then the Hall of the Gods with its test, the final room
// with its table of objects, and the way back to the living.
#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <cstdint>
#include <string>

class Underworld : public platform::Form {
  public:
    Underworld();

    platform::Label lblmain{this, "lblmain"};
    platform::PictureBox imgload{this, "imgload"};
    platform::Button cmdbegin{this, "cmdbegin"};
    platform::Button Command1{this, "Command1"};
    platform::Button Command2{this, "Command2"};
    platform::Button Command3{this, "Command3"};
    platform::Button Command4{this, "Command4"};
    platform::Button cmdriddle{this, "cmdriddle"};
    platform::Button cmdgods{this, "cmdgods"};
    platform::Button cmdgotown{this, "cmdgotown"};
    platform::Button cmdgo{this, "cmdgo"};
    platform::Button cmdtest{this, "cmdtest"};
    platform::Button cmdgo3{this, "cmdgo3"};
    platform::ListBox lstmain{this, "lstmain"};
    platform::Button cmdleave{this, "cmdleave"};
    // The stores of the ten gods' symbols, in the order of the temple, and the empty picture.
    platform::PictureBox imga{this, "imga"};
    platform::PictureBox imgb{this, "imgb"};
    platform::PictureBox imgd{this, "imgd"};
    platform::PictureBox imgf{this, "imgf"};
    platform::PictureBox imgh{this, "imgh"};
    platform::PictureBox imgo{this, "imgo"};
    platform::PictureBox imgp{this, "imgp"};
    platform::PictureBox imgq{this, "imgq"};
    platform::PictureBox imgt{this, "imgt"};
    platform::PictureBox imgz{this, "imgz"};
    platform::PictureBox imgnone{this, "imgnone"};

    // The visit. These outlive an unload; each load resets only what its set-up names.
    std::int16_t Time = 0;     // position in the ring of recent riddles, 0 to 39
    std::int16_t Gods = 0;     // the temple's "Speak" counter; in the test, the god drawn
    std::int16_t Rriddle = 0;  // right riddle answers toward the next Death Fairy
    std::string Prophet = "P"; // "P" until the prophet has spoken, then her hint's number
    bool Fpass = false;        // the temple was visited: the guard lets the player pass
    // The recent riddles: slot 1 is Riddler[0] ... slot 20 is Riddler[19]. A slot never
    // written holds 0; 101 marks the slot the next riddle fills.
    std::array<std::int16_t, 20> Riddler{};

    void cmdbegin_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void cmdgods_Click();
    void cmdgotown_Click();
    void cmdgo_Click();
    void cmdgo3_Click();
    void cmdleave_Click();
    // The Death Fairy shop's riddles
    void cmdriddle_Click();
    // The test of the gods and the final room
    void cmdtest_Click();
    void lstmain_Click();

    // God g's symbol into the picture; the picture emptied.
    void showSymbol(int g);
    void clearSymbol();

  protected:
    void design() override;
    void Form_Load() override;

  private:
    void showBuildings(bool shown);
    void enterBuilding();
    platform::PictureBox& symbolStore(int g);
};

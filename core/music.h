#pragma once
// The music screen: the background-music device of a game, and the jukebox.
//
// During a game it is loaded but never shown; each town plays random pieces of its own
// (Play_Town_Music), one after another. Without a game it is the jukebox.
#include "platform/audio.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <string>

class Music : public platform::Form {
  public:
    Music();

    // The file of the current piece in the sounds folder; "" when none was chosen.
    std::string Midi;
    // Replay the piece endlessly when it ends ("Infinite Looping").
    bool Looping = false;
    // "Stop" was pressed and no completion notice has come since.
    bool TStop = false;

    platform::MidiDevice midiplayer{this, "midiplayer"};
    platform::Timer tmrplay{this, "tmrplay"};

    // The 24 track buttons, in tab order (piece 1 to 24).
    platform::Button Command1{this, "Command1"};
    platform::Button Command2{this, "Command2"};
    platform::Button Command3{this, "Command3"};
    platform::Button Command8{this, "Command8"};
    platform::Button Command7{this, "Command7"};
    platform::Button Command6{this, "Command6"};
    platform::Button Command9{this, "Command9"};
    platform::Button Command10{this, "Command10"};
    platform::Button Command11{this, "Command11"};
    platform::Button Command13{this, "Command13"};
    platform::Button Command12{this, "Command12"};
    platform::Button Command14{this, "Command14"};
    platform::Button Command16{this, "Command16"};
    platform::Button Command17{this, "Command17"};
    platform::Button Command15{this, "Command15"};
    platform::Button Command19{this, "Command19"};
    platform::Button Command20{this, "Command20"};
    platform::Button Command18{this, "Command18"};
    platform::Button Command22{this, "Command22"};
    platform::Button Command21{this, "Command21"};
    platform::Button Command23{this, "Command23"};
    platform::Button Command25{this, "Command25"};
    platform::Button Command24{this, "Command24"};
    platform::Button Command4{this, "Command4"};

    platform::Button cmdstop{this, "cmdstop"};
    platform::Button cmdexit{this, "cmdexit"};
    platform::Button cmdresume{this, "cmdresume"};
    platform::OptionButton optoff{this, "optoff"};
    platform::OptionButton opton{this, "opton"};
    platform::Label Label2{this, "Label2"};
    platform::Label Label1{this, "Label1"};

    // A track button: piece 1 to 24 of the jukebox.
    void Command_Click(int piece);
    void cmdstop_Click();
    void cmdresume_Click();
    void opton_Click();
    void optoff_Click();
    void cmdexit_Click();
    void tmrplay_Timer();
    void midiplayer_Completed(int code);

    // The track button that plays piece 1 to 24.
    platform::Button& trackButton(int piece);

  protected:
    void design() override;
    void Form_Load() override;
    void Form_CloseBox() override;
};

// Stops the background music of a town: its device closes, and a piece about to start
// does not.
void stopTownMusic();

// The file name of town piece n: "vrh" & n & ".mid".
std::string townPieceFile(int piece);

// The pieces of a town: the first piece and how many there are; count 0 for any
// Location without music.
struct TownPieces {
    int first = 0;
    int count = 0;
};
TownPieces TownMusic(const std::string& location);

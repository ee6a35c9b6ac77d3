#pragma once
// The music screen: the background-music device and the jukebox.
#include "platform/audio.h"
#include "platform/form.h"

class Music : public platform::Form {
public:
    Music();
    // The file of the current piece; "" when none was chosen.
    std::string Midi;
    platform::MidiDevice midiplayer{this, "midiplayer"};

protected:
    void design() override;
};

#pragma once
#include "platform/audio.h"

#include <map>
#include <string>

struct _Mix_Music;
struct Mix_Chunk;

namespace platform::qt {

// Music and sound effects through SDL2_mixer; MIDI is played by FluidSynth with the
// General MIDI soundfont. Without an audio device or a soundfont the game runs silent.
class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    bool open(MidiDevice& device, const std::string& name) override;
    void play(MidiDevice& device) override;
    void rewind(MidiDevice& device) override;
    void stop(MidiDevice& device) override;
    void close(MidiDevice& device) override;
    void playWav(const std::string& name) override;

private:
    bool start();
    void halt();
    bool tried_ = false;
    bool ready_ = false;
    std::map<MidiDevice*, _Mix_Music*> loaded_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

} // namespace platform::qt

#pragma once
#include "platform/audio.h"

#include <map>
#include <set>
#include <string>
#include <thread>

struct _Mix_Music;
struct Mix_Chunk;

namespace platform::qt {

// Music and sound effects through SDL2_mixer. A piece asked for as "name.mid" plays from its
// render "name.ogg" beside it when there is one; only without a render is the MIDI file
// played, by FluidSynth with the General MIDI sound font, which is not started before.
// Without an audio device the game runs silent. A file that cannot be played, or that is
// no regular file at all (a pipe would keep the game waiting), is reported once as damaged
// and never opened again.
class SdlAudio : public AudioBackend {
  public:
    SdlAudio();
    ~SdlAudio() override;
    bool open(MidiDevice& device, const std::string& name) override;
    // Opens the sound device on a thread of its own; the first sound waits for it.
    void prepare() override;
    void play(MidiDevice& device) override;
    void rewind(MidiDevice& device) override;
    void stop(MidiDevice& device) override;
    void close(MidiDevice& device) override;
    void playWav(const std::string& name) override;

    // The file the device has open ("" when none), and whether the MIDI synthesiser has been
    // started in this run.
    std::string openFile(const MidiDevice& device) const;
    bool synthesiserStarted() const { return midiStarted_; }

  private:
    bool start();
    void openDevice();
    void startMidi();
    void halt();
    struct Loaded {
        _Mix_Music* music = nullptr;
        std::string path;
    };
    Loaded loadRender(const std::string& name);
    Loaded loadMidi(const std::string& name);
    void reportDamaged(const std::string& what, const std::string& name, const std::string& path);
    bool tried_ = false;
    bool ready_ = false;
    std::thread opener_;
    std::string openProblem_; // why the device did not open, said by the thread that waits
    bool midiStarted_ = false;
    std::map<MidiDevice*, Loaded> loaded_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> damaged_; // paths
};

} // namespace platform::qt

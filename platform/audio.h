#pragma once
// Music and sound effects, modelled on what the screens expect: a MIDI sequencer device
// driven by commands, and a player that plays a WAV file when its file name is set.
#include "controls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The MIDI sequencer device. Commands: "Open" (the file named by fileName), "Play",
// "Prev" (back to the start), "Stop", "Close". Only the natural end of a played piece
// gives a completion notice (code 1), delivered later as its own event; "Close" never does.
class MidiDevice : public Control {
  public:
    MidiDevice(Form* owner, std::string name);
    bool notify = false;
    bool wait = false;
    bool shareable = false;
    std::string deviceType;
    std::string fileName;
    void command(const std::string& cmd);
    // Gets the sound device ready in the background, so that the first piece starts
    // without a wait; nothing is heard and no command changes.
    void prepare();
    bool isOpen() const { return open_; }
    std::function<void(int code)> onDone;
    void reset() override;

    // Called by the audio back end when the piece has played to its end.
    void deliverDone(int code);
    ~MidiDevice() override;

  private:
    bool open_ = false;
};

// The WAV player: setting its file name plays the sound once.
class MediaPlayer : public Control {
  public:
    MediaPlayer(Form* owner, std::string name);
    const std::string& fileName() const { return file_; }
    void setFileName(const std::string& f);
    void reset() override;

  private:
    std::string file_;
};

// What actually makes the sound. The real one plays through SDL2_mixer; tests use
// RecordingAudio, which remembers every command.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Opens `name` from the sounds folder for the device; false when it cannot be opened.
    virtual bool open(MidiDevice& device, const std::string& name) = 0;
    // Starts what the first sound needs, without waiting for it; a back end may do nothing.
    virtual void prepare() {}
    virtual void play(MidiDevice& device) = 0;
    virtual void rewind(MidiDevice& device) = 0;
    virtual void stop(MidiDevice& device) = 0;
    virtual void close(MidiDevice& device) = 0;
    virtual void playWav(const std::string& name) = 0;
};

struct AudioEvent {
    std::string device;  // "screen.control", or "wav"
    std::string command; // Open, Play, Prev, Stop, Close, Wav
    std::string file;
};

class RecordingAudio : public AudioBackend {
  public:
    bool open(MidiDevice& device, const std::string& name) override;
    void play(MidiDevice& device) override;
    void rewind(MidiDevice& device) override;
    void stop(MidiDevice& device) override;
    void close(MidiDevice& device) override;
    void playWav(const std::string& name) override;

    std::vector<AudioEvent> events;
    // Names that "Open" refuses, as a missing file would be.
    std::vector<std::string> missing;
    // The device whose piece is playing now (nullptr when none).
    MidiDevice* playing = nullptr;
    std::string playingFile;
    // Makes the playing piece reach its natural end: posts the completion notice.
    bool finishPiece();
    void clear() { events.clear(); }
    std::vector<std::string> commandsOf(const std::string& device) const;
};

// The one audio back end of the run.
AudioBackend& audio();
void setAudioBackend(std::unique_ptr<AudioBackend> backend);
// Says once on standard error why the game is silent.
void reportSilence(const std::string& why);

} // namespace platform

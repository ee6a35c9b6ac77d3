/*
 * Routes every MIDI device command and WAV request to one process-wide audio back end, and
 * supplies RecordingAudio, a back end that only logs. A MidiDevice keeps its own open flag, which
 * the back end's open result sets, and forwards Play, Prev and Stop only while that flag is set.
 * RecordingAudio logs each call as an event keyed by "screen.control" and remembers which device
 * is playing, so finishPiece can post that device's completion notice as a later event.
 */
#include "audio.h"

#include "app.h"
#include "form.h"
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace platform {

namespace {
// Never destroyed, as the screens are not (screens.cpp): the real sound closes at the end of its run.
std::unique_ptr<AudioBackend>& current() {
    // Starts with a RecordingAudio, so audio() has a back end before setAudioBackend is ever
    // called; the heap object is deliberately never freed.
    static auto& b = *new std::unique_ptr<AudioBackend>(std::make_unique<RecordingAudio>());
    return b;
}
std::string deviceId(const Control& c) {
    return c.form().name() + "." + c.name();
}
} // namespace

AudioBackend& audio() {
    return *current();
}
void setAudioBackend(std::unique_ptr<AudioBackend> backend) {
    current() = std::move(backend);
}

void reportSilence(const std::string& why) {
    reportOnce(why);
}

MidiDevice::MidiDevice(Form* owner, std::string name) : Control(owner, std::move(name), ControlKind::Midi) {}

MidiDevice::~MidiDevice() {
    if (open_) audio().close(*this);
}

void MidiDevice::command(const std::string& cmd) {
    if (cmd == "Open") {
        // Reopening tells the back end to let go of the old file before the new one is opened for
        // the same device.
        if (open_) audio().close(*this);
        open_ = audio().open(*this, fileName);
    } else if (cmd == "Play") {
        if (open_) audio().play(*this);
    } else if (cmd == "Prev") {
        if (open_) audio().rewind(*this);
    } else if (cmd == "Stop") {
        if (open_) audio().stop(*this);
    } else if (cmd == "Close") {
        // open_ is cleared even when the device was not open; any command not named here falls
        // through and does nothing.
        if (open_) audio().close(*this);
        open_ = false;
    }
}

void MidiDevice::prepare() {
    audio().prepare();
}

void MidiDevice::deliverDone(int code) {
    // A notice posted before the device closed or its screen unloaded is dropped here; it reaches
    // onDone only when notify is set and a handler is bound.
    if (!open_ || !form().loaded()) return;
    if (notify && onDone) onDone(code);
}

void MidiDevice::reset() {
    if (open_) audio().close(*this);
    open_ = false;
    Control::reset();
    notify = wait = shareable = false;
    deviceType.clear();
    fileName.clear();
}

MediaPlayer::MediaPlayer(Form* owner, std::string name)
    : Control(owner, std::move(name), ControlKind::Media) {}

void MediaPlayer::setFileName(const std::string& f) {
    file_ = f;
    // There is no equality check, so setting the same name again plays it again; an empty name is
    // stored but plays nothing.
    if (!f.empty()) audio().playWav(f);
}

void MediaPlayer::reset() {
    Control::reset();
    file_.clear();
}

bool RecordingAudio::open(MidiDevice& device, const std::string& name) {
    events.push_back({deviceId(device), "Open", name});
    // The Open is logged even when it is refused; an empty name, or one listed in missing, fails.
    if (name.empty()) return false;
    return std::find(missing.begin(), missing.end(), name) == missing.end();
}

void RecordingAudio::play(MidiDevice& device) {
    events.push_back({deviceId(device), "Play", device.fileName});
    playing = &device;
    playingFile = device.fileName;
}

void RecordingAudio::rewind(MidiDevice& device) {
    events.push_back({deviceId(device), "Prev", device.fileName});
}

void RecordingAudio::stop(MidiDevice& device) {
    events.push_back({deviceId(device), "Stop", device.fileName});
    if (playing == &device) playing = nullptr;
}

void RecordingAudio::close(MidiDevice& device) {
    events.push_back({deviceId(device), "Close", device.fileName});
    if (playing == &device) playing = nullptr;
}

void RecordingAudio::playWav(const std::string& name) {
    events.push_back({"wav", "Wav", name});
}

bool RecordingAudio::finishPiece() {
    if (!playing) return false;
    MidiDevice* d = playing;
    // Cleared before posting, so a second call without a new Play returns false and posts nothing.
    playing = nullptr;
    post([d] { d->deliverDone(1); });
    return true;
}

std::vector<std::string> RecordingAudio::commandsOf(const std::string& device) const {
    std::vector<std::string> out;
    for (auto& e : events) {
        if (e.device == device) out.push_back(e.command);
    }
    return out;
}

} // namespace platform

#include "sdl_audio.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/midi_check.h"

#include "mixer_api.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace platform::qt {

namespace {

// The piece playing now; the natural-end notice is matched against it on the UI thread.
MidiDevice* g_playing = nullptr;
std::atomic<unsigned> g_playId{0};
std::atomic<bool> g_halting{false};

void musicFinished() {
    // Runs on the audio thread: hand the notice to the user-interface thread.
    if (g_halting.load()) return;
    unsigned id = g_playId.load();
    post([id] {
        if (id != g_playId.load() || !g_playing) return;
        MidiDevice* d = g_playing;
        g_playing = nullptr;
        d->deliverDone(1);
    });
}

// The render of a MIDI piece: "vrh1.mid" plays from "vrh1.ogg"; "" for any other name.
std::string renderName(const std::string& name) {
    const std::size_t dot = name.size() >= 4 ? name.size() - 4 : std::string::npos;
    if (dot == std::string::npos) return "";
    std::string extension = name.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".mid" ? name.substr(0, dot) + ".ogg" : "";
}

// Every piece of the game lasts most of a minute: a render that ends within a second has
// lost its music, and playing it would only end at once, again and again.
constexpr double kShortestPiece = 1.0;

const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf2/default-GM.sf2"};

} // namespace

SdlAudio::SdlAudio() = default;

// The sound device opens when the first sound is wanted, so the title screen comes up at
// once; a game gets it ready in the background (prepare) when it begins.
void SdlAudio::prepare() {
    if (tried_) return;
    tried_ = true;
    opener_ = std::thread([this] {
        openDevice();
        // SDL keeps data for each thread that calls it (its error text); a thread it did not
        // make must let that go itself before it ends.
        if (const MixerApi* m = mixer()) m->TLSCleanup();
    });
}

bool SdlAudio::start() {
    if (opener_.joinable()) {
        opener_.join();
        if (!openProblem_.empty()) reportSilence(openProblem_);
        openProblem_.clear();
    } else if (!tried_) {
        tried_ = true;
        openDevice();
        if (!openProblem_.empty()) reportSilence(openProblem_);
    }
    return ready_;
}

// Runs once, on the user-interface thread or on the opener thread.
void SdlAudio::openDevice() {
    const MixerApi* m = mixer();
    if (!m) {
        openProblem_ = mixerProblem() + ", playing silently";
        return;
    }
    // The game ends as any desktop program does on a termination signal: SDL must not
    // take the signals over for events the game never reads.
    m->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (m->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openProblem_ = std::string("no audio device, playing silently (") + m->GetError() + ")";
        return;
    }
    if (m->OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        openProblem_ = std::string("cannot open audio, playing silently (") + m->GetError() + ")";
        m->QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m->Init(MIX_INIT_OGG);
    m->AllocateChannels(16);
    m->HookMusicFinished(musicFinished);
    ready_ = true;
}

SdlAudio::~SdlAudio() {
    if (opener_.joinable()) opener_.join();
    if (!ready_) return;
    const MixerApi* m = mixer();
    m->HookMusicFinished(nullptr);
    halt();
    for (auto& [d, piece] : loaded_)
        m->FreeMusic(piece.music);
    m->HaltChannel(-1);
    for (auto& [n, c] : chunks_)
        m->FreeChunk(c);
    m->CloseAudio();
    m->Quit();
    m->QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::halt() {
    const MixerApi* m = mixer();
    g_halting = true;
    m->HaltMusic();
    g_halting = false;
    ++g_playId;
    g_playing = nullptr;
}

// FluidSynth and its sound font start with the first MIDI file that is played.
void SdlAudio::startMidi() {
    if (midiStarted_) return;
    midiStarted_ = true;
    const MixerApi* m = mixer();
    std::error_code ec;
    bool haveFont = false;
    for (const char* sf : kSoundFonts) {
        if (std::filesystem::exists(sf, ec)) {
            m->SetSoundFonts(sf);
            haveFont = true;
            break;
        }
    }
    if (!haveFont) reportSilence("no General MIDI soundfont found, music will be silent");
    m->Init(MIX_INIT_MID);
}

void SdlAudio::reportDamaged(const std::string& what, const std::string& name, const std::string& path) {
    damaged_.insert(path);
    reportSilence(what + " " + name + " is damaged");
}

SdlAudio::Loaded SdlAudio::loadRender(const std::string& name) {
    const DataFile file = findDataFile("sounds", name);
    const std::string& path = file.path;
    if (path.empty() || damaged_.count(path)) return {};
    if (!file.regular) {
        reportDamaged("music file", name, path);
        return {};
    }
    const MixerApi* m = mixer();
    Mix_Music* music = m->LoadMUS(path.c_str());
    if (music && m->MusicDuration(music) < kShortestPiece) {
        m->FreeMusic(music);
        music = nullptr;
    }
    if (!music) {
        reportDamaged("music file", name, path);
        return {};
    }
    return {music, path};
}

SdlAudio::Loaded SdlAudio::loadMidi(const std::string& name) {
    const DataFile file = findDataFile("sounds", name);
    const std::string& path = file.path;
    if (path.empty()) {
        reportSilence("music file " + name + " not found");
        return {};
    }
    if (damaged_.count(path)) return {};
    // FluidSynth takes any file it is given and fails only when the piece starts, which
    // then ends at once: a file that is not whole is not handed to it.
    std::optional<std::string> bytes = file.regular ? readWholeFile(path) : std::nullopt;
    if (!bytes || !midiFileIsWhole(*bytes)) {
        reportDamaged("music file", name, path);
        return {};
    }
    startMidi();
    Mix_Music* music = mixer()->LoadMUS(path.c_str());
    if (!music) {
        reportDamaged("music file", name, path);
        return {};
    }
    return {music, path};
}

bool SdlAudio::open(MidiDevice& device, const std::string& name) {
    if (!start()) return false;
    close(device); // a piece the device already holds is let go first
    const std::string render = renderName(name);
    Loaded piece = render.empty() ? Loaded{} : loadRender(render);
    if (!piece.music) piece = loadMidi(name);
    if (!piece.music) return false;
    loaded_[&device] = piece;
    return true;
}

std::string SdlAudio::openFile(const MidiDevice& device) const {
    auto it = loaded_.find(const_cast<MidiDevice*>(&device));
    return it == loaded_.end() ? "" : it->second.path;
}

void SdlAudio::play(MidiDevice& device) {
    const MixerApi* m = mixer();
    auto it = loaded_.find(&device);
    if (it == loaded_.end()) return;
    if (g_playing == &device && m->PlayingMusic()) return;
    if (m->PlayingMusic()) halt();
    ++g_playId;
    g_playing = &device;
    if (m->PlayMusic(it->second.music, 0) != 0) {
        g_playing = nullptr;
        reportSilence(std::string("cannot play music (") + m->GetError() + ")");
    }
}

void SdlAudio::rewind(MidiDevice& device) {
    const MixerApi* m = mixer();
    if (g_playing == &device && m->PlayingMusic()) m->RewindMusic();
}

void SdlAudio::stop(MidiDevice& device) {
    if (g_playing == &device) halt();
}

void SdlAudio::close(MidiDevice& device) {
    if (g_playing == &device) halt();
    auto it = loaded_.find(&device);
    if (it != loaded_.end()) {
        mixer()->FreeMusic(it->second.music);
        loaded_.erase(it);
    }
}

void SdlAudio::playWav(const std::string& name) {
    if (!start()) return;
    const MixerApi* m = mixer();
    auto it = chunks_.find(name);
    Mix_Chunk* chunk = nullptr;
    if (it != chunks_.end()) {
        chunk = it->second;
    } else {
        const DataFile file = findDataFile("sounds", name);
        if (file.path.empty()) {
            reportSilence("sound effect " + name + " not found");
        } else {
            if (file.regular) chunk = m->LoadWAV_RW(m->RWFromFile(file.path.c_str(), "rb"), 1);
            if (!chunk) reportDamaged("sound effect", name, file.path);
        }
        chunks_[name] = chunk;
    }
    if (chunk) m->PlayChannelTimed(-1, chunk, 0, -1);
}

} // namespace platform::qt

#include "sdl_audio.h"

#include "platform/app.h"
#include "platform/files.h"

#include "mixer_api.h"

#include <atomic>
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

const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf2/default-GM.sf2"};

} // namespace

SdlAudio::SdlAudio() = default;

// The sound device opens when the first sound is wanted, so the title screen comes up at once.
bool SdlAudio::start() {
    if (tried_) return ready_;
    tried_ = true;
    const MixerApi* m = mixer();
    if (!m) {
        reportSilence("SDL2_mixer is not installed, playing silently");
        return false;
    }
    // The game ends as any desktop program does on a termination signal: SDL must not
    // take the signals over for events the game never reads.
    m->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (m->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportSilence(std::string("no audio device, playing silently (") + m->GetError() + ")");
        return false;
    }
    if (m->OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        reportSilence(std::string("cannot open audio, playing silently (") + m->GetError() + ")");
        m->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m->Init(MIX_INIT_MID);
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
    m->AllocateChannels(16);
    m->HookMusicFinished(musicFinished);
    ready_ = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (!ready_) return;
    const MixerApi* m = mixer();
    m->HookMusicFinished(nullptr);
    halt();
    for (auto& [d, music] : loaded_) m->FreeMusic(music);
    m->HaltChannel(-1);
    for (auto& [n, c] : chunks_) m->FreeChunk(c);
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

bool SdlAudio::open(MidiDevice& device, const std::string& name) {
    if (!start()) return false;
    const MixerApi* m = mixer();
    std::string path = findDataFile("sounds", name);
    if (path.empty()) {
        reportSilence("music file " + name + " not found");
        return false;
    }
    Mix_Music* music = m->LoadMUS(path.c_str());
    if (!music) {
        reportSilence("cannot play " + name + " (" + m->GetError() + ")");
        return false;
    }
    loaded_[&device] = music;
    return true;
}

void SdlAudio::play(MidiDevice& device) {
    const MixerApi* m = mixer();
    auto it = loaded_.find(&device);
    if (it == loaded_.end()) return;
    if (g_playing == &device && m->PlayingMusic()) return;
    if (m->PlayingMusic()) halt();
    ++g_playId;
    g_playing = &device;
    if (m->PlayMusic(it->second, 0) != 0) {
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
        mixer()->FreeMusic(it->second);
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
        std::string path = findDataFile("sounds", name);
        chunk = path.empty() ? nullptr : m->LoadWAV_RW(m->RWFromFile(path.c_str(), "rb"), 1);
        if (!chunk) reportSilence("sound effect " + name + " not found");
        chunks_[name] = chunk;
    }
    if (chunk) m->PlayChannelTimed(-1, chunk, 0, -1);
}

} // namespace platform::qt

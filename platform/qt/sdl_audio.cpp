#include "sdl_audio.h"

#include "platform/app.h"
#include "platform/files.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportSilence(std::string("no audio device, playing silently (") + SDL_GetError() + ")");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        reportSilence(std::string("cannot open audio, playing silently (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_MID);
    std::error_code ec;
    bool haveFont = false;
    for (const char* sf : kSoundFonts) {
        if (std::filesystem::exists(sf, ec)) {
            Mix_SetSoundFonts(sf);
            haveFont = true;
            break;
        }
    }
    if (!haveFont) reportSilence("no General MIDI soundfont found, music will be silent");
    Mix_AllocateChannels(16);
    Mix_HookMusicFinished(musicFinished);
    ready_ = true;
}

SdlAudio::~SdlAudio() {
    if (!ready_) return;
    Mix_HookMusicFinished(nullptr);
    halt();
    for (auto& [d, m] : loaded_) Mix_FreeMusic(m);
    Mix_HaltChannel(-1);
    for (auto& [n, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::halt() {
    g_halting = true;
    Mix_HaltMusic();
    g_halting = false;
    ++g_playId;
    g_playing = nullptr;
}

bool SdlAudio::open(MidiDevice& device, const std::string& name) {
    if (!ready_) return false;
    std::string path = findDataFile("sounds", name);
    if (path.empty()) {
        reportSilence("music file " + name + " not found");
        return false;
    }
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) {
        reportSilence("cannot play " + name + " (" + Mix_GetError() + ")");
        return false;
    }
    loaded_[&device] = m;
    return true;
}

void SdlAudio::play(MidiDevice& device) {
    auto it = loaded_.find(&device);
    if (it == loaded_.end()) return;
    if (g_playing == &device && Mix_PlayingMusic()) return;
    if (Mix_PlayingMusic()) halt();
    ++g_playId;
    g_playing = &device;
    if (Mix_PlayMusic(it->second, 0) != 0) {
        g_playing = nullptr;
        reportSilence(std::string("cannot play music (") + Mix_GetError() + ")");
    }
}

void SdlAudio::rewind(MidiDevice& device) {
    if (g_playing == &device && Mix_PlayingMusic()) Mix_RewindMusic();
}

void SdlAudio::stop(MidiDevice& device) {
    if (g_playing == &device) halt();
}

void SdlAudio::close(MidiDevice& device) {
    if (g_playing == &device) halt();
    auto it = loaded_.find(&device);
    if (it != loaded_.end()) {
        Mix_FreeMusic(it->second);
        loaded_.erase(it);
    }
}

void SdlAudio::playWav(const std::string& name) {
    if (!ready_) return;
    auto it = chunks_.find(name);
    Mix_Chunk* chunk = nullptr;
    if (it != chunks_.end()) {
        chunk = it->second;
    } else {
        std::string path = findDataFile("sounds", name);
        chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
        if (!chunk) reportSilence("sound effect " + name + " not found");
        chunks_[name] = chunk;
    }
    if (chunk) Mix_PlayChannel(-1, chunk, 0);
}

} // namespace platform::qt

#pragma once
// SDL2_mixer, opened when the first sound is wanted. Linking it directly would load its
// whole tree of audio libraries (FluidSynth and the rest) before the title screen appears.
#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>
#include <string>

namespace platform::qt {

struct MixerApi {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_TLSCleanup) TLSCleanup;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_RWFromFile) RWFromFile;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_SetSoundFonts) SetSoundFonts;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_HookMusicFinished) HookMusicFinished;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_MusicDuration) MusicDuration;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_RewindMusic) RewindMusic;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_FreeChunk) FreeChunk;
};

// The loaded library's functions, or nullptr when it cannot be opened or lacks one of them.
const MixerApi* mixer();
// Why mixer() is nullptr: SDL2_mixer is not installed, or it is too old and which function it
// lacks ("" when it loaded).
const std::string& mixerProblem();

// Fills `api` with the functions `find` gives for their names. Returns "" when every one was
// found, else what is missing.
using SymbolFinder = std::function<void*(const char* name)>;
std::string bindMixer(MixerApi& api, const SymbolFinder& find);

} // namespace platform::qt

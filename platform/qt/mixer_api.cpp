#include "mixer_api.h"

#include <dlfcn.h>

namespace platform::qt {

namespace {
template <class F> bool bind(void* lib, F& fn, const char* name) {
    fn = reinterpret_cast<F>(dlsym(lib, name));
    return fn != nullptr;
}

MixerApi* load() {
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    static MixerApi api;
    bool ok = bind(lib, api.SetHint, "SDL_SetHint") && bind(lib, api.InitSubSystem, "SDL_InitSubSystem") &&
              bind(lib, api.QuitSubSystem, "SDL_QuitSubSystem") && bind(lib, api.GetError, "SDL_GetError") &&
              bind(lib, api.RWFromFile, "SDL_RWFromFile") && bind(lib, api.OpenAudio, "Mix_OpenAudio") &&
              bind(lib, api.CloseAudio, "Mix_CloseAudio") && bind(lib, api.Init, "Mix_Init") &&
              bind(lib, api.Quit, "Mix_Quit") && bind(lib, api.SetSoundFonts, "Mix_SetSoundFonts") &&
              bind(lib, api.AllocateChannels, "Mix_AllocateChannels") &&
              bind(lib, api.HookMusicFinished, "Mix_HookMusicFinished") &&
              bind(lib, api.HaltMusic, "Mix_HaltMusic") && bind(lib, api.FreeMusic, "Mix_FreeMusic") &&
              bind(lib, api.LoadMUS, "Mix_LoadMUS") && bind(lib, api.PlayingMusic, "Mix_PlayingMusic") &&
              bind(lib, api.MusicDuration, "Mix_MusicDuration") &&
              bind(lib, api.PlayMusic, "Mix_PlayMusic") && bind(lib, api.RewindMusic, "Mix_RewindMusic") &&
              bind(lib, api.LoadWAV_RW, "Mix_LoadWAV_RW") &&
              bind(lib, api.PlayChannelTimed, "Mix_PlayChannelTimed") &&
              bind(lib, api.HaltChannel, "Mix_HaltChannel") && bind(lib, api.FreeChunk, "Mix_FreeChunk");
    return ok ? &api : nullptr;
}
} // namespace

const MixerApi* mixer() {
    static const MixerApi* api = load();
    return api;
}

} // namespace platform::qt

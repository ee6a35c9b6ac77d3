/*
 * Opens SDL2_mixer at run time with dlopen and binds the functions the sound player uses, by name,
 * into one MixerApi. library() runs load() once through a function-local static, so mixer() and
 * mixerProblem() always report the same result. bindMixer takes the lookup as a parameter, so any
 * symbol finder can drive it, not only dlsym.
 */
#include "mixer_api.h"

#include <dlfcn.h>

#include <vector>

namespace platform::qt {

namespace {
// SDL2_mixer's run-time name; the sound player needs 2.6 or later (Mix_MusicDuration).
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// Records every name whose lookup came back null, so one message lists all the missing functions
// instead of stopping at the first.
class Binder {
  public:
    explicit Binder(const SymbolFinder& find) : find_(find) {}
    // F is deduced from the field being filled, so the cast converts the finder's void* to exactly
    // that field's function-pointer type.
    template <class F> void operator()(F& fn, const char* name) {
        fn = reinterpret_cast<F>(find_(name));
        if (!fn) missing_.push_back(name);
    }
    std::string problem() const {
        // An empty result means every lookup succeeded; callers test only for emptiness.
        if (missing_.empty()) return "";
        std::string names;
        for (const std::string& name : missing_)
            names += (names.empty() ? "" : ", ") + name;
        return std::string("SDL2_mixer is too old (2.6 or later is needed): ") + kLibrary + " has no " +
               names;
    }

  private:
    // Held by reference, so the finder must outlive the Binder; bindMixer keeps both in one scope.
    const SymbolFinder& find_;
    std::vector<std::string> missing_;
};

struct Loaded {
    MixerApi api;
    std::string problem;
    // Stays false unless binding ends with no problem, which covers a failed dlopen too.
    bool ok = false;
};

Loaded load() {
    Loaded loaded;
    // RTLD_NOW resolves the library's own dependencies while opening, so a broken install fails
    // here; RTLD_LOCAL keeps its symbols out of the global namespace.
    void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        // dlerror can return null, in which case the library's name goes in the message instead.
        loaded.problem = std::string("SDL2_mixer is not installed (") + (why ? why : kLibrary) + ")";
        return loaded;
    }
    loaded.problem = bindMixer(loaded.api, [lib](const char* name) { return dlsym(lib, name); });
    loaded.ok = loaded.problem.empty();
    return loaded;
}

const Loaded& library() {
    // Initialised once, with thread-safe static initialisation; a failure is remembered and never
    // retried.
    static const Loaded loaded = load();
    return loaded;
}
} // namespace

std::string bindMixer(MixerApi& api, const SymbolFinder& find) {
    Binder bind(find);
    bind(api.SetHint, "SDL_SetHint");
    bind(api.InitSubSystem, "SDL_InitSubSystem");
    bind(api.QuitSubSystem, "SDL_QuitSubSystem");
    bind(api.TLSCleanup, "SDL_TLSCleanup");
    bind(api.GetError, "SDL_GetError");
    bind(api.RWFromFile, "SDL_RWFromFile");
    bind(api.OpenAudio, "Mix_OpenAudio");
    bind(api.CloseAudio, "Mix_CloseAudio");
    bind(api.Init, "Mix_Init");
    bind(api.Quit, "Mix_Quit");
    bind(api.SetSoundFonts, "Mix_SetSoundFonts");
    bind(api.AllocateChannels, "Mix_AllocateChannels");
    bind(api.HookMusicFinished, "Mix_HookMusicFinished");
    bind(api.HaltMusic, "Mix_HaltMusic");
    bind(api.FreeMusic, "Mix_FreeMusic");
    bind(api.LoadMUS, "Mix_LoadMUS");
    bind(api.PlayingMusic, "Mix_PlayingMusic");
    bind(api.MusicDuration, "Mix_MusicDuration");
    bind(api.PlayMusic, "Mix_PlayMusic");
    bind(api.RewindMusic, "Mix_RewindMusic");
    bind(api.LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(api.PlayChannelTimed, "Mix_PlayChannelTimed");
    bind(api.HaltChannel, "Mix_HaltChannel");
    bind(api.FreeChunk, "Mix_FreeChunk");
    return bind.problem();
}

const MixerApi* mixer() {
    const Loaded& loaded = library();
    // Null whenever ok is false, even if some of the api's fields were filled.
    return loaded.ok ? &loaded.api : nullptr;
}

const std::string& mixerProblem() {
    return library().problem;
}

} // namespace platform::qt

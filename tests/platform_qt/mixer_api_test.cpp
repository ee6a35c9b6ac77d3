// SDL2_mixer is opened at run time: a library without one of the functions the sound player
// needs is named as too old, with the function it lacks, never taken for a missing library.
#include "platform/qt/mixer_api.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::qt;

namespace {

// Stands in for the library: every function is there but those in `missing`.
SymbolFinder libraryWithout(std::string missing) {
    return [missing](const char* name) -> void* {
        static int something;
        return missing.find(std::string(name) + ";") == std::string::npos ? &something : nullptr;
    };
}

TEST(MixerApi, ALibraryWithEveryFunctionBinds) {
    MixerApi api{};
    EXPECT_EQ(bindMixer(api, libraryWithout("")), "");
    EXPECT_NE(api.MusicDuration, nullptr);
    EXPECT_NE(api.FreeChunk, nullptr);
}

TEST(MixerApi, AnOlderLibraryIsNamedWithWhatItLacks) {
    struct Case {
        std::string missing;
        std::string problem;
    };
    const Case cases[] = {
        {"Mix_MusicDuration;",
         "SDL2_mixer is too old (2.6 or later is needed): libSDL2_mixer-2.0.so.0 has no Mix_MusicDuration"},
        {"Mix_MusicDuration;Mix_SetSoundFonts;",
         "SDL2_mixer is too old (2.6 or later is needed): "
         "libSDL2_mixer-2.0.so.0 has no Mix_SetSoundFonts, Mix_MusicDuration"},
    };
    for (const Case& c : cases) {
        MixerApi api{};
        EXPECT_EQ(bindMixer(api, libraryWithout(c.missing)), c.problem) << c.missing;
    }
}

// The build asks for SDL2_mixer 2.6, so the installed library has all the sound player needs.
TEST(MixerApi, TheInstalledLibraryLoads) {
    EXPECT_NE(mixer(), nullptr) << mixerProblem();
    EXPECT_EQ(mixerProblem(), "");
}

} // namespace

// The real sound back end (SDL2_mixer on the dummy audio driver): a piece plays from its
// render without starting the synthesiser, the MIDI file is the fallback, and a damaged
// file is reported once as damaged and never opened again.
#include "platform/files.h"
#include "platform/form.h"
#include "platform/qt/sdl_audio.h"
#include "support/odd_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Player : Form {
    Player() : Form("Player") {}
    void design() override {}
    MidiDevice midiplayer{this, "midiplayer"};
};

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder =
            fs::temp_directory_path() / ("varnholm-audio-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "sounds");
        setDataFolder(folder.string());
    }
    void TearDown() override {
        setDataFolder("");
        fs::remove_all(folder);
    }
    // A file of the game's own build, copied into the test's sounds folder.
    void copyGameFile(const std::string& name) {
        fs::copy_file(fs::path(VARNHOLM_DATA_DIR) / "sounds" / name, folder / "sounds" / name);
    }
    // The music is rendered only where the build found the renderer and the encoder.
    static bool rendered(const std::string& name) {
        return fs::exists(fs::path(VARNHOLM_DATA_DIR) / "sounds" / name);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / "sounds" / name, std::ios::binary) << bytes;
    }
    void cutShort(const std::string& name, std::size_t bytes) {
        fs::resize_file(folder / "sounds" / name, bytes);
    }
    static std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }
    // How many lines of standard error name `text`.
    static int linesWith(const std::string& err, const std::string& text) {
        int n = 0;
        for (std::size_t at = err.find(text); at != std::string::npos; at = err.find(text, at + 1))
            ++n;
        return n;
    }

    fs::path folder;
    Player player;
};

} // namespace

TEST_F(SdlAudioTest, APiecePlaysFromItsRenderWithoutTheSynthesiser) {
    if (!rendered("vrh1.ogg"))
        GTEST_SKIP() << "this build has no music renders (fluidsynth or oggenc missing)";
    copyGameFile("vrh1.mid");
    copyGameFile("vrh1.ogg");
    qt::SdlAudio audio;
    audio.prepare(); // the device opens on a thread of its own; opening the piece waits for it
    // The jukebox asks for piece 1 in capitals.
    ASSERT_TRUE(audio.open(player.midiplayer, "VRH1.MID"));
    EXPECT_EQ(fileName(audio.openFile(player.midiplayer)), "vrh1.ogg");
    audio.play(player.midiplayer);
    audio.close(player.midiplayer);
    EXPECT_FALSE(audio.synthesiserStarted());
}

TEST_F(SdlAudioTest, WithoutARenderTheMidiFilePlays) {
    copyGameFile("cred.mid");
    qt::SdlAudio audio;
    ASSERT_TRUE(audio.open(player.midiplayer, "cred.mid"));
    EXPECT_EQ(fileName(audio.openFile(player.midiplayer)), "cred.mid");
    EXPECT_TRUE(audio.synthesiserStarted());
}

TEST_F(SdlAudioTest, ADamagedRenderIsReportedAndTheMidiFilePlays) {
    struct Case {
        const char* what;
        int piece;
        std::size_t keep; // bytes of the render kept; 0: overwritten
    };
    // Cut to its first 8 kB the render may still open, but it lasts a moment: it would end at once.
    for (const Case c : {Case{"overwritten", 2, 0}, Case{"cut to its first 8 kB", 6, 8000}}) {
        SCOPED_TRACE(c.what);
        const std::string midi = "vrh" + std::to_string(c.piece) + ".mid";
        const std::string render = "vrh" + std::to_string(c.piece) + ".ogg";
        copyGameFile(midi);
        if (c.keep == 0) {
            write(render, std::string(50000, 'x'));
        } else {
            if (!rendered(render))
                GTEST_SKIP() << "this build has no music renders (fluidsynth or oggenc missing)";
            copyGameFile(render);
            cutShort(render, c.keep);
        }
        qt::SdlAudio audio;
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(audio.open(player.midiplayer, midi));
        EXPECT_TRUE(audio.open(player.midiplayer, midi));
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(fileName(audio.openFile(player.midiplayer)), midi);
        EXPECT_EQ(linesWith(err, "music file " + render + " is damaged"), 1) << err;
        audio.close(player.midiplayer);
    }
}

TEST_F(SdlAudioTest, ADamagedPieceIsReportedOnceAndNotOpenedAgain) {
    struct Case {
        const char* what;
        std::string name;
        std::size_t keep; // bytes of the game's file kept; 0: overwritten
    };
    const Case cases[] = {
        {"overwritten", "vrh3.mid", 0},
        {"cut short", "vrh4.mid", 600},
        {"cut to its header", "vrh5.mid", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.keep == 0) {
            write(c.name, "MThd" + std::string(3000, '\x7f'));
        } else {
            copyGameFile(c.name);
            cutShort(c.name, c.keep);
        }
        qt::SdlAudio audio;
        ::testing::internal::CaptureStderr();
        for (int attempt = 0; attempt < 3; ++attempt)
            EXPECT_FALSE(audio.open(player.midiplayer, c.name));
        // Mended in the meantime, it stays refused for the rest of the run: it is not read again.
        fs::remove(folder / "sounds" / c.name);
        copyGameFile(c.name);
        EXPECT_FALSE(audio.open(player.midiplayer, c.name));
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(linesWith(err, c.name), 1) << err;
        EXPECT_EQ(linesWith(err, "music file " + c.name + " is damaged"), 1) << err;
        EXPECT_FALSE(audio.synthesiserStarted());
    }
}

TEST_F(SdlAudioTest, MissingAndDamagedFilesAreToldApart) {
    write("sword.wav", "RIFF" + std::string(200, '\0'));
    qt::SdlAudio audio;
    ::testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 2; ++attempt) {
        audio.playWav("sword.wav");
        audio.playWav("bell.wav");
        EXPECT_FALSE(audio.open(player.midiplayer, "vrh9.mid"));
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(err, "sound effect sword.wav is damaged"), 1) << err;
    EXPECT_EQ(linesWith(err, "sound effect bell.wav not found"), 1) << err;
    EXPECT_EQ(linesWith(err, "music file vrh9.mid not found"), 1) << err;
}

// A sound file that is a pipe is never opened: opening it would wait for good. It is
// reported once as damaged, and a piece whose render is a pipe plays from its MIDI file.
TEST_F(SdlAudioTest, ASoundFileThatIsAPipeIsReportedAsDamagedAndNeverOpened) {
    copyGameFile("vrh7.mid");
    PipeWatch render((folder / "sounds" / "vrh7.ogg").string());
    PipeWatch midi((folder / "sounds" / "vrh8.mid").string());
    PipeWatch effect((folder / "sounds" / "blow.wav").string());
    qt::SdlAudio audio;
    ::testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(audio.open(player.midiplayer, "vrh7.mid"));
        EXPECT_EQ(fileName(audio.openFile(player.midiplayer)), "vrh7.mid");
        audio.close(player.midiplayer);
        EXPECT_FALSE(audio.open(player.midiplayer, "vrh8.mid"));
        audio.playWav("blow.wav");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(render.opened());
    EXPECT_FALSE(midi.opened());
    EXPECT_FALSE(effect.opened());
    EXPECT_EQ(linesWith(err, "music file vrh7.ogg is damaged"), 1) << err;
    EXPECT_EQ(linesWith(err, "music file vrh8.mid is damaged"), 1) << err;
    EXPECT_EQ(linesWith(err, "sound effect blow.wav is damaged"), 1) << err;
}

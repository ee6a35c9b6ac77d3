#include "headless.h"

#include "core/after_battle.h"
#include "core/fight_start.h"

#include <filesystem>
#include <random>

void HeadlessTest::SetUp() {
    platform::useHeadless();
    platform::resetHeadless();
#ifdef VARNHOLM_DATA_DIR
    platform::setDataFolder(VARNHOLM_DATA_DIR);
#endif
    platform::seedRandom(20021227);
    resetGameState();
    // Each test registers the procedures it needs.
    setAfterBattle(nullptr);
    setIntroductionForcer(nullptr);
}

void HeadlessTest::TearDown() {
    platform::clearScreens();
    if (!temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temp_, ec);
    }
    // A script the test set up but the game never used is a fault of the test or the game.
    EXPECT_EQ(boxes().pending(), 0u) << "boxes the test expected were never shown";
}

platform::ScriptedDialogs& HeadlessTest::boxes() { return dynamic_cast<platform::ScriptedDialogs&>(platform::dialogs()); }

platform::RecordingAudio& HeadlessTest::sound() { return dynamic_cast<platform::RecordingAudio&>(platform::audio()); }

std::string HeadlessTest::tempDir() {
    if (temp_.empty()) {
        std::random_device rd;
        auto p = std::filesystem::temp_directory_path() / ("varnholm-test-" + std::to_string(rd()));
        std::filesystem::create_directories(p);
        temp_ = p.string();
    }
    return temp_;
}

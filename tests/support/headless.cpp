/*
 * Sets up and tears down the headless fixture, then checks that every box a test scripted was
 * shown, reporting the failure at the test or at the startCase of the case that left boxes behind.
 */
#include "headless.h"

#include "core/after_battle.h"
#include "core/fight_start.h"

#include <filesystem>
#include <random>

void HeadlessTest::SetUp() {
    platform::useHeadless();
    // resetHeadless throws std::logic_error while scripted boxes are still expected, so a case
    // must go through TearDown first.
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
        // The error_code form keeps a failed removal from throwing during teardown.
        std::filesystem::remove_all(temp_, ec);
        temp_.clear();
    }
    // A script the test set up but the game never used is a fault of the test or the game.
    if (boxes().pending() > 0) {
        const std::string what =
            (caseName_.empty() ? std::string("the test") : "case \"" + caseName_ + "\"") +
            " expected boxes that were never shown:\n" + boxes().describePending();
        if (caseName_.empty()) {
            ADD_FAILURE() << what;
        } else {
            ADD_FAILURE_AT(caseStart_.file_name(), static_cast<int>(caseStart_.line())) << what;
        }
    }
    // Reported once: the next reset starts clean.
    boxes().reset();
    caseName_.clear();
}

std::string HeadlessTest::startCase(const std::string& name, std::source_location where) {
    // TearDown still sees the old caseName_, so leftover boxes are charged to the case before; the
    // new name is set only afterwards, since TearDown clears it.
    TearDown();
    SetUp();
    caseName_ = name;
    caseStart_ = where;
    return name;
}

platform::ScriptedDialogs& HeadlessTest::boxes() {
    // The cast throws std::bad_cast when the dialogs are not the scripted kind.
    return dynamic_cast<platform::ScriptedDialogs&>(platform::dialogs());
}

platform::RecordingAudio& HeadlessTest::sound() {
    return dynamic_cast<platform::RecordingAudio&>(platform::audio());
}

std::string HeadlessTest::tempDir() {
    if (temp_.empty()) {
        std::random_device rd;
        // Made on the first call and reused for the rest of the test; TearDown removes it.
        auto p = std::filesystem::temp_directory_path() / ("varnholm-test-" + std::to_string(rd()));
        std::filesystem::create_directories(p);
        temp_ = p.string();
    }
    return temp_;
}

#pragma once
// The fixture of every headless test: a fresh run of the program with a virtual clock,
// scripted boxes, recorded audio, a seeded random generator and a fresh game state.
#include "core/game_state.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>

class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the next case of a test that runs several: the case before ends as a test does
    // (TearDown: its boxes all shown), then a fresh SetUp. A failure names the case and points
    // at the startCase that began it. Returns the name, for the case's SCOPED_TRACE:
    //     for (const Case& c : cases) {
    //         SCOPED_TRACE(startCase(c.name));
    std::string startCase(const std::string& name,
                          std::source_location where = std::source_location::current());

    platform::ScriptedDialogs& boxes();
    platform::RecordingAudio& sound();
    // Every message box text shown so far.
    std::vector<std::string> messages() { return boxes().messages(); }
    // A temporary folder of this test's own, removed afterwards.
    std::string tempDir();

  private:
    std::string temp_;
    std::string caseName_; // the case startCase began, if any
    std::source_location caseStart_;
};

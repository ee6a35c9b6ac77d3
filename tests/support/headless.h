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

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::ScriptedDialogs& boxes();
    platform::RecordingAudio& sound();
    // Every message box text shown so far.
    std::vector<std::string> messages() { return boxes().messages(); }
    // A temporary folder of this test's own, removed afterwards.
    std::string tempDir();

private:
    std::string temp_;
};

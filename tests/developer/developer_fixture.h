#pragma once
// The developer screen's tests: the screens of the program, a stand-in for the Underworld,
// and the developer screen itself, loaded and on view.
#include "support/headless.h"

#include "core/screen_names.h"
#include "developer/developer_screen.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <optional>
#include <string>
#include <vector>

// Counts its loads; the Underworld's own screen is tested with its subsystem.
class UnderworldStandIn : public platform::Form {
  public:
    UnderworldStandIn() : Form("Underworld") {}
    int loads = 0;

  protected:
    void Form_Load() override { ++loads; }
};

class DeveloperTest : public HeadlessTest {
  protected:
    void SetUp() override;

    Developer& dev() { return platform::screenAs<Developer>(screens::Developer); }
    // Opens the developer screen (as the access code does).
    Developer& openDeveloper();

    // A map of `rows` rows of `width` letters, all `letter`; the other rows empty.
    static void fillMap(int rows, int width, char letter);
    static int countLetter(char letter);
};

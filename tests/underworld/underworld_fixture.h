#pragma once
// The Underworld and the ending among stand-ins for the screens they lead back to: the
// music screen is the real one, so the way out can be heard starting the town's music.
#include "support/headless.h"

#include "underworld/ending_screen.h"
#include "underworld/underworld_screen.h"

#include <optional>
#include <string>
#include <vector>

// The value of the one generator that makes R(n) give k.
inline double pick(int k, int n) {
    return (k + 0.5) / n;
}

// The scripted boxes, looking at the screen at the moment an input box is shown.
struct PeekingDialogs : platform::ScriptedDialogs {
    std::function<void()> onInput;
    std::optional<std::string> inputClearOf(const platform::Control& keepClear, const std::string& prompt,
                                            const std::string& title,
                                            const std::string& defaultText) override {
        if (onInput) onInput();
        return ScriptedDialogs::inputClearOf(keepClear, prompt, title, defaultText);
    }
};

class UnderworldTest : public HeadlessTest {
  protected:
    void SetUp() override;

    static Underworld& underworld() { return platform::screenAs<Underworld>("Underworld"); }
    // Opens the Underworld as every opener does: load if need be, and show.
    static Underworld& open();
    // The visit up to the square, the temple's first "Speak" and back outside.
    static void walkToTheSquare();
    static void speakAndComeBack();
    // On past the guard into the Hall of the Gods.
    static void enterTheHall();
    // The test passed with three right answers to gods drawn as given.
    void passTheTest();
    // Into the final room.
    void reachTheFinalRoom();

    // The buttons and the list on view, in their order on the screen, joined by blanks.
    static std::string onView();
    // The name of the store whose picture is in the frame; "" when the frame is empty.
    static std::string symbolShown();
};

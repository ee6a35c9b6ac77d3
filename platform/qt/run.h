#pragma once
// Starts the game with real windows and sound.
#include "platform/form.h"
#include "platform/image.h"

#include <functional>
#include <memory>

namespace platform {

// Sets up the Qt windows, the SDL2_mixer sound and the real clock, runs start() as the
// first handler, then the event loop until the program ends; returns the exit code.
int runGame(int argc, char** argv, const std::function<void()>& start);

// What a QtSession takes of the real program besides its windows.
struct QtSessionOptions {
    bool realDialogs = false; // else boxes are scripted
    bool realAudio = false;   // else sound is recorded
    // The game's timers tick by themselves, on the real clock (benchmarks, screenshots); else
    // the clock is virtual, as in the headless tests: it moves only by advance(), so no timer
    // fires between a test's action and its check, however slow the machine.
    bool realClock = false;
};

// The Qt back end without its event loop, for tests and benchmarks that drive real
// windows (under QT_QPA_PLATFORM=offscreen).
class QtSession {
  public:
    explicit QtSession(QtSessionOptions options = {});
    ~QtSession();
    QtSession(const QtSession&) = delete;
    QtSession& operator=(const QtSession&) = delete;
    // Lets Qt deliver what is pending (paints, deferred deletions, timers that are due).
    void processEvents();
    // The pixels of a loaded screen's window as the player would see them, or an empty
    // image when the screen has no window.
    Image grab(const Form& form);
    // The caption of the window's widget for a control (button, label), "" when none.
    std::string widgetText(const Form& form, const std::string& control);
    // Types text as real key events into the window's focused widget.
    void typeText(const Form& form, const std::string& text, bool keypad = false);
    // The window's place and size on the screen (all 0 when the screen has no window), the
    // part of the screen windows may use, and a move of the window as the player drags it.
    Rect windowFrame(const Form& form);
    Rect screenArea();
    void moveWindow(const Form& form, int left, int top);
    // The width of a message box (or input box) as it is shown with this text and title, and
    // the width of a text in the game's font.
    int boxWidth(const std::string& text, const std::string& title, bool inputBox = false);
    int textWidth(const std::string& text);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform

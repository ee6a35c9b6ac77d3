#pragma once
// The one user-interface thread's event discipline, the clock and the ending of the program.
//
// Clicks, keys, paints, timer ticks and music notices are handled one at a time: a handler
// runs to its end, its message and input boxes included, before any timer ticks; a tick is
// never re-entered, and at most one tick of a timer is pending. In play the clock is real;
// in the tests, headless or in real windows, it is virtual and moves only when a test calls
// advance().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Form;
class FormView;
class Timer;

// What a back end offers the event loop.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual std::int64_t nowMs() = 0;                             // monotonic milliseconds
    virtual double secondsSinceMidnight() = 0;                    // the wall clock, for seeding
    virtual void wakeAt(std::int64_t dueMs) = 0;                  // ask for processTimers() at that time
    virtual void wakeForPosted() = 0;                             // ask for processPosted() soon
    virtual std::unique_ptr<FormView> createView(Form& form) = 0; // a window for a loaded screen, or nullptr
    virtual void quit(int code) = 0;
};

// Runs fn as one handler. Nested calls (a handler calling another screen's load) simply run.
void dispatch(const std::function<void()>& fn);
bool inHandler();
// Runs fn as part of a handler (a screen's load or show called from outside one): paints
// asked for meanwhile wait for its end, but none of dispatch's other steps are taken.
void runAsHandler(const std::function<void()>& fn);

// Paints, as a window system delivers them: one asked for while a handler runs comes after
// the handler has returned, once for each screen however often it was asked for.
void paintAfterHandler(Form& form);
void forgetPaint(const Form& form); // the screen is going away

// A notice for the user-interface thread (music finished): runs later as its own handler.
// Safe to call from any thread.
void post(std::function<void()> fn);

std::int64_t nowMs();
double secondsSinceMidnight();

// Ends the program. In tests it only records the request.
void quitProgram(int code = 0);
bool quitRequested();

// Headless: the virtual clock and back end used by the tests.
void useHeadless();
// The virtual clock under whatever back end is set (the tests of the real windows): no
// timer fires by itself; the clock moves only by advance(). A new back end brings the real
// clock back.
void useVirtualClock();
// Moves the virtual clock forward by ms, running every tick and notice that falls due,
// in time order.
void advance(std::int64_t ms);
// Runs posted notices (music ends) and the ticks due right now.
void runPending();
// Forgets timers, notices and screens for the next test: a fresh run of the program.
// Throws std::logic_error while scripted boxes are still expected: a reset must not
// forget boxes the game never showed (the test checks them, then clears the script).
void resetHeadless();

// Set by a back end.
void setBackend(std::unique_ptr<Backend> backend);
Backend* backend();

// Called by the back end when it was woken.
void processTimers();
void processPosted();

// Used by Timer.
void timerSwitched(Timer& t);
void timerDestroyed(Timer& t);

} // namespace platform

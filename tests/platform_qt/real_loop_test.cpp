// The real back end's own loop on the real clock, as the player has it: the game's timers fire
// by themselves and never before their time, a sooner timer does not wait for a later one, a
// notice from another thread (the sound thread's "piece ended" among them) wakes the loop, and
// the wall clock read to seed the dice follows the time of day.
//
// Each test waits for the event itself. The only limit is a guard of a minute, far above any
// real wait: a slow machine makes a test slower, never red, and no check asks for speed.
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/qt/run.h"
#include "platform/screens.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace platform;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
namespace fs = std::filesystem;

namespace {

constexpr milliseconds kGuard = std::chrono::minutes(1);

// Runs the real loop until `happened` holds. It waits for events, never for a stretch of time;
// the guard only ends the wait of a loop that would never come round. False when it ran out.
bool runLoopUntil(const std::function<bool()>& happened) {
    bool guardRanOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { guardRanOut = true; });
    guard.start(kGuard);
    while (!happened() && !guardRanOut)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return happened();
}

// A screen of the test's own, kept on view so that the game does not end for want of a window.
struct LoopProbe : Form {
    LoopProbe() : Form("LoopProbe") {}
    void design() override { setCaption("Loop probe"); }
    MidiDevice midiplayer{this, "midiplayer"};
};

// A game timer on the probe that notes when each of its ticks came, on the test's own clock.
struct TimedTimer {
    TimedTimer(Form& form, const std::string& name, int intervalMs) : timer(&form, name, intervalMs) {
        timer.setEnabled(false); // made on a screen already loaded: off, as a load leaves a timer
        timer.onTimer = [this] {
            ticks.push_back(Clock::now());
            onThread.push_back(std::this_thread::get_id());
        };
    }
    Timer timer;
    std::vector<Clock::time_point> ticks;
    std::vector<std::thread::id> onThread;
};

// Milliseconds from `from` to `to` on the test's clock, in fractions.
double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class RealLoopTest : public ::testing::Test {
  protected:
    // The real back end on its real clock, with the probe on view and every event it brought
    // handled: from here on only what a test does wakes the loop.
    void start(bool realAudio = false) {
        session = std::make_unique<QtSession>(QtSessionOptions{.realAudio = realAudio, .realClock = true});
        registerScreen("LoopProbe", [] { return std::make_unique<LoopProbe>(); });
        probe = &screenAs<LoopProbe>("LoopProbe");
        dispatch([&] { probe->show(); });
        session->processEvents();
        ASSERT_FALSE(quitRequested());
    }
    void TearDown() override { session.reset(); }

    std::unique_ptr<QtSession> session;
    LoopProbe* probe = nullptr;
    const std::thread::id uiThread = std::this_thread::get_id();
};

} // namespace

// The game's clock counts whole milliseconds, so a due time may lie up to one of them before its
// interval has fully passed on the test's finer clock; the k-th tick of a timer still comes no
// earlier than k intervals after it was switched on, less that one millisecond, however late each
// tick before it came.
TEST_F(RealLoopTest, TimersFireByThemselvesAndNeverEarly) {
    start();
    constexpr int kTicks = 3;
    const int intervals[] = {1, 15, 55, 200};
    std::vector<std::unique_ptr<TimedTimer>> timers;
    for (int ms : intervals)
        timers.push_back(std::make_unique<TimedTimer>(*probe, "tmr" + std::to_string(ms), ms));

    const Clock::time_point switchedOn = Clock::now();
    dispatch([&] {
        for (auto& t : timers)
            t->timer.setEnabled(true);
    });
    ASSERT_TRUE(runLoopUntil([&] {
        for (auto& t : timers)
            if (t->ticks.size() < kTicks) return false;
        return true;
    })) << "the timers did not all tick by themselves within the guard";

    for (auto& t : timers) {
        const int interval = t->timer.interval();
        SCOPED_TRACE("a timer of " + std::to_string(interval) + " ms");
        for (int k = 1; k <= kTicks; ++k) {
            EXPECT_GE(msBetween(switchedOn, t->ticks[k - 1]), k * interval - 1.0)
                << "tick " << k << " came early";
            EXPECT_EQ(t->onThread[k - 1], uiThread);
        }
    }
}

// A later timer is waiting when a sooner one is switched on; the later one is due long after the
// guard, so the sooner can only tick if the loop woke for it.
TEST_F(RealLoopTest, ASoonerTimerDoesNotWaitForALaterOne) {
    start();
    TimedTimer later(*probe, "tmrlater", 10 * 60 * 1000);
    TimedTimer sooner(*probe, "tmrsooner", 20);
    dispatch([&] { later.timer.setEnabled(true); });
    session->processEvents();

    const Clock::time_point switchedOn = Clock::now();
    dispatch([&] { sooner.timer.setEnabled(true); });
    ASSERT_TRUE(runLoopUntil([&] { return !sooner.ticks.empty(); }))
        << "the sooner timer waited for the later one";
    EXPECT_TRUE(later.ticks.empty());
    EXPECT_GE(msBetween(switchedOn, sooner.ticks.front()), 20 - 1.0);
}

// Nothing else is pending and no timer runs: only the notice's own wake-up can bring it to the loop.
TEST_F(RealLoopTest, ANoticeFromAnotherThreadRunsOnTheLoop) {
    start();
    std::atomic<bool> ran{false};
    bool asHandler = false;
    std::thread::id ranOn;
    std::thread poster([&] {
        post([&] {
            ran = true;
            asHandler = inHandler();
            ranOn = std::this_thread::get_id();
        });
    });
    const bool arrived = runLoopUntil([&] { return ran.load(); });
    poster.join();
    ASSERT_TRUE(arrived) << "the notice was posted but never ran";
    EXPECT_EQ(ranOn, uiThread);
    EXPECT_TRUE(asHandler);
}

namespace {
// Half a second of one note: a piece that ends soon after it starts.
std::string shortPiece() {
    const unsigned char bytes[] = {
        'M', 'T',  'h',  'd', 0,    0,    0,    6,  0, 0, 0, 1, 0, 96, // one track, 96 ticks a beat
        'M', 'T',  'r',  'k', 0,    0,    0,    22,                    //
        0,   0xFF, 0x51, 3,   0x07, 0xA1, 0x20,                        // 120 beats a minute
        0,   0xC0, 0,                                                  // a piano
        0,   0x90, 60,   100,                                          // middle C
        96,  0x80, 60,   64,                                           // let go a beat later
        0,   0xFF, 0x2F, 0,                                            // end of track
    };
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
} // namespace

// The real sound back end: the piece plays on SDL's audio thread, and its natural end reaches the
// screen as a notice on the loop.
TEST_F(RealLoopTest, APiecesEndFromTheSoundThreadRunsOnTheLoop) {
    const fs::path folder = fs::temp_directory_path() / ("varnholm-loop-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "sounds");
    std::ofstream(folder / "sounds" / "short.mid", std::ios::binary) << shortPiece();
    setDataFolder(folder.string());
    start(true);

    std::optional<int> doneCode;
    std::thread::id doneOn;
    probe->midiplayer.notify = true;
    probe->midiplayer.fileName = "short.mid";
    probe->midiplayer.onDone = [&](int code) {
        doneCode = code;
        doneOn = std::this_thread::get_id();
    };
    dispatch([&] {
        probe->midiplayer.command("Open");
        probe->midiplayer.command("Play");
    });
    EXPECT_TRUE(probe->midiplayer.isOpen());
    const bool ended = probe->midiplayer.isOpen() && runLoopUntil([&] { return doneCode.has_value(); });
    session.reset();
    setDataFolder("");
    fs::remove_all(folder);

    ASSERT_TRUE(ended) << "the piece's end never reached the screen";
    EXPECT_EQ(*doneCode, 1);
    EXPECT_EQ(doneOn, uiThread);
}

namespace {
// The system's time of day in seconds since midnight, read as the C library reads it.
double systemTimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

// How far `a` lies after `b` on a clock face of one day: midnight falls between 23:59 and 00:00.
double afterOnTheDay(double a, double b) {
    constexpr double kDay = 24 * 60 * 60;
    double d = std::fmod(a - b, kDay);
    if (d > kDay / 2) d -= kDay;
    if (d <= -kDay / 2) d += kDay;
    return d;
}

// The game's seed clock read between two readings of the system's: within a second of them.
void expectSeedClockBetweenSystemReadings(const char* when) {
    SCOPED_TRACE(when);
    const double before = systemTimeOfDay();
    const double seed = secondsSinceMidnight();
    const double after = systemTimeOfDay();
    EXPECT_GE(afterOnTheDay(seed, before), -1.0) << "seed " << seed << ", system " << before;
    EXPECT_LE(afterOnTheDay(seed, after), 1.0) << "seed " << seed << ", system " << after;
}

// The time zone of a case, put back as it was at the end.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) was_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (was_)
            setenv("TZ", was_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> was_;
};
} // namespace

// In zones either side of Greenwich, and by whole and part hours, the seed clock reads the local
// time of day, and it goes on with the time: a game timer's interval later it has moved on by at
// least that interval.
TEST_F(RealLoopTest, TheSeedClockFollowsTheTimeOfDay) {
    const char* zones[] = {"UTC0", "<+0545>-5:45", "<-0930>9:30", "<+14>-14"};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        TimeZone tz(zone);
        start();
        expectSeedClockBetweenSystemReadings("at the start");

        {
            TimedTimer tick(*probe, "tmrseed", 250);
            const double atStart = secondsSinceMidnight();
            dispatch([&] { tick.timer.setEnabled(true); });
            ASSERT_TRUE(runLoopUntil([&] { return !tick.ticks.empty(); }));
            const double atTick = secondsSinceMidnight();
            EXPECT_GE(afterOnTheDay(atTick, atStart), 0.25 - 0.001) << "the seed clock stood still";
            expectSeedClockBetweenSystemReadings("a tick later");
        }
        session.reset();
    }
}

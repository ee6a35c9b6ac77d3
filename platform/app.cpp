#include "app.h"

#include "audio.h"
#include "controls.h"
#include "dialogs.h"
#include "form.h"
#include "screens.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

struct ActiveTimer {
    Timer* timer;
    std::int64_t due;
    std::uint64_t order;
};

struct Loop {
    std::unique_ptr<Backend> backend;
    bool headless = false;
    bool virtualClock = false; // time moves only by advance()
    int depth = 0;
    std::vector<ActiveTimer> timers;
    std::uint64_t nextOrder = 0;
    std::mutex postedMutex;
    std::deque<std::function<void()>> posted;
    bool quit = false;
    std::int64_t virtualNow = 0;
    std::vector<Form*> paints; // screens to repaint once the handler in progress has returned
};

// Never destroyed, as the screens are not (screens.cpp): it holds the back end, whose timer is Qt's.
Loop& loop() {
    static Loop& l = *new Loop;
    return l;
}

// The headless back end: no windows. Its clock is the virtual one, which the loop answers.
class HeadlessBackend : public Backend {
  public:
    std::int64_t nowMs() override { return 0; }
    double secondsSinceMidnight() override { return 0.0; }
    void wakeAt(std::int64_t) override {}
    void wakeForPosted() override {}
    std::unique_ptr<FormView> createView(Form&) override { return nullptr; }
    void quit(int) override {}
};

ActiveTimer* earliestDue(std::int64_t limit) {
    ActiveTimer* best = nullptr;
    for (auto& t : loop().timers) {
        if (t.due > limit) continue;
        if (!best || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
    }
    return best;
}

void armWake() {
    Loop& l = loop();
    if (!l.backend || l.virtualClock || l.timers.empty()) return;
    std::int64_t soonest = l.timers.front().due;
    for (auto& t : l.timers)
        soonest = std::min(soonest, t.due);
    l.backend->wakeAt(soonest);
}

void runTick(Timer* t) {
    if (t->onTimer) dispatch([t] { t->onTimer(); });
}

struct DepthGuard {
    DepthGuard() { ++loop().depth; }
    ~DepthGuard() { --loop().depth; }
};

} // namespace

void setBackend(std::unique_ptr<Backend> b) {
    loop().backend = std::move(b);
    loop().headless = false;
    loop().virtualClock = false;
    loop().quit = false; // a new back end is a new run of the program
}

Backend* backend() {
    return loop().backend.get();
}

void useHeadless() {
    Loop& l = loop();
    l.backend = std::make_unique<HeadlessBackend>();
    l.headless = true;
    l.virtualClock = true;
    if (!hasDialogBackend() || !dynamic_cast<ScriptedDialogs*>(&dialogs()))
        setDialogBackend(std::make_unique<ScriptedDialogs>());
    if (!dynamic_cast<RecordingAudio*>(&audio())) setAudioBackend(std::make_unique<RecordingAudio>());
}

void resetHeadless() {
    if (hasDialogBackend()) {
        if (auto* scripted = dynamic_cast<ScriptedDialogs*>(&dialogs());
            scripted && scripted->pending() > 0) {
            throw std::logic_error(
                "a reset would forget boxes the script expected but the game never showed:\n" +
                scripted->describePending());
        }
    }
    clearScreens();
    Loop& l = loop();
    l.timers.clear();
    {
        std::lock_guard lock(l.postedMutex);
        l.posted.clear();
    }
    l.quit = false;
    l.depth = 0;
    l.paints.clear();
    l.virtualNow = 0;
    setDialogBackend(std::make_unique<ScriptedDialogs>());
    setAudioBackend(std::make_unique<RecordingAudio>());
    if (!l.headless) useHeadless();
}

void paintAfterHandler(Form& form) {
    auto& p = loop().paints;
    if (std::find(p.begin(), p.end(), &form) == p.end()) p.push_back(&form);
}

void forgetPaint(const Form& form) {
    auto& p = loop().paints;
    p.erase(std::remove(p.begin(), p.end(), &form), p.end());
}

namespace {
void runPendingPaints() {
    Loop& l = loop();
    while (l.depth == 0 && !l.paints.empty()) {
        Form* form = l.paints.front();
        l.paints.erase(l.paints.begin());
        form->paint();
    }
}
} // namespace

void runAsHandler(const std::function<void()>& fn) {
    {
        DepthGuard guard;
        fn();
    }
    runPendingPaints();
}

void dispatch(const std::function<void()>& fn) {
    runAsHandler(fn);
    if (loop().depth == 0 && !loop().headless) {
        // The game never lingers without a window: when a handler leaves no screen shown,
        // the program ends.
        if (!loop().quit && !anyScreenVisible()) quitProgram(0);
        armWake();
        bool anyPosted;
        {
            std::lock_guard lock(loop().postedMutex);
            anyPosted = !loop().posted.empty();
        }
        if (anyPosted && loop().backend) loop().backend->wakeForPosted();
    }
}

bool inHandler() {
    return loop().depth > 0;
}

void post(std::function<void()> fn) {
    {
        std::lock_guard lock(loop().postedMutex);
        loop().posted.push_back(std::move(fn));
    }
    if (loop().backend && !loop().headless) loop().backend->wakeForPosted();
}

void useVirtualClock() {
    loop().virtualClock = true;
    loop().virtualNow = 0;
}

std::int64_t nowMs() {
    if (loop().virtualClock) return loop().virtualNow;
    return loop().backend ? loop().backend->nowMs() : 0;
}

double secondsSinceMidnight() {
    // The virtual clock starts at noon.
    if (loop().virtualClock) return 43200.0 + static_cast<double>(loop().virtualNow) / 1000.0;
    return loop().backend ? loop().backend->secondsSinceMidnight() : 0.0;
}

void quitProgram(int code) {
    loop().quit = true;
    if (loop().backend) loop().backend->quit(code);
}

bool quitRequested() {
    return loop().quit;
}

void processPosted() {
    if (loop().depth > 0) return; // runs after the handler in progress
    for (;;) {
        std::function<void()> fn;
        {
            std::lock_guard lock(loop().postedMutex);
            if (loop().posted.empty()) break;
            fn = std::move(loop().posted.front());
            loop().posted.pop_front();
        }
        dispatch(fn);
    }
}

void processTimers() {
    Loop& l = loop();
    if (l.depth > 0) return; // a handler is running (perhaps inside a modal box)
    // Each timer that is due ticks once; a timer that fell behind does not catch up.
    std::vector<Timer*> ran;
    for (;;) {
        std::int64_t now = nowMs();
        ActiveTimer* t = earliestDue(now);
        if (!t) break;
        Timer* timer = t->timer;
        if (std::find(ran.begin(), ran.end(), timer) != ran.end()) break;
        ran.push_back(timer);
        t->due = now + timer->interval();
        runTick(timer);
    }
    armWake();
}

void advance(std::int64_t ms) {
    Loop& l = loop();
    std::int64_t target = l.virtualNow + ms;
    if (l.depth > 0) {
        // Time passes while a handler (or a box inside it) runs; its ticks wait for it.
        l.virtualNow = target;
        return;
    }
    for (;;) {
        processPosted();
        ActiveTimer* t = earliestDue(target);
        if (!t) break;
        // A timer that fell behind (time spent in a box) ticks once, not once per interval.
        std::int64_t when = std::max(l.virtualNow, t->due);
        l.virtualNow = when;
        Timer* timer = t->timer;
        t->due = when + timer->interval();
        runTick(timer);
    }
    l.virtualNow = target;
    processPosted();
}

void runPending() {
    advance(0);
}

void timerSwitched(Timer& t) {
    Loop& l = loop();
    auto it =
        std::find_if(l.timers.begin(), l.timers.end(), [&](const ActiveTimer& a) { return a.timer == &t; });
    bool shouldRun = t.enabled() && t.form().loaded();
    if (shouldRun && it == l.timers.end()) {
        l.timers.push_back({&t, nowMs() + t.interval(), l.nextOrder++});
        if (l.depth == 0) armWake();
    } else if (!shouldRun && it != l.timers.end()) {
        l.timers.erase(it);
    }
}

void timerDestroyed(Timer& t) {
    auto& v = loop().timers;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const ActiveTimer& a) { return a.timer == &t; }), v.end());
}

} // namespace platform

// How long building a town takes with real windows under QT_QPA_PLATFORM=offscreen: the rows
// laid, the monsters placed, the window made and first painted. The yardstick, built in turns
// with it in the same process, is a bare Qt window of the town's size with the widgets a
// town shows (the log, the help line, the inventory label), made, shown and painted.
//   bench_town_build                   per town: min / median / max in microseconds, the ratio
//                                      of the medians, town / bare, and the town's median / 1 ms
// Then the monster placer filling Dalmuth's ground (the developer's "Add Enemies" asked for
// more monsters than there is ground), with the Qt back end's clock and then with the headless
// one's, which costs nothing: the ratio is the clock's share.
//   bench_town_build count town|bare N only builds Dalmuth (or its bare window) N times, each in
//                                      buildOnce(), for an instruction count under callgrind
#include "map/monsters.h"
#include "map/register_screens.h"
#include "map/town_screen.h"

#include "bench/common/figures.h"
#include "core/game_state.h"
#include "core/shared_procedures.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/qt/run.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void place(QWidget& w, const platform::Rect& r) {
    w.setGeometry(r.left, r.top, r.width, r.height);
}

// A bare window with what a town shows, built the plain Qt way.
std::unique_ptr<QMainWindow> bareWindow(const TownData& town) {
    auto w = std::make_unique<QMainWindow>();
    w->setWindowTitle("Overworld");
    auto* canvas = new QWidget;
    canvas->setFixedSize(town.clientWidth, town.clientHeight);
    place(*new QPlainTextEdit(canvas), town.txtText);
    place(*new QLabel("Press a key", canvas), town.label2);
    if (town.label1.width > 0) place(*new QLabel("Inventory", canvas), town.label1);
    w->setCentralWidget(canvas);
    w->show();
    return w;
}

// One build, as callgrind collects it: the town's load (or the bare window's making) and
// the events that follow it (the window's first paint).
__attribute__((noinline)) void buildOnce(const std::function<void()>& build, platform::QtSession& session) {
    build();
    session.processEvents();
}

struct Bench {
    platform::QtSession session{{.realClock = true}};
    std::unique_ptr<QMainWindow> bare;
    bool counted = true; // builds go through buildOnce()

    Bench() {
        platform::seedRandom(7);
        resetGameState();
        G.CharType = "Knight";
        registerMapScreens();
    }
    ~Bench() { platform::clearScreens(); }

    void settle() { session.processEvents(); }
    void build(const std::function<void()>& fn) {
        if (counted) return buildOnce(fn, session);
        fn();
        settle();
    }

    void buildTown(TownScreen& screen) {
        platform::dispatch([&] { screen.unload(); });
        settle();
        G.Location = screen.name();
        build([&] { platform::dispatch([&] { screen.load(); }); });
    }
    void buildBare(const TownData& town) {
        bare.reset();
        settle();
        build([&] { bare = bareWindow(town); });
    }
};

double timed(const std::function<void()>& fn) {
    const auto start = Clock::now();
    fn();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void compareTowns(Bench& bench) {
    std::printf("%-11s %-30s %-30s %-12s %s\n", "town", "build (us, min / median / max)", "bare window",
                "town / bare", "town / 1 ms (goal: at most 1)");
    for (const TownData* town : allTowns()) {
        auto& screen = platform::screenAs<TownScreen>(town->name);
        std::vector<double> builds, bares;
        for (int i = 0; i < 200; ++i) {
            builds.push_back(timed([&] { bench.buildTown(screen); }));
            bares.push_back(timed([&] { bench.buildBare(*town); }));
        }
        bench.bare.reset();
        platform::dispatch([&] { screen.unload(); });
        bench.settle();
        const Figures b = summarise(builds), w = summarise(bares);
        std::printf("%-11s %-30s %-30s %-12.2f %.2f\n", town->name, shown(b, 7).c_str(), shown(w, 7).c_str(),
                    b.median / w.median, b.median / 1000.0);
    }
}

// Fills the town's ground with Easy monsters, as often as `times`, and gives each fill's time.
std::vector<double> fillGround(int times) {
    const auto rows = G.Map;
    G.Difficulty = "Easy";
    std::vector<double> fills;
    for (int i = 0; i < times; ++i) {
        G.Map = rows;
        fills.push_back(timed([] {
            for (int free = freeGroundCells(); free > 0; --free)
                Add_Enemy();
        }));
    }
    G.Map = rows;
    return fills;
}

// Dalmuth's ground filled, 30 times: the town is built first, then unloaded.
Figures fillDalmuth(const std::function<void(TownScreen&)>& build) {
    auto& screen = platform::screenAs<TownScreen>("Dalmuth");
    build(screen);
    const Figures fills = summarise(fillGround(30));
    platform::dispatch([&] { screen.unload(); });
    return fills;
}

int count(const std::string& what, int n) {
    Bench bench;
    const TownData& dalmuth = *allTowns().front();
    auto& screen = platform::screenAs<TownScreen>(dalmuth.name);
    // What only the first build pays (Qt's fonts and styles) is left out: one build beforehand,
    // outside buildOnce().
    for (int i = -1; i < n; ++i) {
        bench.counted = i >= 0;
        if (what == "bare")
            bench.buildBare(dalmuth);
        else
            bench.buildTown(screen);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::setDataFolder(VARNHOLM_DATA_DIR);
    // The offscreen windows cannot be raised, and Qt says so at every show: keep quiet.
    std::freopen("/dev/null", "w", stderr);
    if (argc == 4 && std::string(argv[1]) == "count") return count(argv[2], std::atoi(argv[3]));
    Figures qt;
    {
        Bench bench;
        compareTowns(bench);
        qt = fillDalmuth([&](TownScreen& t) { bench.buildTown(t); });
    }
    platform::useHeadless();
    platform::resetHeadless();
    platform::seedRandom(7);
    resetGameState();
    registerMapScreens();
    G.Location = "Dalmuth";
    const Figures headless = fillDalmuth([](TownScreen& t) { platform::dispatch([&] { t.load(); }); });
    platform::clearScreens();
    std::printf(
        "monster placer filling Dalmuth (us, min / median / max): Qt %s, headless %s, Qt / headless %.2f\n",
        shown(qt, 7).c_str(), shown(headless, 7).c_str(), qt.median / headless.median);
    return 0;
}

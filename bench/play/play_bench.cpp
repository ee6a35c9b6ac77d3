// Memory and idle CPU of the game in play, beside a bare Qt window: the game is started as
// a Wizard through the title screen, enters a town and then stands still for a while with
// its timers and music running (the play clock, the town's piece through SDL2_mixer on the
// dummy audio driver). The yardstick is a bare Qt Widgets window of the town's size kept
// open just as long.
//   bench_play town SECONDS | bench_play quiet SECONDS | bench_play bare SECONDS
// ("quiet": the town without sound, to tell the music's share apart)
// prints one line: "<mode> rss_kb=<resident set> cpu_ms=<user+system time> wall_ms=<...>".
#include "battle/register_screens.h"
#include "core/register_screens.h"
#include "map/register_screens.h"

#include "bench/common/start_game.h"

#include "platform/files.h"
#include "platform/qt/run.h"
#include "platform/screens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>

namespace {

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Lets the event loop run for ms of wall time and reports the CPU time it took.
void idle(const char* mode, int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuMs();
    loop.exec();
    std::printf("%s rss_kb=%ld cpu_ms=%.0f wall_ms=%lld\n", mode, residentKb(), cpuMs() - cpuBefore,
                static_cast<long long>(wall.elapsed()));
}

int bare(int ms) {
    int argc = 1;
    char name[] = "bench_play";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Overworld");
    auto* canvas = new QWidget;
    canvas->setFixedSize(441, 393);
    new QLabel("Inventory", canvas);
    w.setCentralWidget(canvas);
    w.show();
    idle("bare", ms);
    return 0;
}

int town(const char* mode, bool sound, int ms) {
    platform::setDataFolder(VARNHOLM_DATA_DIR);
    registerCoreScreens();
    registerMapScreens();
    registerBattleScreens();
    platform::QtSession session(false, sound);
    startBenchGame();
    platform::screen("Townselection").button("cmddalmuth").click();
    idle(mode, ms);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string mode = argc > 1 ? argv[1] : "town";
    const int ms = (argc > 2 ? std::atoi(argv[2]) : 10) * 1000;
    if (mode == "bare") return bare(ms);
    return mode == "quiet" ? town("quiet", false, ms) : town("town", true, ms);
}

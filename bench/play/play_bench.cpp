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

#include "idle.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstdlib>
#include <string>

namespace {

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
    platform::QtSession session({.realAudio = sound, .realClock = true});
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

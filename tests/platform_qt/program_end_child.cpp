// The game as main starts it, run as a child by program_end_test on a real X server: runGame
// with the game's screens, the title screen on view and a piece playing on the real sound
// thread, as a new game leaves the music screen. Once the title window is shown on the display
// and the piece plays, it says "on view" on standard output. Then
//   program_end_child server   waits in the loop for the X server to go away;
//   program_end_child exit N   calls exit(N) from inside the loop.
#include "app/register_game_screens.h"
#include "core/music.h"
#include "core/screen_names.h"
#include "platform/files.h"
#include "platform/qt/form_window.h"
#include "platform/qt/mixer_api.h"
#include "platform/qt/run.h"
#include "platform/screens.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace platform;

namespace {

bool titleShownOnTheDisplay() {
    auto* view = dynamic_cast<qt::QtFormView*>(screen(screens::Introduction).view());
    QWindow* window = view && view->window() ? view->window()->windowHandle() : nullptr;
    return window && window->isExposed();
}

bool piecePlaying() {
    const qt::MixerApi* m = qt::mixer();
    return m && m->PlayingMusic();
}

} // namespace

int main(int argc, char** argv) {
    const std::string how = argc > 1 ? argv[1] : "";
    const int exitCode = how == "exit" && argc > 2 ? std::atoi(argv[2]) : 0;
    if (how != "server" && exitCode == 0) {
        std::fprintf(stderr, "usage: %s server | exit N (N not 0)\n", argv[0]);
        return 2;
    }
    setDataFolder(VARNHOLM_DATA_DIR);
    registerGameScreens();
    int qtArgc = 1;
    return runGame(qtArgc, argv, [exitCode] {
        screen(screens::Introduction).show();
        auto& music = screenAs<Music>(screens::Music);
        music.load();
        music.hide();
        music.Command_Click(1);
        // Looks again every few milliseconds until both hold.
        auto* watch = new QTimer(qApp);
        QObject::connect(watch, &QTimer::timeout, [watch, exitCode] {
            if (!titleShownOnTheDisplay() || !piecePlaying()) return;
            watch->stop();
            std::puts("on view");
            std::fflush(stdout);
            if (exitCode != 0) std::exit(exitCode);
        });
        watch->start(10);
    });
}

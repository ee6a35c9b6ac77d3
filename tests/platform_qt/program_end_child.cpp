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

// Asked of the mixer only once the device holds the piece: before, the sound device may still be
// opening on its own thread, and the mixer must not be asked then.
bool piecePlaying(const Music& music) {
    const qt::MixerApi* m = qt::mixer();
    return music.midiplayer.isOpen() && m && m->PlayingMusic();
}

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

// Says each of the two as it first holds, and "on view" once both do; then exits when asked to.
struct OnView {
    const Music& music;
    int exitCode;
    bool shown = false;
    bool playing = false;
    bool holds() {
        if (!shown && (shown = titleShownOnTheDisplay())) say("title shown");
        if (!playing && (playing = piecePlaying(music))) say("piece playing");
        if (!shown || !playing) return false;
        say("on view");
        if (exitCode != 0) std::exit(exitCode);
        return true;
    }
};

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
        QObject::connect(watch, &QTimer::timeout, [watch, look = OnView{music, exitCode}]() mutable {
            if (look.holds()) watch->stop();
        });
        watch->start(10);
    });
}

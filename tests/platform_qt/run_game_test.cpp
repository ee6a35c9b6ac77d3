// The program's own loop, as main starts it: runGame with the game's screens and the title
// screen on view, on the real clock with the real boxes and sound, ends when the game quits,
// returns the code asked for and leaves no window on view.
//
// Each case waits for the loop to end. The only limit is a guard of a minute, far above any real
// wait: a slow machine makes a case slower, never red.
#include "app/register_game_screens.h"
#include "core/screen_names.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/run.h"
#include "platform/screens.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr std::chrono::milliseconds kGuard = std::chrono::minutes(1);
constexpr int kGuardCode = 99;

// A screen of the test's own, loaded but never shown: its timer is a game timer like any other.
struct QuitProbe : Form {
    QuitProbe() : Form("QuitProbe") {}
    Timer tmrquit{this, "tmrquit", 30};
};

// The title screen's real window.
qt::FormWindow* titleWindow() {
    auto* view = dynamic_cast<qt::QtFormView*>(screen(screens::Introduction).view());
    return view ? view->window() : nullptr;
}

// A game timer that does `tick` on the loop once it runs.
void gameTimerDoes(std::function<void()> tick) {
    auto& probe = screenAs<QuitProbe>("QuitProbe");
    probe.tmrquit.onTimer = std::move(tick);
    probe.load();
    probe.tmrquit.setEnabled(true);
}

// The player's own act on the title window, as an event once the loop runs.
void playerDoes(std::function<void(qt::FormWindow&)> act) {
    QTimer::singleShot(0, qApp, [act = std::move(act)] {
        if (qt::FormWindow* w = titleWindow()) act(*w);
    });
}

struct QuitCase {
    const char* name;
    std::function<void()> arrange; // run in the program's first handler, beside the title screen
    int code;
};

const QuitCase kCases[] = {
    {"AGameTimerAsksToQuitWithACode", [] { gameTimerDoes([] { quitProgram(3); }); }, 3},
    {"AGameTimerTakesTheLastWindowAway",
     [] { gameTimerDoes([] { screen(screens::Introduction).unload(); }); }, 0},
    {"ThePlayerClicksQuit",
     [] {
         playerDoes([](qt::FormWindow& w) {
             if (auto* quit = w.findChild<QPushButton*>("cmdquit")) quit->click();
         });
     },
     0},
    {"ThePlayerClosesTheTitleWindow", [] { playerDoes([](qt::FormWindow& w) { w.close(); }); }, 0},
};

void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.name;
}

class RunGameTest : public ::testing::TestWithParam<QuitCase> {};

} // namespace

TEST_P(RunGameTest, TheLoopEndsWithTheCodeAskedForAndNoWindowOnView) {
    setDataFolder(VARNHOLM_DATA_DIR);
    registerGameScreens();
    registerScreen("QuitProbe", [] { return std::make_unique<QuitProbe>(); });

    bool titleOnView = false;
    bool guardRanOut = false;
    bool loopEnded = false;
    std::vector<std::string> windowsOnView;
    char name[] = "varnholm";
    char* argv[] = {name, nullptr};
    int argc = 1;
    const int code = runGame(argc, argv, [&] {
        screen(screens::Introduction).show();
        titleOnView = titleWindow() && titleWindow()->isVisible();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
            loopEnded = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) windowsOnView.push_back(w->windowTitle().toStdString());
        });
        QTimer::singleShot(kGuard, qApp, [&] {
            guardRanOut = true;
            QCoreApplication::exit(kGuardCode);
        });
        GetParam().arrange();
    });

    EXPECT_TRUE(titleOnView) << "the title screen never came on view";
    ASSERT_FALSE(guardRanOut) << "the loop went on after the game quit";
    EXPECT_TRUE(loopEnded);
    EXPECT_EQ(code, GetParam().code);
    EXPECT_EQ(windowsOnView, std::vector<std::string>{}) << "windows left on view as the loop ended";
}

INSTANTIATE_TEST_SUITE_P(HowTheGameEnds, RunGameTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

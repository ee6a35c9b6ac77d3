// How long a step of the character takes (key handled, view redrawn, encounter checked) and
// how long building a town takes (rows, monsters, first paint), with real windows under
// QT_QPA_PLATFORM=offscreen (the window's repaint included) and with the headless back end,
// using the game's own pictures.
//
// Beside each step the same process measures the limit: a bare widget that repaints a 7 by 7
// view of 49 cached pixmaps, one update for the view. Steps and limit take turns, so the
// ratio of their medians holds on a busy machine. Figures in microseconds: min / median / max.
//
// `bench_map steps <count>` only walks Dalmuth headless, <count> steps in walkSteps(), for an
// instruction count of a step under callgrind (bench/run.sh).
#include "map/register_screens.h"
#include "map/town_screen.h"

#include "bench/common/figures.h"
#include "core/game_state.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/qt/run.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The limit: a widget that draws 49 cached pixmaps of the town's pictures in its paint.
class CachedView : public QWidget {
  public:
    explicit CachedView(const TownScreen& town) {
        setFixedSize(224, 224);
        setAttribute(Qt::WA_OpaquePaintEvent);
        const auto& sources = town.view.sources();
        for (std::size_t i = 0; i < 49; ++i) {
            const platform::ImagePtr& img = sources[i % sources.size()]->picture();
            QImage q(reinterpret_cast<const uchar*>(img->pixels.data()), img->width, img->height,
                     img->width * 4, QImage::Format_ARGB32);
            pixmaps_.push_back(QPixmap::fromImage(q.convertToFormat(QImage::Format_RGB32)));
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int i = 0; i < 49; ++i)
            p.drawPixmap((i % 7) * 32, (i / 7) * 32, pixmaps_[i]);
    }

  private:
    std::vector<QPixmap> pixmaps_;
};

// Clears the ground around the character so it can walk to and fro, with no monster about.
void openGround() {
    for (std::string& row : G.Map)
        for (char& c : row)
            if (c >= 'a' && c <= 'z') c = 'A';
    G.Char_Y = 9;
    G.Char_X = 9;
    for (int r = 8; r <= 12; ++r)
        for (int c = 8; c <= 14; ++c)
            setCell(r, c, 'A');
}

char stepKey(int i) {
    return (i / 3) % 2 ? '4' : '6';
}

// Steps of the character, to and fro (the callgrind run collects inside this function).
__attribute__((noinline)) void walkSteps(TownScreen& screen, int count) {
    for (int i = 0; i < count; ++i)
        screen.typeKey(stepKey(i), true);
}

void startGame() {
    platform::seedRandom(7);
    resetGameState();
    G.CharType = "Knight";
    registerMapScreens();
}

// Builds and walks every town, then unloads it; `settle` lets the back end catch up (the
// window's repaint); `limit`, when given, is one repaint of the cached view.
void runTowns(const char* title, const std::function<void()>& settle,
              QWidget* (*makeLimit)(const TownScreen&)) {
    startGame();
    std::printf("%s\n%-11s %-30s %-30s %-30s %s\n", title, "town", "build (us, min / median / max)", "step",
                makeLimit ? "limit: 49 cached pixmaps" : "", makeLimit ? "step / limit" : "");
    for (const TownData* town : allTowns()) {
        auto& screen = platform::screenAs<TownScreen>(town->name);
        G.Location = town->name;
        std::vector<double> builds;
        for (int i = 0; i < 200; ++i) {
            platform::dispatch([&] { screen.unload(); });
            settle();
            auto start = Clock::now();
            platform::dispatch([&] { screen.load(); });
            settle();
            builds.push_back(microseconds(Clock::now() - start));
        }
        openGround();
        std::unique_ptr<QWidget> limit(makeLimit ? makeLimit(screen) : nullptr);
        if (limit) {
            limit->show();
            settle();
        }
        std::vector<double> steps, limits;
        for (int i = 0; i < 2000; ++i) {
            auto start = Clock::now();
            screen.typeKey(stepKey(i), true);
            settle();
            steps.push_back(microseconds(Clock::now() - start));
            if (!limit) continue;
            start = Clock::now();
            limit->update();
            settle();
            limits.push_back(microseconds(Clock::now() - start));
        }
        const Figures b = summarise(builds), s = summarise(steps), l = summarise(limits);
        if (limit)
            std::printf("%-11s %-30s %-30s %-30s %.2f\n", town->name, shown(b).c_str(), shown(s).c_str(),
                        shown(l).c_str(), s.median / l.median);
        else
            std::printf("%-11s %-30s %s\n", town->name, shown(b).c_str(), shown(s).c_str());
        limit.reset();
        platform::dispatch([&] { screen.unload(); });
        settle();
    }
    platform::clearScreens();
}

int countSteps(int count) {
    platform::useHeadless();
    platform::resetHeadless();
    startGame();
    G.Location = "Dalmuth";
    auto& screen = platform::screenAs<TownScreen>("Dalmuth");
    platform::dispatch([&] { screen.load(); });
    openGround();
    walkSteps(screen, count);
    platform::clearScreens();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    platform::setDataFolder(VARNHOLM_DATA_DIR);
    if (argc == 3 && std::string(argv[1]) == "steps") return countSteps(std::atoi(argv[2]));
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    {
        // The offscreen windows cannot be raised, and Qt says so at every show: keep quiet.
        std::fflush(stderr);
        const int savedStderr = dup(STDERR_FILENO);
        std::freopen("/dev/null", "w", stderr);
        platform::QtSession session{{.realClock = true}};
        runTowns(
            "== Qt windows, offscreen", [&] { session.processEvents(); },
            [](const TownScreen& t) -> QWidget* { return new CachedView(t); });
        std::fflush(stderr);
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
    }
    platform::useHeadless();
    platform::resetHeadless();
    runTowns(
        "== headless", [] {}, nullptr);
    return 0;
}

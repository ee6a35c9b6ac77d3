// How long a step of the character takes (key handled, view redrawn, encounter checked) and
// how long building a town takes (rows, monsters, first paint), with real windows under
// QT_QPA_PLATFORM=offscreen (the window's repaint included) and with the headless back end.
// Every picture is a real 32 by 32 picture file, so each view copies 49 pictures.
#include "map/register_screens.h"
#include "map/town_screen.h"

#include "core/game_state.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/qt/run.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Writes a picture file for every picture a town draws, into a data folder of our own.
std::string makePictureFolder() {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "varnholm-map-bench";
    fs::create_directories(folder / "pictures" / "common");
    std::uint32_t colour = 0xFF203040u;
    for (const TownData* town : allTowns()) {
        TownScreen screen(*town);
        for (const auto& p : screen.view.sources()) {
            platform::Image img(32, 32, colour += 0x00010203u);
            // Sprites are transparent around the figure.
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 8; ++x) img.at(x, y) = 0;
            platform::saveImageFile(img, (folder / "pictures" / "common" / (p->name() + ".png")).string());
        }
    }
    return folder.string();
}

struct Figures {
    double median = 0, worst = 0;
};

Figures summarise(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

// Builds and walks every town; `settle` lets the back end catch up (the window's repaint).
void runTowns(const char* title, const std::function<void()>& settle) {
    platform::seedRandom(7);
    resetGameState();
    G.CharType = "Knight";
    registerMapScreens();
    std::printf("%s\ntown         build (us, median / worst)   step (us, median / worst)\n", title);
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
        // Walk to and fro on open ground, with no monster about.
        for (std::string& row : G.Map)
            for (char& c : row)
                if (c >= 'a' && c <= 'z') c = 'A';
        G.Char_Y = 9;
        G.Char_X = 9;
        for (int r = 8; r <= 12; ++r)
            for (int c = 8; c <= 14; ++c) setCell(r, c, 'A');
        std::vector<double> steps;
        for (int i = 0; i < 2000; ++i) {
            char key = (i / 3) % 2 ? '4' : '6';
            auto start = Clock::now();
            screen.typeKey(key, true);
            settle();
            steps.push_back(microseconds(Clock::now() - start));
        }
        Figures b = summarise(builds), s = summarise(steps);
        std::printf("%-12s %8.1f / %8.1f              %8.1f / %8.1f\n", town->name, b.median, b.worst, s.median,
                    s.worst);
    }
    platform::clearScreens();
}

} // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string folder = makePictureFolder();
    platform::setDataFolder(folder);
    {
        // The offscreen windows cannot be raised, and Qt says so at every show: keep quiet.
        std::fflush(stderr);
        const int savedStderr = dup(STDERR_FILENO);
        std::freopen("/dev/null", "w", stderr);
        platform::QtSession session;
        runTowns("== Qt windows, offscreen", [&] { session.processEvents(); });
        std::fflush(stderr);
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
    }
    platform::useHeadless();
    platform::resetHeadless();
    runTowns("== headless", [] {});
    std::filesystem::remove_all(folder);
    return 0;
}

// What a piece change holds the user-interface thread for: the time the game spends in the
// sound back end (SDL2_mixer, on the audio driver of the environment; run.sh uses the dummy
// driver) for closing the old piece and opening and starting the new one, the longest of
// each kind of change over ROUNDS of: the next piece of the town (as at a piece's end), a
// fight starts, "Go back" to the town. The first entry into a town comes a second after the
// game began (a player reading the town selection), and is given on its own.
//   bench_music ROUNDS   prints "changes entry_ms=... next_ms=... fight_ms=... return_ms=..."
// Memory and idle CPU of a town with its music are bench_play's.
#include "battle/battle_screen.h"
#include "battle/register_screens.h"
#include "core/fight_start.h"
#include "core/register_screens.h"
#include "core/shared_procedures.h"
#include "map/register_screens.h"

#include "bench/common/start_game.h"

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/qt/run.h"
#include "platform/qt/sdl_audio.h"
#include "platform/screens.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The real sound back end, with a stopwatch on every call the game makes into it.
class TimedAudio : public platform::AudioBackend {
  public:
    explicit TimedAudio(std::unique_ptr<platform::AudioBackend> real) : real_(std::move(real)) {}
    bool open(platform::MidiDevice& d, const std::string& name) override {
        return timed([&] { return real_->open(d, name); });
    }
    void prepare() override { real_->prepare(); }
    void play(platform::MidiDevice& d) override {
        timed([&] {
            real_->play(d);
            return true;
        });
    }
    void rewind(platform::MidiDevice& d) override {
        timed([&] {
            real_->rewind(d);
            return true;
        });
    }
    void stop(platform::MidiDevice& d) override {
        timed([&] {
            real_->stop(d);
            return true;
        });
    }
    void close(platform::MidiDevice& d) override {
        timed([&] {
            real_->close(d);
            return true;
        });
    }
    // Sound effects are no piece change.
    void playWav(const std::string& name) override { real_->playWav(name); }

    double spentMs = 0;

  private:
    template <class F> bool timed(F f) {
        auto start = std::chrono::steady_clock::now();
        bool result = f();
        spentMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return result;
    }
    std::unique_ptr<platform::AudioBackend> real_;
};

struct Game {
    Game() {
        platform::setDataFolder(VARNHOLM_DATA_DIR);
        registerCoreScreens();
        registerMapScreens();
        registerBattleScreens();
        session = std::make_unique<platform::QtSession>(platform::QtSessionOptions{.realClock = true});
        auto timed = std::make_unique<TimedAudio>(std::make_unique<platform::qt::SdlAudio>());
        audio = timed.get();
        platform::setAudioBackend(std::move(timed));
        startBenchGame();
        runEventLoop(1000);
    }
    // The time spent in the sound back end by what `action` sets off within the next half second.
    double change(const std::function<void()>& action) {
        audio->spentMs = 0;
        platform::dispatch(action);
        runEventLoop(500);
        return audio->spentMs;
    }
    std::unique_ptr<platform::QtSession> session;
    TimedAudio* audio = nullptr;
};

int changes(int rounds) {
    Game game;
    const double entry = game.change([] { platform::screen("Townselection").button("cmddalmuth").click(); });
    double next = 0, fight = 0, back = 0;
    for (int i = 0; i < rounds; ++i) {
        next = std::max(next, game.change([] { Play_Town_Music(); }));
        fight = std::max(fight, game.change([] { startFight({.enemy = "Wolf"}); }));
        back = std::max(back, game.change([] { platform::screenAs<Battle>("Battle").cmdgotown_Click(); }));
    }
    std::printf("changes entry_ms=%.2f next_ms=%.2f fight_ms=%.2f return_ms=%.2f\n", entry, next, fight,
                back);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return changes(argc > 1 ? std::atoi(argv[1]) : 3);
}

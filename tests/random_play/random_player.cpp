#include "random_player.h"

#include "app/register_game_screens.h"
#include "core/game_state.h"
#include "core/save_file.h"
#include "map/town_screen.h"

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <sstream>
#include <typeinfo>
#include <vector>

#include <unistd.h>

namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;

// Every box gets a random answer: Yes or No, Cancel, an empty text, a long text, odd
// characters, numbers of every size, words the game knows; file dialogs a saved game of
// this run, a file that is no saved game, or Cancel.
class RandomDialogs : public platform::DialogBackend {
public:
    RandomDialogs(std::mt19937& rng, std::string folder) : rng_(rng), folder_(std::move(folder)) {}

    platform::MsgResult message(const std::string&, platform::MsgButtons buttons, const std::string&,
                                platform::MsgIcon) override {
        ++answered;
        if (buttons == platform::MsgButtons::Ok) return platform::MsgResult::Ok;
        // No a little more often, so fewer games end at "Are you sure you want to quit?".
        return pick(3) == 0 ? platform::MsgResult::Yes : platform::MsgResult::No;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        ++answered;
        static const char* const kAnswers[] = {
            "", "0", "1", "2", "5", "-1", "-2147483648", "2147483647", "99999999999", "3.5", "1e9", "0x10",
            " 7 ", "abc", "Aster", "Knight", "Wizard", "BELORIN", "DURNOS", "\"", "a\"b", "line\r\nbreak",
            "tab\there", "\xc3\xa9t\xc3\xa9", "%s%n", "Cheater", "yes", "no", "fire", "time", "shadow",
        };
        switch (pick(6)) {
        case 0: return std::nullopt;
        case 1: return std::string(pick(2) ? 300 : 5000, 'x');
        default: return std::string(kAnswers[pick(std::size(kAnswers))]);
        }
    }
    std::optional<std::string> openFile(const platform::FileDialogOptions&) override {
        ++answered;
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder_)) files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
        if (files.empty() || pick(4) == 0) return std::nullopt;
        return files[pick(files.size())];
    }
    std::optional<std::string> saveFile(const platform::FileDialogOptions&) override {
        ++answered;
        if (pick(4) == 0) return std::nullopt;
        return folder_ + "/game" + std::to_string(pick(3)) + ".vrh";
    }

    std::int64_t answered = 0;

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    std::mt19937& rng_;
    std::string folder_;
};

bool canClick(const Control& c) {
    switch (c.kind()) {
    case ControlKind::Button: case ControlKind::Label: case ControlKind::Picture: case ControlKind::ListBox:
    case ControlKind::Option: case ControlKind::CheckBox: case ControlKind::Menu:
        return c.usable();
    default:
        return false;
    }
}

void clickControl(Control& c, std::mt19937& rng) {
    if (auto* list = dynamic_cast<platform::ListBox*>(&c)) {
        if (list->items().empty()) return;
        list->choose(static_cast<int>(rng() % list->items().size()));
    } else if (auto* option = dynamic_cast<platform::OptionButton*>(&c)) {
        option->choose();
    } else if (auto* clickable = dynamic_cast<platform::Clickable*>(&c)) {
        clickable->click();
    }
}

bool endsTheProgram(const Control& c) {
    std::string n = c.name();
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return n.find("quit") != std::string::npos || n.find("exit") != std::string::npos;
}

// The letters a town lets the character stand on now.
bool mayStandOn(const TownScreen& town, char letter) {
    if (letter == '\0') return false;
    if (G.WalkThroughWalls) return true;
    // The monster placer may put a monster on the start cell under the character's feet.
    if (letter >= 'a' && letter <= 'u') return true;
    if (letter == 'V') return true; // the start cell holds the exit vortex once it is there
    const TownData& d = town.data();
    if (d.passable.find(letter) != std::string::npos) return true;
    for (const StageLetter& s : d.stageLetters) {
        if (s.letter == letter) return true;
    }
    for (const EscortStage& e : d.escorts) {
        if (e.letter == letter) return true; // a follower swapped onto the character's cell
    }
    return false;
}

// What must hold after every event; "" when it does.
std::string brokenInvariant() {
    if (!platform::anyScreenVisible() && !platform::quitRequested()) return "no screen is on view and the program runs";
    if (G.Level < 1) return "Level fell below 1";
    const std::pair<const char*, std::int32_t> kNotNegative[] = {
        {"Money", G.Money},           {"BankMoney", G.BankMoney},
        {"LifePotions", G.LifePotions}, {"MagicPotions", G.MagicPotions},
        {"RefillingPotions", G.RefillingPotions}, {"BankPotions", G.BankPotions},
        {"DeathFairies", G.DeathFairies}, {"Hours", G.Hours},
    };
    for (const auto& [name, value] : kNotNegative) {
        if (value < 0) return std::string(name) + " is negative: " + std::to_string(value);
    }
    if (G.Seconds < 0 || G.Seconds > 59 || G.Minutes < 0 || G.Minutes > 59) return "the play clock is out of range";
    for (Form* f : platform::visibleScreens()) {
        auto* town = dynamic_cast<TownScreen*>(f);
        if (!town || G.Location != town->name()) continue;
        if (!mayStandOn(*town, charCell())) {
            std::ostringstream s;
            s << "the character stands on '" << charCell() << "' at row " << G.Char_Y + 1 << ", column "
              << G.Char_X + 1 << " of " << town->name();
            return s.str();
        }
        if (!G.CharName.empty()) {
            SaveText t = writeSavedGame(takeSavedGame(G));
            if (!t.ok) return "the game in " + town->name() + " can no longer be saved: " + t.problem;
        }
    }
    return "";
}

class Player {
public:
    explicit Player(std::uint32_t seed) : rng_(seed) {
        // A folder of this process's own: other test runs may play the same seed at once.
        folder_ = (std::filesystem::temp_directory_path() /
                   ("varnholm-random-" + std::to_string(getpid()) + "-" + std::to_string(seed)))
                      .string();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        start();
    }
    ~Player() {
        platform::clearScreens();
        platform::setDialogBackend(std::make_unique<platform::ScriptedDialogs>());
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A fresh start of the program: the title screen.
    void start() {
        platform::clearScreens();
        platform::useHeadless();
        platform::resetHeadless();
        platform::seedRandom(rng_());
        platform::setDialogBackend(std::make_unique<RandomDialogs>(rng_, folder_));
        resetGameState();
        registerGameScreens();
        platform::screen("Introduction").show();
    }

    // One random event; its description goes to the recent-events log.
    void step() {
        std::vector<Form*> shown = platform::visibleScreens();
        const int kind = static_cast<int>(rng_() % 100);
        if (shown.empty() || kind < 8) {
            const int ms = kind < 4 ? 1 : static_cast<int>(rng_() % 6000);
            note("advance " + std::to_string(ms) + " ms");
            platform::advance(ms);
            return;
        }
        Form& front = *shown[rng_() % shown.size()];
        if (kind < 60) {
            static const char kWalk[] = "8246";
            static const char kOther[] = "tTpP0123456789 qwertyuiopasdfghjklzxcvbnm\r\x1b";
            char key = kind < 45 ? kWalk[rng_() % 4] : kind < 52 ? 't' : kOther[rng_() % (sizeof kOther - 1)];
            const bool keypad = key >= '0' && key <= '9' && rng_() % 2;
            note(front.name() + ": key '" + std::string(1, key) + "'" + (keypad ? " (keypad)" : ""));
            front.typeKey(key, keypad);
            return;
        }
        if (kind < 64) {
            const int code = static_cast<int>(rng_() % 2 ? 104 : rng_() % 256);
            note(front.name() + ": key up " + std::to_string(code));
            front.keyUp(code, 0);
            return;
        }
        std::vector<Control*> targets;
        for (Control* c : front.controls()) {
            if (canClick(*c)) targets.push_back(c);
        }
        if (targets.empty()) {
            note(front.name() + ": nothing to click; advance 100 ms");
            platform::advance(100);
            return;
        }
        // The buttons that end the program are pressed seldom, so that games go deep.
        Control* chosen = targets[rng_() % targets.size()];
        if (endsTheProgram(*chosen) && rng_() % 20 != 0) chosen = targets[rng_() % targets.size()];
        Control& c = *chosen;
        note(front.name() + ": click " + c.name());
        clickControl(c, rng_);
    }

    std::string lastEvent() const { return recent_.empty() ? "\n" : recent_.back() + "\n"; }
    std::string recent() const {
        std::string out;
        for (const std::string& e : recent_) out += "  " + e + "\n";
        return out;
    }

private:
    void note(std::string e) {
        if (std::getenv("VARNHOLM_RANDOM_TRACE_EVENTS")) std::fprintf(stderr, "event: %s\n", e.c_str());
        recent_.push_back(std::move(e));
        if (recent_.size() > 40) recent_.pop_front();
    }

    std::mt19937 rng_;
    std::string folder_;
    std::deque<std::string> recent_;
};

} // namespace

RandomPlayResult playAtRandom(std::uint32_t seed, std::int64_t events) {
    RandomPlayResult result;
    Player player(seed);
    for (; result.events < events; ++result.events) {
        try {
            player.step();
            platform::runPending();
        } catch (const std::exception& e) {
            result.ok = false;
            result.failure = std::string("an exception (") + typeid(e).name() + "): " + e.what();
        }
        if (result.ok) {
            if (std::string broken = brokenInvariant(); !broken.empty()) {
                result.ok = false;
                result.failure = broken;
            }
        }
        if (!result.ok) {
            result.failure += "\nafter event " + std::to_string(result.events + 1) + " of seed " +
                              std::to_string(seed) + "; the last events:\n" + player.recent();
            ++result.events;
            return result;
        }
        if (platform::quitRequested()) {
            ++result.programEnds;
            if (std::getenv("VARNHOLM_RANDOM_TRACE_ENDS")) std::fprintf(stderr, "end after: %s", player.lastEvent().c_str());
            player.start();
        }
    }
    return result;
}

#include "random_player.h"

#include "play_rules.h"
#include "random_dialogs.h"

#include "app/register_game_screens.h"
#include "core/access_code.h"
#include "core/game_state.h"
#include "core/screen_names.h"
#include "core/shared_procedures.h"
#include "map/town_screen.h"
#include "underworld/gods.h"
#include "underworld/underworld_screen.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <random>
#include <typeinfo>
#include <vector>

#include <unistd.h>

namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;

bool canClick(const Control& c) {
    switch (c.kind()) {
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::Picture:
    case ControlKind::ListBox:
    case ControlKind::Option:
    case ControlKind::CheckBox:
    case ControlKind::Menu:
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

class Player {
  public:
    Reach reach; // first: the box answers and the rules write into it
    explicit Player(std::uint32_t seed) : rng_(seed) {
        // A folder of this process's own: other test runs may play the same seed at once.
        folder_ = (std::filesystem::temp_directory_path() /
                   ("varnholm-random-" + std::to_string(getpid()) + "-" + std::to_string(seed)))
                      .string();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~Player() {
        platform::clearScreens();
        platform::setDialogBackend(std::make_unique<platform::ScriptedDialogs>());
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A fresh start of the program at the title screen, then on to the start's place; ""
    // when it got there.
    std::string begin(const PlayStart& start) {
        platform::clearScreens();
        platform::useHeadless();
        platform::resetHeadless();
        platform::seedRandom(rng_());
        auto dialogs = std::make_unique<RandomDialogs>(rng_, folder_, reach);
        dialogs_ = dialogs.get();
        platform::setDialogBackend(std::move(dialogs));
        resetGameState();
        registerGameScreens();
        talkFirst_ = false;
        recent_.clear();
        startName_ = start.name();
        Form& title = platform::screen(screens::Introduction);
        title.show();
        std::string problem;
        bool developerUsed = false;
        switch (start.kind) {
        case PlayStart::Title:
            break;
        case PlayStart::NewKnight:
            problem = newGame("Command2", {"BELORIN", "Aster"});
            break;
        case PlayStart::NewWizard:
            problem = newGame("Command1", {"Merrow"});
            break;
        case PlayStart::Bank:
        case PlayStart::SaveScreen:
            problem = continueGame(start.file);
            if (problem.empty()) {
                start.kind == PlayStart::Bank ? Go_To_Bank() : Open_Save_Menu();
                platform::runPending();
                if (!onView(start.kind == PlayStart::Bank ? screens::Bank : screens::Quit))
                    problem = "not on view";
            }
            break;
        case PlayStart::SavedGame:
            // The game was saved one key before a stage change, most often a talk: the first
            // event talks.
            problem = continueGame(start.file);
            talkFirst_ = true;
            break;
        case PlayStart::Underworld:
            problem = continueGame(start.file);
            if (problem.empty()) problem = enterUnderworld(start.room);
            break;
        case PlayStart::Ending:
            problem = continueGame(start.file);
            if (problem.empty()) problem = openEnding();
            break;
        case PlayStart::Developer:
            problem = openDeveloper();
            if (problem.empty()) problem = continueGame(start.file);
            developerUsed = true;
            break;
        }
        dialogs_->queued.clear();
        dialogs_->opened = false;
        dialogs_->savedTo.clear();
        rules_.startEpisode(developerUsed);
        return problem.empty() ? "" : start.name() + ": " + problem;
    }

    // One random event. Each screen on view has the same chance of the event; what the event
    // is suits the screen: mostly walking and talking in a town, mostly clicks elsewhere.
    void step() {
        rules_.beforeEvent();
        dialogs_->opened = false;
        dialogs_->savedTo.clear();
        stepKey_ = false;
        std::vector<Form*> shown = platform::visibleScreens();
        if (talkFirst_) {
            talkFirst_ = false;
            if (TownScreen* town = townInFront()) {
                front_ = town->name();
                ++reach.screenEvents[front_];
                note(front_ + ": key 't'");
                town->typeKey('t');
                return;
            }
        }
        const int kind = static_cast<int>(rng_() % 100);
        if (shown.empty() || kind < 8) {
            const int ms = kind < 2 ? 0 : kind < 4 ? 1 : static_cast<int>(rng_() % 6000);
            front_.clear();
            note("advance " + std::to_string(ms) + " ms");
            platform::advance(ms);
            return;
        }
        Form* chosen = shown[rng_() % shown.size()];
        // The status sheet stands beside a town most of the time: a quarter of a share is enough.
        if (chosen->name() == screens::Status && shown.size() > 1 && rng_() % 4 != 0) {
            std::vector<Form*> others;
            for (Form* f : shown) {
                if (f != chosen) others.push_back(f);
            }
            chosen = others[rng_() % others.size()];
        }
        Form& front = *chosen;
        front_ = front.name();
        ++reach.screenEvents[front_];
        const bool town = dynamic_cast<TownScreen*>(&front) != nullptr;
        const int keys = town ? 80 : 30; // the share of keys; the rest are clicks
        if (kind == 8 && rng_() % 4 == 0) {
            note(front_ + ": close box");
            front.closeRequested();
        } else if (kind < keys) {
            static const char kWalk[] = "8246";
            static const char kOther[] = "tTpPfF0123456789 qwertyuiopasdghjklzxcvbnm\r\x1b";
            const int k = static_cast<int>(rng_() % 100);
            char key = !town || k >= 80 ? kOther[rng_() % (sizeof kOther - 1)]
                       : k < 62         ? kWalk[rng_() % 4]
                                        : 't';
            const bool keypad = key >= '0' && key <= '9' && (town || rng_() % 2);
            const std::string shown = std::isprint(static_cast<unsigned char>(key))
                                          ? "'" + std::string(1, key) + "'"
                                          : std::to_string(int(key));
            note(front_ + ": key " + shown + (keypad ? " (keypad)" : ""));
            stepKey_ = town && std::strchr(kWalk, key) != nullptr;
            front.typeKey(key, keypad);
        } else if (kind < keys + 4) {
            const int code = static_cast<int>(rng_() % 2 ? 104 : rng_() % 256);
            note(front_ + ": key up " + std::to_string(code));
            front.keyUp(code, 0);
        } else {
            std::vector<Control*> targets;
            for (Control* c : front.controls()) {
                if (canClick(*c)) targets.push_back(c);
            }
            if (targets.empty()) {
                note(front_ + ": nothing to click; advance 100 ms");
                platform::advance(100);
                return;
            }
            // The buttons that end the program are pressed seldom, so that games go deep.
            Control* chosen = targets[rng_() % targets.size()];
            if (endsTheProgram(*chosen) && rng_() % 20 != 0) chosen = targets[rng_() % targets.size()];
            note(front_ + ": click " + chosen->name());
            clickControl(*chosen, rng_);
        }
    }

    // The rules the game keeps after every event, and what the event reached; "" when they
    // hold.
    std::string check() {
        return rules_.check({.front = front_,
                             .stepKey = stepKey_,
                             .loaded = dialogs_->opened,
                             .savedTo = dialogs_->savedTo,
                             .textBefore = dialogs_->textBefore});
    }

    std::string lastEvent() const { return recent_.empty() ? "\n" : recent_.back() + "\n"; }
    std::string recent() const {
        std::string out = "  (the episode began at " + startName_ + ")\n";
        for (const std::string& e : recent_)
            out += "  " + e + "\n";
        return out;
    }

  private:
    // The saved game `file`, continued from the title screen.
    std::string continueGame(const std::string& file) {
        Form* title = platform::loadedScreen(screens::Introduction);
        if (!title) return "no title screen to continue from";
        dialogs_->queued.push_back([file] { return std::optional<std::string>(file); });
        if (!title->button("Command3").click()) return "Continue could not be clicked";
        platform::advance(25);
        if (!townInFront()) return "the saved town is not in front after Continue";
        return "";
    }

    // A new game of the class the title screen's button chooses, with these answers.
    std::string newGame(const char* button, const std::vector<std::string>& answers) {
        Form& title = platform::screen(screens::Introduction);
        for (const std::string& a : answers)
            dialogs_->queued.push_back([a] { return std::optional<std::string>(a); });
        if (!title.button(button).click() || !title.button("cmdstart").click())
            return "the title screen's buttons";
        return onView(screens::Townselection) ? "" : "the town selection is not on view";
    }

    // Into the Underworld as a lost fight goes there, then on through its rooms.
    std::string enterUnderworld(int room) {
        platform::screen(G.Location).hide();
        G.HP = 0;
        auto& u = platform::screenAs<Underworld>(screens::Underworld);
        u.show();
        if (room >= 1 && !u.cmdbegin.click()) return "the gates";
        if (room >= 2 && !(u.Command3.click() && u.cmdgods.click())) return "the temple";
        if (room >= 3 && !(u.cmdgotown.click() && u.Command4.click() && u.cmdgo.click()))
            return "the Hall of the Gods";
        if (room >= 4) {
            // Each god the test draws named rightly.
            for (int i = 0; i < 3; ++i) {
                dialogs_->queued.push_back([&u] {
                    return std::optional<std::string>(GodSymbols()[static_cast<std::size_t>(u.Gods)].name);
                });
            }
            if (!(u.cmdtest.click() && u.cmdgo3.click() && u.lstmain.visible())) return "the final room";
        }
        return "";
    }

    // The stone circle's game on to the ending, as the win over Polyform opens it.
    std::string openEnding() {
        for (const char* name : {screens::SCircle, screens::Battle, screens::Status}) {
            if (Form* f = platform::loadedScreen(name)) f->unload();
        }
        platform::screen(screens::Ending).load();
        return onView(screens::Ending) ? "" : "the ending is not on view";
    }

    // The access code typed on the title screen's Quit button.
    std::string openDeveloper() {
        Form& title = platform::screen(screens::Introduction);
        title.button("cmdquit").setFocus();
        for (char c : accessCode())
            title.keyDown(c);
        return onView(screens::Developer) ? "" : "the access code did not open the developer screen";
    }

    void note(std::string e) {
        if (std::getenv("VARNHOLM_RANDOM_TRACE_EVENTS")) std::fprintf(stderr, "event: %s\n", e.c_str());
        recent_.push_back(std::move(e));
        if (recent_.size() > 40) recent_.pop_front();
    }

    std::mt19937 rng_;
    std::string folder_;
    RandomDialogs* dialogs_ = nullptr;
    PlayRules rules_{reach};
    std::deque<std::string> recent_;
    std::string startName_;
    std::string front_; // the screen the event went to; "" for the clock
    bool talkFirst_ = false;
    bool stepKey_ = false; // the event typed a step key at a town
};

} // namespace

RandomPlayResult playAtRandom(std::uint32_t seed, std::int64_t events, const std::vector<PlayStart>& starts) {
    RandomPlayResult result;
    Player player(seed);
    std::int64_t episode = 0, episodeEnd = 0;
    auto fail = [&](const std::string& what) {
        result.ok = false;
        result.failure = what + "\nafter event " + std::to_string(result.events) + " of seed " +
                         std::to_string(seed) + "; the last events:\n" + player.recent();
    };
    while (result.events < events) {
        if (result.events >= episodeEnd || platform::quitRequested()) {
            const std::size_t n = starts.size();
            const PlayStart& start = starts[(seed - 1 + episode * kSeedsTogether) % n];
            ++episode;
            episodeEnd = result.events + kEpisodeEvents;
            if (std::getenv("VARNHOLM_RANDOM_TRACE_STARTS")) {
                std::fprintf(stderr, "%.1f s: event %lld, %s\n", double(std::clock()) / CLOCKS_PER_SEC,
                             static_cast<long long>(result.events), start.name().c_str());
            }
            try {
                if (std::string problem = player.begin(start); !problem.empty()) {
                    fail("the start " + problem);
                    break;
                }
            } catch (const std::exception& e) {
                fail("the start " + start.name() + " threw (" + typeid(e).name() + "): " + e.what());
                break;
            }
        }
        ++result.events;
        std::string broken;
        try {
            player.step();
            platform::runPending();
            broken = player.check();
        } catch (const std::exception& e) {
            broken = std::string("an exception (") + typeid(e).name() + "): " + e.what();
        }
        if (!broken.empty()) {
            fail(broken);
            break;
        }
        if (platform::quitRequested()) {
            ++result.programEnds;
            ++result.reach.milestones["the program ended"];
            if (std::getenv("VARNHOLM_RANDOM_TRACE_ENDS"))
                std::fprintf(stderr, "end after: %s", player.lastEvent().c_str());
        }
    }
    result.reach.add(player.reach);
    return result;
}

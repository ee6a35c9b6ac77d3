#include "random_player.h"

#include "app/register_game_screens.h"
#include "core/access_code.h"
#include "core/game_state.h"
#include "core/save_file.h"
#include "core/screen_names.h"
#include "core/shared_procedures.h"
#include "developer/developer_screen.h"
#include "map/town_screen.h"
#include "underworld/gods.h"
#include "underworld/underworld_screen.h"

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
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
// this run, a file that is no saved game, or Cancel. A start may queue answers of its own
// for the input and open boxes to come. What was answered goes into the reach.
class RandomDialogs : public platform::DialogBackend {
  public:
    RandomDialogs(std::mt19937& rng, std::string folder, Reach& reach)
        : rng_(rng), folder_(std::move(folder)), reach_(reach) {}

    platform::MsgResult message(const std::string& text, platform::MsgButtons buttons, const std::string&,
                                platform::MsgIcon) override {
        noteBox("message", text);
        if (buttons == platform::MsgButtons::Ok) return platform::MsgResult::Ok;
        // No a little more often, so fewer games end at "Are you sure you want to quit?".
        return pick(3) == 0 ? platform::MsgResult::Yes : platform::MsgResult::No;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string&,
                                     const std::string&) override {
        noteBox("input", prompt);
        if (!queued.empty()) return takeQueued();
        // A player who heard the temple's gods names the god of the test's symbol half the time.
        auto* underworld = dynamic_cast<Underworld*>(platform::loadedScreen(screens::Underworld));
        if (underworld && underworld->cmdtest.visible() && pick(2) == 0) {
            return std::string(GodSymbols()[static_cast<std::size_t>(underworld->Gods) % 10].name);
        }
        static const char* const kAnswers[] = {
            "",
            "0",
            "1",
            "2",
            "5",
            "-1",
            "-2147483648",
            "2147483647",
            "99999999999",
            "3.5",
            "1e9",
            "0x10",
            " 7 ",
            "abc",
            "Aster",
            "Knight",
            "Wizard",
            "BELORIN",
            "DURNOS",
            "\"",
            "a\"b",
            "line\r\nbreak",
            "tab\there",
            "\xc3\xa9t\xc3\xa9",
            "%s%n",
            "Cheater",
            "yes",
            "no",
            "fire",
            "time",
            "shadow",
        };
        switch (pick(6)) {
        case 0:
            return std::nullopt;
        case 1:
            return std::string(pick(2) ? 300 : 5000, 'x');
        default:
            return std::string(kAnswers[pick(std::size(kAnswers))]);
        }
    }
    std::optional<std::string> openFile(const platform::FileDialogOptions&) override {
        noteBox("open", "");
        std::optional<std::string> file;
        if (!queued.empty()) {
            file = takeQueued();
        } else {
            std::vector<std::string> files;
            for (const auto& e : std::filesystem::directory_iterator(folder_))
                files.push_back(e.path().string());
            std::sort(files.begin(), files.end());
            if (!files.empty() && pick(4) != 0) file = files[pick(files.size())];
        }
        opened = opened || file.has_value();
        return file;
    }
    std::optional<std::string> saveFile(const platform::FileDialogOptions&) override {
        noteBox("save", "");
        if (pick(4) == 0) return std::nullopt;
        savedTo = folder_ + "/game" + std::to_string(pick(3)) + ".vrh";
        textBefore = platform::readWholeFile(savedTo).value_or("");
        return savedTo;
    }

    std::deque<std::function<std::optional<std::string>()>> queued;
    bool opened = false;    // an open dialog gave a file since this was last cleared
    std::string savedTo;    // the file a save dialog gave since this was last cleared
    std::string textBefore; // what that file held before

  private:
    std::optional<std::string> takeQueued() {
        auto answer = std::move(queued.front());
        queued.pop_front();
        return answer();
    }
    void noteBox(const char* kind, const std::string& text) {
        ++reach_.boxes[kind];
        std::string shortened;
        for (char c : text.substr(0, 40))
            shortened += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        if (!shortened.empty()) reach_.boxTexts.insert(shortened);
    }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    std::mt19937& rng_;
    std::string folder_;
    Reach& reach_;
};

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

bool onView(const std::string& name) {
    Form* f = platform::loadedScreen(name);
    return f && f->visible();
}

TownScreen* townInFront() {
    if (!isTownName(G.Location) || !onView(G.Location)) return nullptr;
    return dynamic_cast<TownScreen*>(platform::loadedScreen(G.Location));
}

int talismans(const SavedGame& g) {
    return g.RingOfValor + g.CrystalStaff + g.SheathOfKingAster + g.PendantOfChanneling + g.DragonStone +
           g.GoldenGloves + g.XenirSword;
}

// What the rules compare an event's outcome with: the game as the event found it.
struct Before {
    std::string location, stage;
    std::int32_t money = 0;
    int talismans = 0;
    bool training = false, finalRoom = false, credits = false;
};

struct Place {
    std::string location;
    std::int32_t x = 0, y = 0;
    char cell = '\0';
    bool operator==(const Place&) const = default;
};

class Player {
  public:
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
        moneyFloor_ = 0;
        cellExcused_ = false;
        developerUsed_ = false;
        developerTouched_ = false;
        talkFirst_ = false;
        lastPlace_ = {};
        recent_.clear();
        startName_ = start.name();
        Form& title = platform::screen(screens::Introduction);
        title.show();
        std::string problem;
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
            developerUsed_ = true;
            break;
        }
        dialogs_->queued.clear();
        dialogs_->opened = false;
        dialogs_->savedTo.clear();
        before_ = now();
        moneyFloor_ = std::min<std::int32_t>(0, G.Money); // a continued game keeps what it had
        return problem.empty() ? "" : start.name() + ": " + problem;
    }

    // One random event. Each screen on view has the same chance of the event; what the event
    // is suits the screen: mostly walking and talking in a town, mostly clicks elsewhere.
    void step() {
        before_ = now();
        dialogs_->opened = false;
        dialogs_->savedTo.clear();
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
        const bool loaded = dialogs_->opened;
        const bool developer = front_ == screens::Developer;
        developerUsed_ = developerUsed_ || developer;
        developerTouched_ = developerTouched_ || developer || G.WalkThroughWalls;
        if (!platform::anyScreenVisible() && !platform::quitRequested())
            return "no screen is on view and the program runs";
        if (G.Level < 1) return "Level fell below 1";
        const std::pair<const char*, std::int32_t> kNotNegative[] = {
            {"BankMoney", G.BankMoney},
            {"LifePotions", G.LifePotions},
            {"MagicPotions", G.MagicPotions},
            {"RefillingPotions", G.RefillingPotions},
            {"BankPotions", G.BankPotions},
            {"DeathFairies", G.DeathFairies},
            {"Hours", G.Hours},
            {"Strength", G.Strength},
        };
        for (const auto& [name, value] : kNotNegative) {
            if (value < 0) return std::string(name) + " is negative: " + std::to_string(value);
        }
        // Only the final room's sword takes the money below 0 (and a game continued with less
        // than none keeps it); the rest of the game never takes more than there is.
        if (G.Money < 0 && (loaded || front_ == screens::Underworld))
            moneyFloor_ = std::min<std::int32_t>(moneyFloor_, G.Money);
        if (G.Money < moneyFloor_) {
            return "Money went from " + std::to_string(before_.money) + " to " + std::to_string(G.Money) +
                   " away from the final room";
        }
        if (G.Seconds < 0 || G.Seconds > 59 || G.Minutes < 0 || G.Minutes > 59)
            return "the play clock is out of range";
        if (std::string problem = checkStage(loaded, developer); !problem.empty()) return problem;
        if (std::string problem = checkTown(loaded, developer); !problem.empty()) return problem;
        if (std::string problem = checkRealSave(); !problem.empty()) return problem;
        noteMilestones(loaded, developer);
        return "";
    }

    std::string lastEvent() const { return recent_.empty() ? "\n" : recent_.back() + "\n"; }
    std::string recent() const {
        std::string out = "  (the episode began at " + startName_ + ")\n";
        for (const std::string& e : recent_)
            out += "  " + e + "\n";
        return out;
    }

    Reach reach;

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

    Before now() const {
        Before b;
        b.location = G.Location;
        b.stage = G.QuestItem;
        b.money = G.Money;
        b.talismans = talismans(G);
        if (TownScreen* t = townInFront()) b.training = t->ATraining;
        if (Form* u = platform::loadedScreen(screens::Underworld)) {
            b.finalRoom = u->visible() && static_cast<Underworld*>(u)->lstmain.visible();
        }
        if (Form* e = platform::loadedScreen(screens::Ending))
            b.credits = e->visible() && e->button("cmdquit").visible();
        return b;
    }

    // A stage change made in play moves the town's quest on: to a later stage of the same town.
    std::string checkStage(bool loaded, bool developer) {
        if (loaded || developer || G.Location != before_.location || G.QuestItem == before_.stage) return "";
        if (!isTownName(G.Location)) return "";
        reach.changes[G.Location].insert(before_.stage + " -> " + G.QuestItem);
        ++reach.milestones["a quest stage change"];
        if (std::string problem = checkItemsOfStage(); !problem.empty()) return problem;
        const std::vector<std::string> stages = questStages(G.Location);
        const auto from = std::find(stages.begin(), stages.end(), before_.stage);
        const auto to = std::find(stages.begin(), stages.end(), G.QuestItem);
        if (to == stages.end() || (from != stages.end() && to <= from)) {
            return "the quest of " + G.Location + " went from \"" + before_.stage + "\" to \"" + G.QuestItem +
                   "\", which is no later stage of it";
        }
        return "";
    }

    // A new stage shows no item picture that the town's table leaves out of it (a continued
    // game shows those the table lists; play may show some of them later).
    static std::string checkItemsOfStage() {
        auto* town = dynamic_cast<TownScreen*>(platform::loadedScreen(G.Location));
        if (!town) return "";
        const std::vector<const char*>* carried = nullptr;
        for (const StageRestore& r : town->data().restores) {
            if (G.QuestItem == r.stage) carried = &r.controls;
        }
        std::vector<const platform::Control*> items;
        for (const auto& item : town->items)
            items.push_back(item.get());
        if (town->lblfind) items.push_back(town->lblfind.get());
        for (const platform::Control* item : items) {
            const bool listed = carried && std::find_if(carried->begin(), carried->end(), [&](const char* c) {
                                               return item->name() == c;
                                           }) != carried->end();
            if (item->visible() && !listed) {
                return "at the stage \"" + G.QuestItem + "\" of " + G.Location + " the item picture " +
                       item->name() + " is on view";
            }
        }
        return "";
    }

    // In a town: the character stands on a cell it may stand on, and the game saves to a file
    // that reads back to the same game.
    std::string checkTown(bool loaded, bool developer) {
        TownScreen* town = townInFront();
        if (!town) return "";
        reach.stages[G.Location].insert(G.QuestItem);
        // The developer's tools may put the character anywhere, walking through walls even past
        // a row's end (where the game cannot be saved); it walks on from there.
        developerTouched_ =
            developerTouched_ || developer || G.WalkThroughWalls || (loaded && developerUsed_);
        const Place place{G.Location, G.Char_X, G.Char_Y, charCell()};
        if (!(place == lastPlace_)) cellExcused_ = developerTouched_;
        lastPlace_ = place;
        developerTouched_ = false;
        if (!cellExcused_ && !mayStandOn(*town, charCell())) {
            std::ostringstream s;
            s << "the character stands on '" << charCell() << "' at row " << G.Char_Y + 1 << ", column "
              << G.Char_X + 1 << " of " << town->name();
            return s.str();
        }
        if (G.CharName.empty() || (cellExcused_ && charCell() == '\0')) return "";
        const SavedGame game = takeSavedGame(G);
        SaveText t = writeSavedGame(game);
        if (!t.ok) return "the game in " + town->name() + " can no longer be saved: " + t.problem;
        LoadResult back = readSavedGame(t.text);
        if (back.verdict != LoadVerdict::Accepted)
            return "the game saved in " + town->name() + " does not read back: " + back.problem;
        if (!(back.game == game)) return "the game saved in " + town->name() + " reads back as another game";
        return "";
    }

    // A save through the save screen wrote a file that reads back to the game in play.
    std::string checkRealSave() {
        if (dialogs_->savedTo.empty()) return "";
        const std::string text = platform::readWholeFile(dialogs_->savedTo).value_or("");
        if (text == dialogs_->textBefore) return ""; // refused, or the same game again
        LoadResult back = readSavedGame(text);
        if (back.verdict != LoadVerdict::Accepted)
            return "the save screen wrote a file that does not read back: " + back.problem;
        if (!(back.game == takeSavedGame(G)))
            return "the save screen wrote another game than the one in play";
        ++reach.milestones["a save read back"];
        return "";
    }

    void noteMilestones(bool loaded, bool developer) {
        const Before after = now();
        if (loaded && townInFront()) ++reach.milestones["a game continued"];
        if (!loaded && !developer && after.talismans > before_.talismans)
            ++reach.milestones["a talisman won"];
        if (after.training && !before_.training) ++reach.milestones["a weight training"];
        if (after.finalRoom && !before_.finalRoom) ++reach.milestones["the final room"];
        if (after.credits && !before_.credits) ++reach.milestones["the credits"];
    }

    void note(std::string e) {
        if (std::getenv("VARNHOLM_RANDOM_TRACE_EVENTS")) std::fprintf(stderr, "event: %s\n", e.c_str());
        recent_.push_back(std::move(e));
        if (recent_.size() > 40) recent_.pop_front();
    }

    std::mt19937 rng_;
    std::string folder_;
    RandomDialogs* dialogs_ = nullptr;
    std::deque<std::string> recent_;
    std::string startName_;
    std::string front_; // the screen the event went to; "" for the clock
    Before before_;
    std::int32_t moneyFloor_ = 0;
    // Where the town's rules last saw the character, whether the developer's tools had a hand
    // in it (its screen had an event, or walking through walls was on, since then), and
    // whether they had one when it came there.
    Place lastPlace_;
    bool developerTouched_ = false;
    bool talkFirst_ = false;
    bool cellExcused_ = false;
    bool developerUsed_ = false;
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

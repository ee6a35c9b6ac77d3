#include "player.h"
#include "town_way.h"

#include "app/register_game_screens.h"
#include "core/game_state.h"
#include "core/screen_names.h"
#include "core/shared_procedures.h"
#include "core/town_map_shapes.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/screens.h"
#include "underworld/gods.h"
#include "underworld/riddles.h"
#include "underworld/underworld_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

// The player's boxes: an OK box is read and closed; a Yes/No box, an input box or a file
// dialog takes the next answer of its kind that the route queued, and one with none queued
// fails the walkthrough.
class PlayerDialogs : public platform::DialogBackend {
  public:
    platform::MsgResult message(const std::string& text, platform::MsgButtons buttons, const std::string&,
                                platform::MsgIcon) override {
        ++shown;
        lastMessage = text;
        if (buttons == platform::MsgButtons::Ok) return platform::MsgResult::Ok;
        const std::string a = next("a Yes/No box: " + text, true);
        const std::size_t colon = a.find(':');
        if (colon != std::string::npos && a.substr(colon + 1) != text)
            throw std::runtime_error("walkthrough: \"" + a + "\" does not answer the box: " + text);
        return a.rfind("yes", 0) == 0 ? platform::MsgResult::Yes : platform::MsgResult::No;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string&,
                                     const std::string&) override {
        ++shown;
        const std::string a = next("an input box: " + prompt, false);
        if (a == "cancel") return std::nullopt;
        if (a == "riddle") return riddleAnswer(prompt);
        return a.substr(1);
    }
    std::optional<std::string> inputClearOf(const platform::Control& keepClear, const std::string& prompt,
                                            const std::string& title,
                                            const std::string& defaultText) override {
        if (!queued.empty() && queued.front() == "god") {
            queued.pop_front();
            return godOf(dynamic_cast<const platform::PictureBox&>(keepClear).picture());
        }
        return input(prompt, title, defaultText);
    }
    std::optional<std::string> openFile(const platform::FileDialogOptions&) override { return file("open"); }
    std::optional<std::string> saveFile(const platform::FileDialogOptions&) override { return file("save"); }

    std::deque<std::string> queued;
    std::string lastMessage;
    int shown = 0; // message and input boxes shown so far
    // The symbols the temple showed, and the gods' names their sentences gave.
    std::vector<std::pair<platform::ImagePtr, std::string>> godsHeard;

  private:
    std::string next(const std::string& box, bool yesNo) {
        if (queued.empty()) throw std::runtime_error("walkthrough: no answer for " + box);
        std::string a = queued.front();
        const bool isYesNo = a.rfind("yes", 0) == 0 || a.rfind("no", 0) == 0;
        if (isYesNo != yesNo) throw std::runtime_error("walkthrough: \"" + a + "\" does not answer " + box);
        queued.pop_front();
        return a;
    }
    std::optional<std::string> file(const std::string& kind) {
        if (queued.empty() || queued.front().rfind("file:", 0) != 0)
            throw std::runtime_error("walkthrough: no file for the " + kind + " dialog");
        std::string a = queued.front().substr(5);
        queued.pop_front();
        return a;
    }
    static std::string riddleAnswer(const std::string& prompt) {
        for (const Riddle& r : Riddles()) {
            if (prompt == r.text) return r.answer;
        }
        throw std::runtime_error("walkthrough: a riddle nobody knows: " + prompt);
    }
    std::string godOf(const platform::ImagePtr& symbol) const {
        for (const auto& [picture, name] : godsHeard) {
            if (picture == symbol) return name;
        }
        throw std::runtime_error("walkthrough: a symbol the temple never showed");
    }
};

PlayerDialogs& boxes() {
    return dynamic_cast<PlayerDialogs&>(platform::dialogs());
}

std::size_t pendingAnswers() {
    return boxes().queued.size();
}

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("walkthrough: " + what);
}

struct TownButton {
    const char* town;
    const char* button;
};
const TownButton kTownButtons[] = {
    {"Dalmuth", "cmddalmuth"},     {"Osgaloth", "cmdosgaloth"}, {"Peromatica", "cmdperomatica"},
    {"Palleth", "cmdpalleth"},     {"Ogrin", "cmdogrin"},       {"Tyrolia", "cmdtyrolia"},
    {"SCircle", "cmdstonecircle"},
};

} // namespace

void Player::answer(const Answers& answers) {
    for (const std::string& a : answers) {
        const bool yesNo = a == "yes" || a == "no" || a.rfind("yes:", 0) == 0 || a.rfind("no:", 0) == 0;
        if (!yesNo && a != "cancel" && a != "riddle" && a != "god" && a.rfind("=", 0) != 0 &&
            a.rfind("file:", 0) != 0)
            throw std::invalid_argument("an answer is yes, no, cancel, riddle, god, =text or file:path: " +
                                        a);
        boxes().queued.push_back(a);
    }
}

Battle& Player::battle() {
    return platform::screenAs<Battle>(screens::Battle);
}

TownScreen& Player::town() {
    return platform::screenAs<TownScreen>(G.Location);
}

bool Player::onView(const std::string& name) {
    platform::Form* f = platform::loadedScreen(name);
    return f && f->visible();
}

void Player::beginGame(const std::string& charType, const std::string& name) {
    platform::setDialogBackend(std::make_unique<PlayerDialogs>());
    platform::Form& title = platform::screen(screens::Introduction);
    title.show();
    if (charType == "Knight") {
        answer({"=BELORIN"});
        require(title.button("Command2").click(), "Supreme Knight");
    } else {
        require(title.button("Command1").click(), "Supreme Wizard");
    }
    answer({"=" + name});
    require(title.button("cmdstart").click(), "Begin your Journey");
    require(onView(screens::Townselection), "the town selection after the title screen");
    require(pendingAnswers() == 0, "boxes left after the title screen");
}

// The enemy menus of the free battles, the level each class takes them on from, and the life
// a fight with their enemies may take without a potion (a double blow of the strongest, made
// deadlier, and for the stronger menus a second one).
struct EnemyMenu {
    const char* item;
    int knightFrom, wizardFrom;
    int danger;
};
const EnemyMenu kEnemyMenus[] = {
    {"mnustrong", 25, 30, 11200},
    {"mnucommon", 6, 9, 3250},
    {"mnuweak", 1, 1, 350},
};

void Player::gainLevels(int level, int coins) {
    if (G.Level >= level && G.Money >= coins) return;
    require(onView(screens::Townselection), "free battles begin at the town selection");
    require(platform::screen(screens::Townselection).menu("mnugexp").click(), "Gain Exp");
    while (G.Level < level || G.Money < coins) {
        // The strongest menu the class is ready for, and a weaker one while the life is low;
        // a level to come at the fight's set-up fills the life, a potion too.
        const bool fresh = G.Experience >= G.NextLevelExp || G.LifePotions > 0;
        const EnemyMenu* menu = nullptr;
        for (const EnemyMenu& m : kEnemyMenus) {
            const int from = G.CharType == "Wizard" ? m.wizardFrom : m.knightFrom;
            if (G.Level >= from && (fresh || G.HP > m.danger)) {
                menu = &m;
                break;
            }
        }
        if (!menu) break; // too weak for any fight: the levels wait for an inn
        require(battle().menu(menu->item).click(), std::string("the enemy menu ") + menu->item);
        fightToTheEnd();
    }
    require(battle().cmdgotown.click(), "Go back after the free battles");
    require(onView(screens::Townselection), "the town selection after the free battles");
}

TownScreen& Player::travelTo(const std::string& name) {
    require(onView(screens::Townselection), "travel begins at the town selection");
    for (const TownButton& b : kTownButtons) {
        if (name == b.town)
            require(platform::screen(screens::Townselection).button(b.button).click(), b.button);
    }
    platform::advance(25); // the town's piece begins once the click was handled
    require(onView(name), "arrived in " + name);
    return town();
}

void Player::settleFight() {
    platform::advance(1);
}

void Player::afterEachKey() {
    if (watch_) watch_();
    if (onView(screens::Battle)) fightToTheEnd();
    require(pendingAnswers() == 0, "a box the route expected was not shown");
    // Whatever the quests and the fights write, the town's map keeps its shape.
    if (isTownName(G.Location) && onView(G.Location))
        require(hasTownMapShape(G.Location, G.Map), "the map of " + G.Location + " lost its shape");
    if (afterEveryKey) afterEveryKey();
}

void Player::keys(const std::string& keys, const Answers& answers) {
    answer(answers);
    for (char k : keys) {
        town().typeKey(k, k != 't');
        afterEachKey();
    }
}

void Player::walkTo(int row, int column) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        TownScreen& t = town();
        if (G.Char_Y + 1 == row && G.Char_X + 1 == column) return;
        if (std::getenv("VARNHOLM_WALK_TRACE"))
            std::fprintf(stderr, "walk to (%d, %d) from (%d, %d)\n", row, column, G.Char_Y + 1, G.Char_X + 1);
        // Around the monsters where there is a way; through them (fighting) where there is not.
        std::optional<std::string> way = wayTo(t, row, column);
        if (!way) way = wayTo(t, row, column, Monsters::Through);
        require(way.has_value(),
                "no way to (" + std::to_string(row) + ", " + std::to_string(column) + ") in " + G.Location);
        // Walk until a fight or a refused step changes the map; then plan again.
        for (char key : *way) {
            const std::string location = G.Location;
            const int rowBefore = G.Char_Y, columnBefore = G.Char_X;
            t.typeKey(key, true);
            const bool fought = onView(screens::Battle);
            afterEachKey();
            require(G.Location == location && onView(location), "the walk left " + location);
            if (fought) {
                takeCare();
                break;
            }
            if (G.Char_Y == rowBefore && G.Char_X == columnBefore) {
                // A monster in the way (a thief who got away, one written under the
                // character's feet): a step aside and back brings it to the fight.
                for (char aside : std::string("8246")) {
                    t.typeKey(aside, true);
                    afterEachKey();
                    if (G.Char_Y != rowBefore || G.Char_X != columnBefore) break;
                }
                break;
            }
        }
    }
    require(false, "the walk to (" + std::to_string(row) + ", " + std::to_string(column) + ") never arrived");
}

void Player::talk(const Answers& answers) {
    keys("t", answers);
}

void Player::beatMonsters(int row, int column, int lastRow, int lastColumn) {
    for (int fights = 0; fights < 40; ++fights) {
        if (!monsterIn(row, column, lastRow, lastColumn)) return;
        const std::optional<std::string> way = wayToAMonsterIn(town(), row, column, lastRow, lastColumn);
        require(way.has_value(), "no way to the monsters in " + G.Location);
        keys(*way);
    }
    require(false, "the monsters of " + G.Location + " were never all beaten");
}

void Player::catchFigure() {
    for (int tick = 0; tick < 400; ++tick) {
        platform::advance(150);
        // The clock stands still while the character walks, so the figure waits for him.
        TownScreen& t = town();
        // The only figure on the move, the wind token, stands on the map where it runs.
        require(cellAt(t.I_Y + 1, t.I_X + 1) == 'Q', "the wind token is not on the map where it runs");
        const int row = t.I_Y + 2, column = t.I_X + 1;
        if (const auto way = wayTo(
                t, [&](int r, int c) { return r == row && c == column; }, Monsters::KeepAway)) {
            keys(*way);
            talk();
            return;
        }
    }
    require(false, "the figure on the move was never caught");
}

void Player::talkTo(int row, int column, const Answers& answers) {
    walkTo(row + 1, column);
    talk(answers);
}

void Player::leaveTown() {
    town().typeKey('t');
    require(onView(screens::Townselection), "the vortex leads to the town selection");
}

// What the enemy's next turn may take at most: a double blow at the top of its range, and
// half as much again for its strongest attacks.
std::int64_t Player::danger() {
    return std::int64_t(G.EnemyDamageMax) * 5 / 2 - G.ArmorStrength;
}

// One action of the character's: a potion when the enemy's next turn could be the last
// (a potion costs no turn), else the strongest attack the character can pay for (the Xenir
// Sword against Polyform).
void Player::blow() {
    Battle& b = battle();
    const bool wizard = G.CharType == "Wizard";
    if (G.HP <= danger()) {
        if (wizard && G.RefillingPotions > 0 && G.LifePotions == 0 && b.mnurefillingpotion.click()) return;
        if (G.LifePotions > 0 && b.mnulifepotion.click()) return;
    }
    if (wizard && G.MP < 700 && G.MagicPotions > 0 && b.mnumagicpotion.click()) return;
    // Time Erase is left alone: it plays the fight out in one cast, and may lose it.
    platform::Button* spell = G.MP >= 6000 && b.cmdaerir.usable() ? &b.cmdaerir
                              : G.MP >= 700                       ? &b.cmdebolt
                              : G.MP >= 90                        ? &b.cmdfireball
                                                                  : &b.cmdlightning;
    for (platform::Button* button : {&b.cmdxenir, &b.cmdspower, &b.cmdscombo, &b.cmdmswing, &b.cmdslash,
                                     spell, &b.cmdebolt, &b.cmdfireball, &b.cmdlightning}) {
        if (button->usable()) {
            button->click();
            return;
        }
    }
    require(false, "no attack to make against " + G.EnemyName);
}

void Player::fightToTheEnd() {
    ++fights_;
    settleFight(); // the set-up
    const std::string enemy = G.EnemyName;
    if (std::getenv("VARNHOLM_WALK_TRACE"))
        std::fprintf(stderr, "fight %d: %s, level %d, HP %d, MP %d, potions %d/%d, fairies %d, coins %d+%d\n",
                     fights_, enemy.c_str(), int{G.Level}, int{G.HP}, int{G.MP}, int{G.LifePotions},
                     int{G.MagicPotions}, int{G.DeathFairies}, int{G.Money}, int{G.BankMoney});
    int watches = 0;
    for (int blows = 0; blows < 2000; ++blows) {
        if (!onView(screens::Battle)) {
            // Only the final victory and death leave the battle screen by themselves; the
            // victory closes the towns.
            const bool polyform = enemy == "KPolyform" || enemy == "WPolyform";
            require(polyform && !platform::loadedScreen(screens::SCircle),
                    "the character died fighting " + enemy);
            return;
        }
        Battle& b = battle();
        if (G.HP <= 0 && b.mnudfairy.usable()) {
            if (std::getenv("VARNHOLM_WALK_TRACE")) std::fprintf(stderr, "  a Death Fairy\n");
            b.mnudfairy.click();
            settleFight();
            continue;
        }
        if (!b.cmdslash.enabled() && !b.cmdlightning.enabled()) {
            if (G.HP <= 0) {
                // Both fell in one exchange: the double knock-out watch gives its verdict
                // within a second, and a Death Fairy wakes the character.
                require(++watches < 3, "the character lost to " + enemy);
                platform::advance(1000);
                continue;
            }
            if (G.FreeBattle == "On") return; // the enemy menus are open again
            require(b.cmdgotown.click(), "Go back after beating " + enemy);
            return;
        }
        blow();
        settleFight();
        platform::advance(500); // a slash combo's second half
    }
    require(false, "the fight against " + enemy + " never ended");
}

void Player::restAndSave(const std::string& file) {
    toTheInn();
    answer({"yes"}); // a night at the inn
    answer({"yes"}); // "Would you like to save your game?"
    town().typeKey('t');
    require(onView(screens::Quit), "the save screen after the inn");
    answer({"file:" + file});
    require(platform::screen(screens::Quit).button("cmdsave").click(), "Save Stats");
    require(platform::screen(screens::Quit).button("cmdgoback").click(), "Go back to Game");
    require(onView(G.Location), "back in the game after saving");
    require(pendingAnswers() == 0, "boxes left after saving");
}

void Player::toTheInn() {
    require(services_.innRow > 0, "no inn in " + G.Location);
    openDoor(services_.doorRow, services_.doorColumn);
    walkTo(services_.innRow, services_.innColumn);
}

void Player::openDoor(int row, int column) {
    if (row > 0 && town().data().passable.find(cellAt(row, column)) == std::string::npos) talkTo(row, column);
}

void Player::takeCare() {
    if (caring_) return;
    caring_ = true;
    restIfWeak();
    // A Wizard's life is short: he carries more Life potions, and Magic potions too.
    const bool wizard = G.CharType == "Wizard";
    const int keep = wizard ? 4 : 2;
    if (services_.apothecaryRow > 0 && (G.LifePotions < keep || (wizard && G.MagicPotions < 2))) {
        const int life = 2 * keep, magic = wizard && G.MagicPotions < 2 ? 4 : 0;
        const std::int64_t price = std::int64_t(life + magic) * 500 + 1;
        haveCoins(static_cast<int>(price));
        if (G.Money >= price) buyPotions(life, magic);
    }
    caring_ = false;
}

void Player::restIfWeak() {
    const bool weak = G.HP * 5 < Max_HP() * 3 || (G.CharType == "Wizard" && G.MP * 2 < Max_MP());
    // The innkeeper (a townsperson's figure above the cell) may have left his house, or the
    // house may still be shut at this stage of the quest.
    const char innkeeper = services_.innRow > 0 ? cellAt(services_.innRow - 1, services_.innColumn) : '\0';
    if (!weak || innkeeper < '0' || innkeeper > '9') return;
    if (services_.doorRow == 0 && !wayTo(town(), services_.innRow, services_.innColumn, Monsters::Through) &&
        (G.Char_Y + 1 != services_.innRow || G.Char_X + 1 != services_.innColumn))
        return;
    toTheInn();
    talk({"yes", "no"}); // a night, and no save
}

void Player::buyPotions(int life, int magic) {
    require(services_.apothecaryRow > 0, "no apothecary in " + G.Location);
    Answers answers = {"yes", "=" + std::to_string(life)};
    if (G.CharType == "Wizard") answers.push_back("=" + std::to_string(magic)); // 0: none (a scolding)
    talkTo(services_.apothecaryRow, services_.apothecaryColumn, answers);
}

void Player::train(int row, int column, int pushes) {
    haveCoins(7500);
    walkTo(row + 1, column);
    answer({"yes"}); // "Want to train? It costs 7500 coins."
    TownScreen& t = town();
    t.keyDown('T'); // the talk key's release goes to the box
    t.keyPress('t');
    require(pendingAnswers() == 0 && t.ATraining,
            "the weight man's training, with " + std::to_string(G.Money) + " coins");
    for (int push = 0; push < pushes; ++push)
        t.keyUp(platform::keys::Numpad8);
    platform::advance(5000);
    require(!t.ATraining, "the training's end");
}

void Player::haveCoins(int coins) {
    if (G.Money >= coins || G.BankMoney <= 0 || services_.bankerRow == 0) return;
    bank(false, [coins] { return std::min<std::int64_t>(G.BankMoney, std::int64_t(coins) - G.Money); });
}

void Player::depositAllBut(int coins) {
    bank(true, [coins] { return std::int64_t(G.Money) - coins; });
}

// The amount is worked out at the banker's: the way there may bring a thief.
void Player::bank(bool deposit, const std::function<std::int64_t()>& amount) {
    require(services_.bankerRow > 0, "no bank in " + G.Location);
    openDoor(services_.bankDoorRow, services_.bankDoorColumn);
    walkTo(services_.bankerRow + 1, services_.bankerColumn);
    const std::int64_t coins = amount();
    if (coins <= 0) return;
    answer({"yes"});
    town().typeKey('t');
    if (!onView(screens::Bank)) {
        // The banker has a word for the quest first: the bank waits for another time.
        boxes().queued.clear();
        return;
    }
    platform::Form& bank = platform::screen(screens::Bank);
    answer({"=" + std::to_string(coins)});
    require(bank.button(deposit ? "cmddmoney" : "cmdwmoney").click(), "the bank's money button");
    require(bank.button("cmdreturn").click(), "Return from the bank");
    require(onView(G.Location), "back in the town after the bank");
    require(pendingAnswers() == 0, "boxes left after the bank");
}

void Player::continueInNewRun(const std::string& file) {
    platform::resetHeadless();
    platform::setDialogBackend(std::make_unique<PlayerDialogs>());
    registerGameScreens();
    resetGameState();
    platform::seedRandom(11);
    platform::Form& title = platform::screen(screens::Introduction);
    title.show();
    answer({"file:" + file});
    require(title.button("Command3").click(), "Continue");
    platform::advance(25);
    require(onView(G.Location), "the saved town after Continue");
}

void Player::saveAndContinue(const std::string& file) {
    platform::dispatch([] { Open_Save_Menu(); });
    require(onView(screens::Quit), "the save screen");
    answer({"file:" + file});
    require(platform::screen(screens::Quit).button("cmdsave").click(), "Save Stats");
    require(pendingAnswers() == 0 && boxes().lastMessage == "Status saved", "the game saved");
    continueInNewRun(file);
}

namespace {

std::function<void(const std::string&, const RoadStep&)>& stepObserver() {
    static std::function<void(const std::string&, const RoadStep&)> observer;
    return observer;
}

int standing(char letter) {
    int n = 0;
    for (const std::string& row : G.Map)
        n += static_cast<int>(std::count(row.begin(), row.end(), letter));
    return n;
}

// The names of the item pictures (and the "find" label) on view, sorted.
std::vector<std::string> sortedItemsOnView(const TownScreen& t) {
    std::vector<std::string> out = itemsOnView(t);
    std::sort(out.begin(), out.end());
    return out;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : " ") + n;
    return "{" + out + "}";
}

} // namespace

int Player::boxesShown() {
    return boxes().shown;
}

std::string Player::lastLine() {
    return lastLogLine(town());
}

void setStepObserver(std::function<void(const std::string& town, const RoadStep& step)> observer) {
    stepObserver() = std::move(observer);
}

std::string Player::differences(const RoadStep& step, bool all, bool continued) const {
    std::string out;
    auto differ = [&out](const std::string& what) { out += "\n  " + what; };
    if (G.QuestItem != step.stage) differ("the stage is \"" + G.QuestItem + "\", not \"" + step.stage + "\"");
    if (!all) return out;
    // A continued game shows exactly what its stage restores: what play showed, unless the step
    // says why it differs.
    const std::vector<const char*>& expected =
        continued && step.continued.why ? step.continued.carried : step.carried;
    std::vector<std::string> carried(expected.begin(), expected.end());
    std::sort(carried.begin(), carried.end());
    const std::vector<std::string> shown = sortedItemsOnView(town());
    if (shown != carried) differ("the pictures on view are " + joined(shown) + ", not " + joined(carried));
    for (const CellLetter& c : step.cells) {
        if (cellAt(c.row, c.column) != c.letter)
            differ("the cell (" + std::to_string(c.row) + ", " + std::to_string(c.column) + ") holds '" +
                   std::string(1, cellAt(c.row, c.column)) + "', not '" + std::string(1, c.letter) + "'");
    }
    for (const char* c = step.once; *c; ++c) {
        if (standing(*c) != 1)
            differ("'" + std::string(1, *c) + "' stands " + std::to_string(standing(*c)) +
                   " times on the map");
    }
    // A continued game's log starts empty.
    if (step.line && !continued && lastLine() != step.line)
        differ("the log's last line is \"" + lastLine() + "\", not \"" + step.line + "\"");
    return out;
}

void Player::playStep(const RoadStep& step) {
    restIfWeak();
    switch (step.act) {
    case RoadStep::Talk:
        talkTo(step.row, step.column, step.answers);
        break;
    case RoadStep::Walk:
        walkTo(step.row, step.column);
        break;
    case RoadStep::BeatMonsters:
        beatMonsters(step.row, step.column, step.lastRow, step.lastColumn);
        break;
    case RoadStep::CatchFigure:
        catchFigure();
        break;
    case RoadStep::Train:
        train(step.row, step.column, 60);
        break;
    }
    platform::advance(2000); // a figure on the move comes to rest
}

void Player::playRoad(const Road& road, const RoadPlay& how) {
    for (const RoadHook& h : how.hooks) {
        const bool named = std::any_of(road.steps.begin(), road.steps.end(),
                                       [&h](const RoadStep& s) { return std::string(s.name) == h.step; });
        if (!named)
            throw std::invalid_argument(std::string("no step of ") + road.town + " is named " + h.step);
    }
    auto hook = [&how](const RoadStep& step, std::function<void()> RoadHook::*which) {
        for (const RoadHook& h : how.hooks) {
            if (std::string(h.step) == step.name && h.*which) (h.*which)();
        }
    };
    require(onView(road.town), std::string("the road of ") + road.town + " begins in the town");
    bool started = !how.from;
    for (const RoadStep& step : road.steps) {
        started = started || step.name == std::string(how.from);
        if (!started) continue;
        const std::string where = std::string(road.town) + ", the step \"" + step.name + "\": ";
        hook(step, &RoadHook::before);
        const int fightsBefore = fights_;
        playStep(step);
        std::string wrong = differences(step, how.checkAll, false);
        const bool fightExpected = step.fight || step.act == RoadStep::BeatMonsters;
        if (how.checkAll && fightExpected != (fights_ > fightsBefore))
            wrong += fightExpected ? "\n  no fight" : "\n  a fight nobody expected";
        require(wrong.empty(), where + wrong);
        if (how.check) how.check(step);
        hook(step, &RoadHook::after);
        if (stepObserver()) stepObserver()(road.town, step);
        if (!how.saveFolder.empty()) {
            const auto rows = G.Map;
            saveAndContinue(how.saveFolder + "/" + road.town + ".vrh");
            if (how.afterContinue) how.afterContinue();
            require(G.Map == rows, where + "the continued game's map differs");
            wrong = differences(step, how.checkAll, true);
            require(wrong.empty(), where + "continued from the saved game:" + wrong);
            if (how.check) how.check(step);
        }
        if (how.until && step.name == std::string(how.until)) return;
    }
}

void Player::loseAFightAndVisitTheUnderworld() {
    require(onView(screens::Townselection), "free battles begin at the town selection");
    require(platform::screen(screens::Townselection).menu("mnugexp").click(), "Gain Exp");
    for (int fight = 0; fight < 20 && onView(screens::Battle); ++fight) {
        require(battle().menu("mnudeadly").click(), "the enemy menu mnudeadly");
        ++fights_;
        settleFight();
        for (int blows = 0; blows < 2000 && onView(screens::Battle); ++blows) {
            Battle& b = battle();
            if (b.mnuuworld.usable()) {
                b.mnuuworld.click();
                break;
            }
            if (!b.cmdslash.enabled() && !b.cmdlightning.enabled()) {
                if (G.HP > 0) break;     // won after all: the enemy menus are open again
                platform::advance(1000); // both fell: the double knock-out watch gives its verdict
                continue;
            }
            for (platform::Button* blow : {&b.cmdslash, &b.cmdlightning}) {
                if (blow->usable()) {
                    blow->click();
                    break;
                }
            }
            settleFight();
            platform::advance(500);
        }
    }
    require(onView(screens::Underworld), "the Underworld after the lost fight");
    visitTheUnderworld();
}

void Player::visitTheUnderworld() {
    Underworld& u = platform::screenAs<Underworld>(screens::Underworld);
    auto click = [](platform::Button& b) { require(b.click(), "the Underworld's " + b.name()); };
    click(u.cmdbegin); // the gates
    click(u.Command1); // the Death Fairy shop
    answer({"riddle"});
    click(u.cmdriddle);
    require(boxes().lastMessage.rfind("The spirit smiles!", 0) == 0, "the riddle answered right");
    click(u.cmdgotown);
    // The temple: each "Speak" shows a symbol and a god's sentence, which names the god.
    click(u.Command3);
    for (std::size_t heard = 0; heard < GodSymbols().size(); ++heard) {
        click(u.cmdgods);
        for (const God& g : GodSymbols()) {
            if (u.lblmain.caption() == g.sentence)
                boxes().godsHeard.emplace_back(u.imgload.picture(), g.name);
        }
    }
    require(boxes().godsHeard.size() == GodSymbols().size(), "the ten gods heard in the temple");
    click(u.cmdgotown);
    click(u.Command4); // the guard lets the one who listened pass
    click(u.cmdgo);    // the Hall of the Gods
    answer({"god", "god", "god"});
    click(u.cmdtest);
    require(pendingAnswers() == 0 && u.cmdgo3.visible(), "the test of the gods passed");
    click(u.cmdgo3); // the final room
    require(u.lstmain.choose(7), "the stone from the table");
    click(u.cmdleave);
    require(onView(G.Location) && !platform::loadedScreen(screens::Underworld), "back from the Underworld");
}

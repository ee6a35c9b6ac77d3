#include "player.h"

#include "app/register_game_screens.h"
#include "core/game_state.h"
#include "core/screen_names.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/screens.h"


#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <set>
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
        lastMessage = text;
        if (buttons == platform::MsgButtons::Ok) return platform::MsgResult::Ok;
        const std::string a = next("a Yes/No box: " + text, {"yes", "no"});
        return a == "yes" ? platform::MsgResult::Yes : platform::MsgResult::No;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string&, const std::string&) override {
        const std::string a = next("an input box: " + prompt, {});
        if (a == "cancel") return std::nullopt;
        return a.substr(1);
    }
    std::optional<std::string> openFile(const platform::FileDialogOptions&) override { return file("open"); }
    std::optional<std::string> saveFile(const platform::FileDialogOptions&) override { return file("save"); }

    std::deque<std::string> queued;
    std::string lastMessage;

private:
    std::string next(const std::string& box, const std::vector<std::string>& allowed) {
        if (queued.empty()) throw std::runtime_error("walkthrough: no answer for " + box);
        std::string a = queued.front();
        const bool yesNo = a == "yes" || a == "no";
        if (allowed.empty() ? yesNo : !yesNo) throw std::runtime_error("walkthrough: \"" + a + "\" does not answer " + box);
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
};

PlayerDialogs& boxes() { return dynamic_cast<PlayerDialogs&>(platform::dialogs()); }

std::size_t pendingAnswers() { return boxes().queued.size(); }

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("walkthrough: " + what);
}

struct TownButton {
    const char* town;
    const char* button;
};
const TownButton kTownButtons[] = {
    {"Dalmuth", "cmddalmuth"}, {"Osgaloth", "cmdosgaloth"}, {"Peromatica", "cmdperomatica"},
    {"Palleth", "cmdpalleth"}, {"Ogrin", "cmdogrin"},       {"Tyrolia", "cmdtyrolia"},
    {"SCircle", "cmdstonecircle"},
};

bool isMonster(char c) { return c >= 'a' && c <= 'u'; }

} // namespace

void Player::answer(const Answers& answers) {
    for (const std::string& a : answers) {
        if (a != "yes" && a != "no" && a != "cancel" && a.rfind("=", 0) != 0 && a.rfind("file:", 0) != 0)
            throw std::invalid_argument("an answer is yes, no, cancel, =text or file:path: " + a);
        boxes().queued.push_back(a);
    }
}

Battle& Player::battle() { return platform::screenAs<Battle>(screens::Battle); }

TownScreen& Player::town() { return platform::screenAs<TownScreen>(G.Location); }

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

// The enemy menus of the free battles, the level each class takes them on from, and the most
// their enemies may take in one turn (a double blow of the strongest, made deadlier).
struct EnemyMenu {
    const char* item;
    int knightFrom, wizardFrom;
    int danger;
};
const EnemyMenu kEnemyMenus[] = {
    {"mnustrong", 25, 25, 5600},
    {"mnucommon", 6, 9, 1625},
    {"mnuweak", 1, 1, 350},
};

void Player::gainLevels(int level) {
    if (G.Level >= level) return;
    require(onView(screens::Townselection), "free battles begin at the town selection");
    require(platform::screen(screens::Townselection).menu("mnugexp").click(), "Gain Exp");
    while (G.Level < level) {
        const EnemyMenu* menu = &kEnemyMenus[0];
        while (G.Level < (G.CharType == "Wizard" ? menu->wizardFrom : menu->knightFrom)) ++menu;
        // Too weak for one more fight, with no potion left and no level to come at its
        // set-up (a level fills the life): the levels wait for an inn.
        const bool levelComing = G.Experience >= G.NextLevelExp;
        if (G.LifePotions == 0 && G.HP <= menu->danger && !levelComing) break;
        require(battle().menu(menu->item).click(), std::string("the enemy menu ") + menu->item);
        fightToTheEnd();
    }
    require(battle().cmdgotown.click(), "Go back after the free battles");
    require(onView(screens::Townselection), "the town selection after the free battles");
}

TownScreen& Player::travelTo(const std::string& name) {
    require(onView(screens::Townselection), "travel begins at the town selection");
    for (const TownButton& b : kTownButtons) {
        if (name == b.town) require(platform::screen(screens::Townselection).button(b.button).click(), b.button);
    }
    platform::advance(25); // the town's piece begins once the click was handled
    require(onView(name), "arrived in " + name);
    return town();
}

void Player::settleFight() { platform::advance(1); }

void Player::afterEachKey() {
    if (onView(screens::Battle)) fightToTheEnd();
    require(pendingAnswers() == 0, "a box the route expected was not shown");
}

void Player::keys(const std::string& keys, const Answers& answers) {
    answer(answers);
    for (char k : keys) {
        town().typeKey(k, k != 't');
        afterEachKey();
    }
}

// The keys of a way from the character's cell to the goal over the cells `open` allows;
// "" when there is none.
std::string Player::wayTo(int row, int column, const std::function<bool(int, int)>& open) {
    using Cell = std::pair<int, int>;
    const Cell start{G.Char_Y + 1, G.Char_X + 1};
    const Cell goal{row, column};
    struct Step {
        int rowStep, columnStep;
        char key;
    };
    const Step steps[] = {{-1, 0, '8'}, {1, 0, '2'}, {0, -1, '4'}, {0, 1, '6'}};
    // Breadth first from the character's cell; each cell remembers the key that reached it.
    std::map<Cell, std::pair<Cell, char>> cameFrom{{start, {start, '\0'}}};
    std::deque<Cell> queue{start};
    while (!queue.empty() && !cameFrom.count(goal)) {
        const Cell c = queue.front();
        queue.pop_front();
        for (const Step& s : steps) {
            const Cell n{c.first + s.rowStep, c.second + s.columnStep};
            if (cameFrom.count(n) || !open(n.first, n.second)) continue;
            cameFrom[n] = {c, s.key};
            queue.push_back(n);
        }
    }
    std::string keys;
    if (!cameFrom.count(goal)) return keys;
    for (Cell c = goal; c != start; c = cameFrom[c].first) keys.insert(keys.begin(), cameFrom[c].second);
    return keys;
}

void Player::walkTo(int row, int column) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        TownScreen& t = town();
        if (G.Char_Y + 1 == row && G.Char_X + 1 == column) return;
        if (std::getenv("VARNHOLM_WALK_TRACE"))
            std::fprintf(stderr, "walk to (%d, %d) from (%d, %d)\n", row, column, G.Char_Y + 1, G.Char_X + 1);
        auto ground = [&](int r, int c) {
            const char letter = cellAt(r, c);
            return letter != '\0' && t.data().passable.find(letter) != std::string::npos;
        };
        // Around the monsters where there is a way; through them (fighting) where there is not.
        std::string keys = wayTo(row, column, ground);
        if (keys.empty()) keys = wayTo(row, column, [&](int r, int c) { return ground(r, c) || isMonster(cellAt(r, c)); });
        require(!keys.empty(), "no way to (" + std::to_string(row) + ", " + std::to_string(column) + ") in " +
                                   G.Location);
        // Walk until a fight or a refused step changes the map; then plan again.
        for (char key : keys) {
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

void Player::talk(const Answers& answers) { keys("t", answers); }

void Player::talkTo(int row, int column, const Answers& answers) {
    walkTo(row + 1, column);
    talk(answers);
}

void Player::leaveTown() {
    town().typeKey('t');
    require(onView(screens::Townselection), "the vortex leads to the town selection");
}

// What the enemy's next turn may take at most: a double blow at the top of its range.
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
    if (wizard && G.MP < 90 && G.MagicPotions > 0 && b.mnumagicpotion.click()) return;
    // Time Erase against a thief: his blows lose their sting while time stands still.
    platform::Button* spell = G.MP >= 1500 && G.EnemyName == "Thief" && b.cmdterase.usable() ? &b.cmdterase
                              : G.MP >= 700                                                ? &b.cmdebolt
                              : G.MP >= 90                                                 ? &b.cmdfireball
                                                                                           : &b.cmdlightning;
    for (platform::Button* button : {&b.cmdxenir, &b.cmdspower, &b.cmdscombo, &b.cmdmswing, &b.cmdslash, spell,
                                     &b.cmdebolt, &b.cmdfireball, &b.cmdlightning}) {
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
                     fights_, enemy.c_str(), G.Level, G.HP, G.MP, G.LifePotions, G.MagicPotions, G.DeathFairies,
                     G.Money, G.BankMoney);
    int watches = 0;
    for (int blows = 0; blows < 2000; ++blows) {
        if (!onView(screens::Battle)) {
            require(!onView(screens::Underworld), "the character died fighting " + enemy);
            return; // the ending
        }
        Battle& b = battle();
        if (G.HP <= 0 && b.mnudfairy.usable()) {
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
        const int count = 2 * keep;
        const std::int64_t price = std::int64_t(count) * 500 * (wizard ? 2 : 1) + 1;
        haveCoins(static_cast<int>(price));
        if (G.Money >= price) buyPotions(count);
    }
    caring_ = false;
}

void Player::restIfWeak() {
    const bool weak = G.HP * 5 < Max_HP() * 3 || (G.CharType == "Wizard" && G.MP * 2 < Max_MP());
    if (!weak || services_.innRow == 0) return;
    toTheInn();
    talk({"yes", "no"}); // a night, and no save
}

void Player::buyPotions(int count) {
    require(services_.apothecaryRow > 0, "no apothecary in " + G.Location);
    const std::string n = "=" + std::to_string(count);
    if (G.CharType == "Wizard") talkTo(services_.apothecaryRow, services_.apothecaryColumn, {"yes", n, n});
    else talkTo(services_.apothecaryRow, services_.apothecaryColumn, {"yes", n});
}

void Player::train(int row, int column, int pushes) {
    haveCoins(7500);
    walkTo(row + 1, column);
    answer({"yes"}); // "Want to train? It costs 7500 coins."
    TownScreen& t = town();
    t.keyDown('T'); // the talk key's release goes to the box
    t.keyPress('t');
    require(pendingAnswers() == 0 && t.ATraining, "the weight man's training, with " + std::to_string(G.Money) + " coins");
    for (int push = 0; push < pushes; ++push) t.keyUp(platform::keys::Numpad8);
    platform::advance(5000);
    require(!t.ATraining, "the training's end");
}

void Player::haveCoins(int coins) {
    if (G.Money >= coins || G.BankMoney <= 0 || services_.bankerRow == 0) return;
    bank(-static_cast<int>(std::min<std::int64_t>(G.BankMoney, coins - G.Money)));
}

void Player::bank(int coins) {
    require(services_.bankerRow > 0, "no bank in " + G.Location);
    openDoor(services_.bankDoorRow, services_.bankDoorColumn);
    talkTo(services_.bankerRow, services_.bankerColumn, {"yes"});
    require(onView(screens::Bank), "the bank after the banker's Yes");
    platform::Form& bank = platform::screen(screens::Bank);
    answer({"=" + std::to_string(coins < 0 ? -coins : coins)});
    require(bank.button(coins < 0 ? "cmdwmoney" : "cmddmoney").click(), "the bank's money button");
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

// The stone circle's townsfolk and quest: the vampire's bargain for the guide, the guide's
// gift of the dark path, the guard, the six gates that each take back a talisman, Eretharr
// and the Xenir Sword, and the warp to Polyform.
#include "towns.h"

#include "quests/quest_steps.h"
#include "quests/talk.h"

#include "core/arithmetic.h"
#include "core/fight_start.h"
#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "map/town_screen.h"
#include "platform/dialogs.h"

#include <string>
#include <utility>
#include <vector>

namespace {

namespace st = stages::scircle;

// The talismans the gates take back, in the order they ask for them: the gate opened while
// STalismans is k asks for row k, whichever gate it is.
struct GateTalisman {
    const char* name;
    bool GameState::*flag;
};
const GateTalisman kGateOrder[] = {
    {"Pendant of Channeling", &GameState::PendantOfChanneling},
    {"Sheath of King Aster", &GameState::SheathOfKingAster},
    {"Crystal Staff", &GameState::CrystalStaff},
    {"Golden Gloves of Combat", &GameState::GoldenGloves},
    {"Dragon Stone", &GameState::DragonStone},
    {"Ring of Valor", &GameState::RingOfValor},
};
constexpr int kGates = sizeof kGateOrder / sizeof kGateOrder[0];

// The vampire's price for his captive: a level, all the money and every Death Fairy.
bool canPayTheVampire() {
    return std::int64_t{G.BankMoney} + G.Money > 5000 && G.Level > 1 && G.DeathFairies > 1;
}

void payTheVampire() {
    addTo(G.Level, -1);
    if (G.CharType == "Knight" || G.CharType == "Wizard") G.HP = Max_HP();
    if (G.CharType == "Wizard") G.MP = Max_MP();
    G.DeathFairies = 0;
    G.BankMoney = 0;
    G.Money = 0;
}

bool killedEnough() {
    return G.EnemiesKilled >= 100;
}

// The vampire's deal, asked in a box: on Yes, and with the price to pay, the stone and the
// vampire give way to the guide's corner.
void sacrifice(TownScreen& town) {
    if (!platform::askYesNo("Do you want to sacrifice?", "Sacrifice")) {
        town.say(
            "The vampire says, 'Not interested? I may not offer much, but I'm sure that man has something "
            "to hide...'");
    } else if (!canPayTheVampire()) {
        town.say(
            "The vampire says, 'Is life not precious enough to you? The Underworld should be the last "
            "place you wish for, and the riches of the living your goal. I have no need of those who love "
            "death.'");
    } else {
        setCells(4, 4, "AA");
        town.Draw_Position();
        enterStage(town, st::TalkGuide);
        payTheVampire();
        town.say("The vampire disappears, and many of your belongings with him. You wonder how much you "
                 "have lost, and hope the guide is worth the trouble.");
    }
}

// Thrown aside, the guard flies off to the east, spinning (the screen's tmrmover).
void throwGuard(TownScreen& town) {
    town.I_X = 23;
    town.I_Y = 9;
    town.I_Previous = "E";
    town.Rotate = 1;
    if (town.tmrmover) town.tmrmover->setEnabled(true);
}

bool strongEnough() {
    return G.Strength >= 8;
}
bool noSword() {
    return !G.XenirSword;
}

void gate(TownScreen& town) {
    const int k = town.STalismans;
    if (k < 0 || k >= kGates) return; // every gate is open
    const GateTalisman& t = kGateOrder[k];
    const bool yes =
        platform::askYesNo(std::string("Do you want to sacrifice the ") + t.name + "?", "Sacrifice Talisman");
    if (!yes || !(G.*t.flag)) {
        town.say("The gate looms over your head, appearing immutable and impervious to the elements.");
        return;
    }
    G.*t.flag = false;
    setTalkCell('E');
    town.Draw_Position();
    addTo(town.STalismans, 1);
    town.say(std::string("You cast off the ") + t.name + " and watch the gate disappear.");
}

void fightEretharr(TownScreen& town) {
    startFight({.enemy = "Eretharr"});
    town.say("You engage in combat for the almighty Xenir Sword!");
}

// Polyform takes the form that answers the character's class.
void warp(TownScreen& town) {
    // A class of another name (the developer screen's) meets whatever enemy was named last.
    const std::string form = G.CharType == "Wizard"   ? "WPolyform"
                             : G.CharType == "Knight" ? "KPolyform"
                                                      : G.EnemyName;
    startFight({.enemy = form});
    enterStage(town, st::Polyform);
    town.say("You warp to Polyform's lair to rid the world of the High Dark Wizard once and for all.");
}

const std::vector<QuestStep>& steps() {
    static const std::vector<QuestStep> table = {
        // The vampire, who holds the guide captive.
        {.letter = '2',
         .stages = {stages::NotBegun},
         .when = killedEnough,
         .line =
             "The vampire says, 'This man would make a nice dinner... unless you want to free him. Then "
             "you had better be prepared to sacrifice a few things.' Remembering how vampires play things "
             "down, you wonder how much you will have to give up. Hopefully not your whole life.",
         .next = st::Sacrifice},
        {.letter = '2',
         .stages = {stages::NotBegun},
         .line = "The vampire says, 'You have not steeped your hands in enough blood to be worthy of my "
                 "consideration.'"},
        {.letter = '2', .stages = {st::Sacrifice}, .then = sacrifice},
        {.letter = '2'}, // nothing more to say

        // The guide.
        {.letter = '1',
         .stages = {st::TalkGuide},
         .line =
             "The guide says, 'Thank you for your noble sacrifice. I cannot give you any material reward, "
             "but I can point the way to the Xenir Sword. You must have collected every talisman of the "
             "land, for you will have to sacrifice them on the way. I grant you the power to walk across "
             "the blackness; finding the way is up to you.'",
         .next = st::Black},
        {.letter = '1',
         .when = noSword,
         .line = "The guide says, 'Go on... the Xenir Sword will conquer your hated enemy.'"},
        {.letter = '1',
         .line = "The guide says, 'Congratulations! Your battle with Polyform should be quick.'"},
        {.letter = '3',
         .when = strongEnough,
         .line =
             "You angrily toss the guard aside. Since you've come this far, nothing is going to stop you!",
         .then = throwGuard},
        {.letter = '3',
         .line = "The guard says, 'This is as far as you go towards the Xenir Sword.' You try to shove him "
                 "aside, but you are too weak."},
        {.letter = 'G', .then = gate}, // a talisman gate
        // Neither Eretharr nor the warp asks for a stage: the road decides what can be reached.
        {.letter = 'X', .next = st::FightEretharr, .then = fightEretharr},
        {.letter = 'P', .then = warp},
    };
    return table;
}

bool scircleAnswers(TownScreen& town, char letter) {
    return answerFromSteps(town, steps(), letter);
}

} // namespace

void registerSCircleQuest() {
    TownQuestHooks hooks;
    hooks.talk = [](TownScreen& town) { return talkInTown(town, scircleAnswers); };
    setTownQuestHooks(screens::SCircle, std::move(hooks));
}

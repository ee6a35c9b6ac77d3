// The stone circle's townsfolk and quest: the vampire's bargain for the guide, the guide's
// gift of the dark path, the guard, the six gates that each take back a talisman, Eretharr
// and the Xenir Sword, and the warp to Polyform.
#include "towns.h"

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

void vampire(TownScreen& town) {
    if (G.QuestItem == stages::NotBegun) {
        if (G.EnemiesKilled < 100) {
            town.say("The vampire says, 'You have not steeped your hands in enough blood to be worthy of my "
                     "consideration.'");
            return;
        }
        enterStage(town, st::Sacrifice);
        town.say(
            "The vampire says, 'This man would make a nice dinner... unless you want to free him. Then you "
            "had better be prepared to sacrifice a few things.' Remembering how vampires play things down, "
            "you wonder how much you will have to give up. Hopefully not your whole life.");
    } else if (G.QuestItem == st::Sacrifice) {
        if (!platform::askYesNo("Do you want to sacrifice?", "Sacrifice")) {
            town.say("The vampire says, 'Not interested? I may not offer much, but I'm sure that man has "
                     "something "
                     "to hide...'");
        } else if (!canPayTheVampire()) {
            town.say(
                "The vampire says, 'Is life not precious enough to you? The Underworld should be the last "
                "place you wish for, and the riches of the living your goal. I have no need of those who "
                "love "
                "death.'");
        } else {
            setCells(4, 4, "AA"); // the stone and the vampire give way
            town.Draw_Position();
            enterStage(town, st::TalkGuide);
            payTheVampire();
            town.say(
                "The vampire disappears, and many of your belongings with him. You wonder how much you have "
                "lost, and hope the guide is worth the trouble.");
        }
    }
}

void guide(TownScreen& town) {
    if (G.QuestItem == st::TalkGuide) {
        enterStage(town, st::Black);
        town.say(
            "The guide says, 'Thank you for your noble sacrifice. I cannot give you any material reward, but "
            "I can point the way to the Xenir Sword. You must have collected every talisman of the land, for "
            "you will have to sacrifice them on the way. I grant you the power to walk across the blackness; "
            "finding the way is up to you.'");
    } else if (!G.XenirSword) {
        town.say("The guide says, 'Go on... the Xenir Sword will conquer your hated enemy.'");
    } else {
        town.say("The guide says, 'Congratulations! Your battle with Polyform should be quick.'");
    }
}

// Thrown aside, the guard flies off to the east, spinning (the screen's tmrmover).
void guard(TownScreen& town) {
    if (G.Strength < 8) {
        town.say(
            "The guard says, 'This is as far as you go towards the Xenir Sword.' You try to shove him aside, "
            "but you are too weak.");
        return;
    }
    town.say("You angrily toss the guard aside. Since you've come this far, nothing is going to stop you!");
    town.I_X = 23;
    town.I_Y = 9;
    town.I_Previous = "E";
    town.Rotate = 1;
    if (town.tmrmover) town.tmrmover->setEnabled(true);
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

void eretharr(TownScreen& town) {
    enterStage(town, st::FightEretharr);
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

bool scircleAnswers(TownScreen& town, char letter) {
    switch (letter) {
    case '2':
        vampire(town);
        return true;
    case '1':
        guide(town);
        return true;
    case '3':
        guard(town);
        return true;
    case 'G':
        gate(town);
        return true;
    case 'X':
        eretharr(town);
        return true;
    case 'P':
        warp(town);
        return true;
    default:
        return false;
    }
}

} // namespace

void registerSCircleQuest() {
    TownQuestHooks hooks;
    hooks.talk = [](TownScreen& town) { return talkInTown(town, scircleAnswers); };
    setTownQuestHooks(screens::SCircle, std::move(hooks));
}

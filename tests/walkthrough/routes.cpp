#include "routes.h"

#include "core/game_state.h"
#include "core/screen_names.h"

#include "quest_roads.h"

#include "platform/app.h"
#include "platform/screens.h"

#include <stdexcept>

namespace {

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("walkthrough: " + what);
}

// Talks in turn (to the cell, from below), resting at the inn between them when the
// character is weak.
struct Talk {
    int row, column;
};
void talks(Player& p, std::initializer_list<Talk> list) {
    for (const Talk& t : list) {
        p.restIfWeak();
        p.talkTo(t.row, t.column);
        platform::advance(2000); // a figure on the move comes to rest
    }
}

// Dalmuth: the blue egg for the mayor, through the farmer's family.
void dalmuth(Player& p, const std::string& folder) {
    p.travelTo("Dalmuth");
    p.setServices({.doorRow = 19, .doorColumn = 19, .innRow = 18, .innColumn = 17, .apothecaryRow = 29,
                   .apothecaryColumn = 22, .bankerRow = 4, .bankerColumn = 36, .bankDoorRow = 8, .bankDoorColumn = 40});
    // The thieves take coins: what the potions do not cost goes into the bank, in the mayor's
    // house.
    p.depositAllBut(G.CharType == "Wizard" ? 6500 : 3500);
    p.buyPotions(6, 6);
    talks(p, {{8, 40},   // the mayor's door
              {5, 39},   // the mayor
              {27, 38},  // the wife
              {14, 23},  // the son: an apple
              {3, 17},   // the farmer: hay
              {14, 23}}); // the son: carrots
    // Saved at the inn halfway through, and continued in a new run of the program.
    p.restAndSave(folder + "/dalmuth.vrh");
    p.continueInNewRun(folder + "/dalmuth.vrh");
    talks(p, {{31, 8},   // the locked door opens with the key
              {29, 8},   // the husband: the egg
              {5, 39}}); // the mayor: the Pendant
    require(G.PendantOfChanneling, "the Pendant of Channeling");
    p.walkTo(4, 4);
    p.leaveTown();
}

// Sixty pushes against the weight man north of the cell.
void train(Player& p, int row, int column) {
    const int strength = G.Strength;
    p.train(row, column, 60);
    require(G.Strength == strength + 6, "six Strength from sixty pushes");
}

// A town's road of talks from the quest tests, resting at the inn between the steps when
// the character is weak.
void road(Player& p, const std::vector<QuestStepPlayed>& steps) {
    for (const QuestStepPlayed& step : steps) {
        p.restIfWeak();
        p.walkTo(step.standRow, step.standColumn);
        if (step.fight != QuestStepPlayed::OnTheWay) p.talk();
        platform::advance(2000); // a figure on the move comes to rest
        require(G.QuestItem == step.stage, std::string("the step: ") + step.what);
    }
}

// A town's road of more than talks, from the quest tests.
void journey(Player& p, const std::vector<JourneyStep>& steps) {
    for (const JourneyStep& step : steps) {
        p.restIfWeak();
        switch (step.kind) {
        case JourneyStep::Talk:
        case JourneyStep::QuestFight: p.talkTo(step.row, step.column); break;
        case JourneyStep::BeatMonsters: p.beatMonsters(step.row, step.column, step.row2, step.column2); break;
        case JourneyStep::CatchToken: p.catchFigure(); break;
        }
        platform::advance(2000); // a figure on the move comes to rest
        require(G.QuestItem == step.stage, "the step to stage \"" + std::string(step.stage) + "\"");
    }
}

// Peromatica: the five teachers' missions, for the Crystal Staff.
void peromatica(Player& p) {
    p.travelTo("Peromatica");
    p.setServices({.doorRow = 6, .doorColumn = 23, .innRow = 5, .innColumn = 26, .bankerRow = 4,
                   .bankerColumn = 25, .bankDoorRow = 6, .bankDoorColumn = 23});
    journey(p, peromaticaRoad());
    require(G.CrystalStaff, "the Crystal Staff");
    p.walkTo(4, 4);
    p.leaveTown();
}

// Palleth: the contestants' gear, the orcs and the undead squad, for the Golden Gloves.
void palleth(Player& p) {
    p.travelTo("Palleth");
    p.setServices({.innRow = 16, .innColumn = 32, .bankerRow = 15, .bankerColumn = 14});
    journey(p, pallethRoad());
    require(G.GoldenGloves, "the Golden Gloves of Combat");
    p.walkTo(4, 4);
    p.leaveTown();
}

// The stone circle: the vampire's price, the guide's dark path, the guard thrown aside, the six
// gates that each take back a talisman, Eretharr and the Xenir Sword; then the warp to
// Polyform and the last fight.
void stoneCircle(Player& p) {
    p.travelTo(screens::SCircle);
    p.setServices({.innRow = 13, .innColumn = 13, .bankerRow = 12, .bankerColumn = 9});
    const Answers sacrifice = {"yes"};
    talks(p, {{4, 5}}); // the vampire
    p.talkTo(4, 5, sacrifice); // his price
    talks(p, {{3, 4},   // the guide
              {9, 23}}); // the guard
    for (const Talk& gate : {Talk{8, 23}, {12, 28}, {6, 28}, {3, 23}, {5, 33}, {12, 39}}) {
        p.restIfWeak();
        p.talkTo(gate.row, gate.column, sacrifice);
        platform::advance(2000);
    }
    talks(p, {{7, 42}}); // Eretharr
    require(G.XenirSword, "the Xenir Sword");
    p.walkTo(6, 14);
    p.keys("8"); // into the ring of stones
    p.talk();    // the warp: Polyform
    // The ending tells its story and parades the cast on the clock; the credits come last,
    // with the way out.
    require(Player::onView(screens::Ending), "the ending after the victory");
    platform::Button& out = platform::screen(screens::Ending).button("cmdquit");
    for (int second = 0; second < 600 && !out.visible(); ++second) platform::advance(1000);
    require(out.visible(), "the credits");
}

// Osgaloth: the wolf lured with a seasoned ham, for the king's sheath.
void osgaloth(Player& p) {
    p.travelTo("Osgaloth");
    p.setServices({.doorRow = 21, .doorColumn = 12, .innRow = 19, .innColumn = 12, .apothecaryRow = 22,
                   .apothecaryColumn = 23, .bankerRow = 4, .bankerColumn = 42, .bankDoorRow = 6, .bankDoorColumn = 42});
    p.haveCoins(2000); // the logger's fee and the inn's nights
    road(p, osgalothRoad());
    require(G.SheathOfKingAster, "the Sheath of King Aster");
    // Life potions for the free battles to come.
    p.haveCoins(6000);
    p.buyPotions(10, 0);
    p.walkTo(4, 4);
    p.leaveTown();
}

// Tyrolia: the tyrant unmasked for the Ring of Valor. The Dragon Stone wards off the Death
// Knight's deadly axe.
void tyrolia(Player& p) {
    p.travelTo("Tyrolia");
    p.setServices({.doorRow = 31, .doorColumn = 6, .innRow = 30, .innColumn = 7, .apothecaryRow = 4,
                   .apothecaryColumn = 34, .bankerRow = 29, .bankerColumn = 5, .bankDoorRow = 31, .bankDoorColumn = 6});
    road(p, tyroliaRoad());
    require(G.RingOfValor, "the Ring of Valor");
    // Tyrolia's weight man, for the Strength that throws the stone circle's guard aside.
    p.talkTo(6, 11); // his door
    train(p, 4, 11);
    // The last apothecary on the road: Life potions for the stone circle, where the vampire's
    // price is every Death Fairy.
    p.haveCoins(20000);
    p.buyPotions(20, G.CharType == "Wizard" ? 10 : 0);
    p.walkTo(4, 4);
    p.leaveTown();
}

// Ogrin: the mystery man's errands, three villagers led home, the weight man's training, the
// goddess and the dragon, for the Dragon Stone.
void ogrin(Player& p) {
    p.travelTo("Ogrin");
    p.setServices({.doorRow = 8, .doorColumn = 15, .innRow = 5, .innColumn = 22, .apothecaryRow = 28,
                   .apothecaryColumn = 37, .bankerRow = 4, .bankerColumn = 13, .bankDoorRow = 8,
                   .bankDoorColumn = 15});
    talks(p, {{8, 15},  // the doors open
              {8, 18},  // the writing
              {8, 11},  // the man: a scythe
              {8, 43}, {7, 43}, {6, 43}, {5, 43}, {4, 43}, {3, 43}, // the shrubs, cut from below
              {8, 11},  // the man: the weight man is lost
              {27, 7},  // the way to him
              {26, 7},  // the weight man follows
              {8, 11},  // home; the second villager
              {31, 42}, // he follows
              {8, 11}}); // home; the third villager
    // The weight man, home again, trains the Strength that kicks the fighter's door down.
    train(p, 4, 15);
    talks(p, {{20, 41}, // the fighter's door kicked down
              {18, 41}, // the fighter
              {8, 11},  // the fourth villager
              {5, 21},  // the old villager follows
              {28, 37}, // to the apothecary
              {20, 15}, // to the flowers
              {8, 11},  // the goddess calls
              {19, 15}}); // the goddess: the dragon wakes
    p.walkTo(22, 15); // the dragon beside the way
    talks(p, {{19, 15}}); // the goddess: the Dragon Stone
    require(G.DragonStone, "the Dragon Stone");
    p.walkTo(4, 4);
    p.leaveTown();
}

} // namespace

// The towns in an order that suits both classes: the thieves' towns first, after free
// battles up to the levels that beat them; then levels (and the weight man's fee) for the
// strong monsters of Ogrin, whose Dragon Stone wards off the Death Knight's axe in Tyrolia.
void playTheWholeGame(Player& p, const std::string& charType, const std::string& folder) {
    p.beginGame(charType, charType == "Knight" ? "Aster" : "Merrow");
    p.gainLevels(charType == "Knight" ? 5 : 26); // the Wizard with the Aerir spell
    dalmuth(p, folder);
    osgaloth(p);
    p.gainLevels(charType == "Knight" ? 25 : 40, 10000); // and the weight man's fee
    ogrin(p);
    tyrolia(p);
    peromatica(p);
    palleth(p);
    stoneCircle(p);
}

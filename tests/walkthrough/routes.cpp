#include "routes.h"

#include "core/game_state.h"
#include "core/screen_names.h"

#include "quest_roads.h"

#include "platform/app.h"

#include <stdexcept>

namespace {

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("walkthrough: " + what);
}

// Dalmuth: the blue egg for the mayor, through the farmer's family.
// Talks in turn, resting at the inn between them when the character is weak.
struct Talk {
    int row, column;
};
void talks(Player& p, std::initializer_list<Talk> list) {
    for (const Talk& t : list) {
        p.restIfWeak();
        p.talkTo(t.row, t.column);
    }
}

void dalmuth(Player& p, const std::string& folder) {
    p.travelTo("Dalmuth");
    p.setServices({.doorRow = 19, .doorColumn = 19, .innRow = 18, .innColumn = 17, .apothecaryRow = 29,
                   .apothecaryColumn = 22, .bankerRow = 4, .bankerColumn = 36, .bankDoorRow = 8, .bankDoorColumn = 40});
    p.buyPotions(6);
    // The thieves take coins: what is not needed soon goes into the bank, in the mayor's house.
    if (G.Money > 4000) p.bank(G.Money - 4000);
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

// A town's road of talks from the quest tests, resting at the inn between the steps when
// the character is weak.
void road(Player& p, const std::vector<QuestStepPlayed>& steps) {
    for (const QuestStepPlayed& step : steps) {
        p.restIfWeak();
        p.haveCoins(1000);
        p.walkTo(step.standRow, step.standColumn);
        if (step.fight != QuestStepPlayed::OnTheWay) p.talk();
        platform::advance(2000); // a figure on the move comes to rest
        require(G.QuestItem == step.stage, std::string("the step: ") + step.what);
    }
}

// Osgaloth: the wolf lured with a seasoned ham, for the king's sheath.
void osgaloth(Player& p) {
    p.travelTo("Osgaloth");
    p.setServices({.doorRow = 21, .doorColumn = 12, .innRow = 19, .innColumn = 12, .apothecaryRow = 22,
                   .apothecaryColumn = 23, .bankerRow = 4, .bankerColumn = 42, .bankDoorRow = 6, .bankDoorColumn = 42});
    road(p, osgalothRoad());
    require(G.SheathOfKingAster, "the Sheath of King Aster");
    p.walkTo(4, 4);
    p.leaveTown();
}

// Tyrolia: the tyrant unmasked for the Ring of Valor; the weight man trains on the way.
void tyrolia(Player& p) {
    p.travelTo("Tyrolia");
    p.setServices({.doorRow = 31, .doorColumn = 6, .innRow = 30, .innColumn = 7, .apothecaryRow = 4,
                   .apothecaryColumn = 34, .bankerRow = 29, .bankerColumn = 5, .bankDoorRow = 31, .bankDoorColumn = 6});
    p.talkTo(6, 11); // the weight man's door
    const int strength = G.Strength;
    p.train(4, 11, 60);
    require(G.Strength == strength + 6, "six Strength from sixty pushes");
    road(p, tyroliaRoad());
    require(G.RingOfValor, "the Ring of Valor");
    p.walkTo(4, 4);
    p.leaveTown();
}

} // namespace

void playTheWholeGame(Player& p, const std::string& charType, const std::string& folder) {
    p.beginGame(charType, charType == "Knight" ? "Aster" : "Merrow");
    p.gainLevels(charType == "Knight" ? 5 : 16);
    dalmuth(p, folder);
    if (charType != "Knight") return; // the Wizard's road goes on from here once Dalmuth is his
    osgaloth(p);
    p.gainLevels(25);
    tyrolia(p);
}

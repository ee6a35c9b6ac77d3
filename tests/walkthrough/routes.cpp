#include "routes.h"

#include "core/game_state.h"
#include "core/screen_names.h"

#include "road.h"

#include "platform/app.h"
#include "platform/screens.h"

#include <stdexcept>

namespace {

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("walkthrough: " + what);
}

// Dalmuth: the blue egg for the mayor, through the farmer's family.
void dalmuth(Player& p, const std::string& folder) {
    p.travelTo("Dalmuth");
    p.setServices({.doorRow = 19,
                   .doorColumn = 19,
                   .innRow = 18,
                   .innColumn = 17,
                   .apothecaryRow = 29,
                   .apothecaryColumn = 22,
                   .bankerRow = 4,
                   .bankerColumn = 36,
                   .bankDoorRow = 8,
                   .bankDoorColumn = 40});
    // The thieves take coins: what the potions do not cost goes into the bank, in the mayor's
    // house.
    p.depositAllBut(G.CharType == "Wizard" ? 6500 : 3500);
    p.buyPotions(6, 6);
    // Saved at the inn halfway through, and continued in a new run of the program.
    const std::string file = folder + "/dalmuth.vrh";
    p.playRoad(dalmuthRoad(), {.checkAll = false, .hooks = {{"the son takes the carrots", {}, [&p, file] {
                                                                 p.restAndSave(file);
                                                                 p.continueInNewRun(file);
                                                             }}}});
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

// A town's road from the quest tests, resting at the inn between the steps when the
// character is weak; each step's stage is checked.
void road(Player& p, const Road& r) {
    p.playRoad(r, {.checkAll = false});
}

// Peromatica: the five teachers' missions, for the Crystal Staff.
void peromatica(Player& p) {
    p.travelTo("Peromatica");
    p.setServices({.doorRow = 6,
                   .doorColumn = 23,
                   .innRow = 5,
                   .innColumn = 26,
                   .bankerRow = 4,
                   .bankerColumn = 25,
                   .bankDoorRow = 6,
                   .bankDoorColumn = 23});
    road(p, peromaticaRoad());
    require(G.CrystalStaff, "the Crystal Staff");
    p.walkTo(4, 4);
    p.leaveTown();
}

// Palleth: the contestants' gear, the orcs and the undead squad, for the Golden Gloves.
void palleth(Player& p) {
    p.travelTo("Palleth");
    p.setServices({.innRow = 16, .innColumn = 32, .bankerRow = 15, .bankerColumn = 14});
    road(p, pallethRoad());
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
    road(p, stoneCircleRoad());
    require(G.XenirSword, "the Xenir Sword");
    p.walkTo(6, 14);
    p.keys("8"); // into the ring of stones
    p.talk();    // the warp: Polyform
    // The ending tells its story and parades the cast on the clock; the credits come last,
    // with the way out.
    require(Player::onView(screens::Ending), "the ending after the victory");
    platform::Button& out = platform::screen(screens::Ending).button("cmdquit");
    for (int second = 0; second < 600 && !out.visible(); ++second)
        platform::advance(1000);
    require(out.visible(), "the credits");
}

// Osgaloth: the wolf lured with a seasoned ham, for the king's sheath.
void osgaloth(Player& p) {
    p.travelTo("Osgaloth");
    p.setServices({.doorRow = 21,
                   .doorColumn = 12,
                   .innRow = 19,
                   .innColumn = 12,
                   .apothecaryRow = 22,
                   .apothecaryColumn = 23,
                   .bankerRow = 4,
                   .bankerColumn = 42,
                   .bankDoorRow = 6,
                   .bankDoorColumn = 42});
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
    p.setServices({.doorRow = 31,
                   .doorColumn = 6,
                   .innRow = 30,
                   .innColumn = 7,
                   .apothecaryRow = 4,
                   .apothecaryColumn = 34,
                   .bankerRow = 29,
                   .bankerColumn = 5,
                   .bankDoorRow = 31,
                   .bankDoorColumn = 6});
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
    p.setServices({.doorRow = 8,
                   .doorColumn = 15,
                   .innRow = 5,
                   .innColumn = 22,
                   .apothecaryRow = 28,
                   .apothecaryColumn = 37,
                   .bankerRow = 4,
                   .bankerColumn = 13,
                   .bankDoorRow = 8,
                   .bankDoorColumn = 15});
    road(p, ogrinRoad());
    require(G.DragonStone, "the Dragon Stone");
    p.walkTo(4, 4);
    p.leaveTown();
}

} // namespace

// The towns in an order that suits both classes: the thieves' towns first, after free
// battles up to the levels that beat them and a visit to the Underworld; then levels (and the weight man's
// fee) for the strong monsters of Ogrin, whose Dragon Stone wards off the Death Knight's axe in Tyrolia.
void playTheWholeGame(Player& p, const std::string& charType, const std::string& folder) {
    p.beginGame(charType, charType == "Knight" ? "Aster" : "Merrow");
    p.gainLevels(charType == "Knight" ? 5 : 26); // the Wizard with the Aerir spell
    // One fight lost on purpose, and the way back through the Underworld.
    p.loseAFightAndVisitTheUnderworld();
    dalmuth(p, folder);
    osgaloth(p);
    p.gainLevels(charType == "Knight" ? 25 : 40, 10000); // and the weight man's fee
    ogrin(p);
    tyrolia(p);
    peromatica(p);
    palleth(p);
    stoneCircle(p);
}

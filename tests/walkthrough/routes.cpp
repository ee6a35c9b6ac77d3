#include "routes.h"

#include "core/game_state.h"
#include "core/screen_names.h"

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
                   .apothecaryColumn = 22});
    p.buyPotions(6);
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

} // namespace

void playTheWholeGame(Player& p, const std::string& charType, const std::string& folder) {
    p.beginGame(charType, charType == "Knight" ? "Aster" : "Merrow");
    p.gainLevels(charType == "Knight" ? 5 : 11);
    dalmuth(p, folder);
}

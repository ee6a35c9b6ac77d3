#pragma once
// A player for the walkthroughs: plays the game only through its screens, as a person at
// the keyboard would. It walks by the number pad around walls and monsters, fights every
// battle that a step or a talk begins (drinking potions when low, waking by a Death Fairy
// when beaten), gains levels in free battles from the town selection, and answers the boxes
// the route names; plain OK boxes are read and closed.
#include "battle/battle_screen.h"
#include "map/town_screen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// An answer to a box: "yes", "no", "cancel", or "=text" typed into an input box.
using Answers = std::vector<std::string>;

class Player {
public:
    // A new game from the title screen: "Supreme Knight" with a sword word or "Supreme Wizard".
    void beginGame(const std::string& charType, const std::string& name);

    // Free battles from the town selection's "Gain Exp" until the character has this level
    // (the level comes at the set-up of the fight after the experience was won) and carries
    // this many coins, or until it is worn out with no potion left; back at the town
    // selection afterwards.
    void gainLevels(int level, int coins = 0);
    // A town button of the town selection; the town is in front.
    TownScreen& travelTo(const std::string& town);
    // Walks to the cell (Map row, 1-based column), fighting what it meets on the way.
    void walkTo(int row, int column);
    // Walks below the cell and talks to it, answering its boxes.
    void talkTo(int row, int column, const Answers& answers = {});
    // Fights every monster on the map from (row, column) to (lastRow, lastColumn), stepping
    // beside each.
    void beatMonsters(int row, int column, int lastRow, int lastColumn);
    // Lets the figure on the move (the wind token) run until the character can
    // get below it, and talks to it.
    void catchFigure();
    // Talks where the character stands.
    void talk(const Answers& answers = {});
    // Keys typed on the town in front (number pad digits, "t"), each followed by whatever
    // fight it begins.
    void keys(const std::string& keys, const Answers& answers = {});
    // The exit vortex north of the character: back to the town selection.
    void leaveTown();

    // Fights the battle in front to its end: won and back in the town by "Go back", or the
    // final victory with the ending in front.
    void fightToTheEnd();

    // A night at the town's inn (when the money is there), then the game saved to the file
    // through the save screen, and back to the game.
    void restAndSave(const std::string& file);
    // Where a town's inn, apothecary and bank are: the inn's door (0 when it stands open or
    // the town has none) and the cell below the innkeeper; the apothecary's cell; the
    // banker's and the bank's door (0: none).
    struct Services {
        int doorRow = 0, doorColumn = 0;
        int innRow = 0, innColumn = 0;
        int apothecaryRow = 0, apothecaryColumn = 0;
        int bankerRow = 0, bankerColumn = 0;
        int bankDoorRow = 0, bankDoorColumn = 0;
    };
    void setServices(const Services& s) { services_ = s; }
    // A night at the inn when life (or a Wizard's magic) has run below half; nothing else.
    void restIfWeak();
    // Potions from the apothecary: Life potions, and a Wizard's Magic potions.
    void buyPotions(int life, int magic);
    // The weight man north of the cell: paid, pushed against this many times with the
    // keypad 8 in his five seconds, and the Strength taken home.
    void train(int row, int column, int pushes);
    // Coins from the account when fewer than this are carried (and the bank has them).
    void haveCoins(int coins);
    // Coins into the account at the town's bank, all but this many carried.
    void depositAllBut(int coins);
    // A fresh run of the program with a fresh game state, continuing the saved game.
    void continueInNewRun(const std::string& file);

    static TownScreen& town(); // the town Location names
    static bool onView(const std::string& screen);
    int fights() const { return fights_; }

    // Queues answers for the boxes to come.
    static void answer(const Answers& answers);
    // Runs after every key the player types on a town, before the fight it may begin.
    void watchEachKey(std::function<void()> watch) { watch_ = std::move(watch); }

private:
    static Battle& battle();
    static std::int64_t danger();
    void afterEachKey();
    static void settleFight();
    void blow();

    void toTheInn();
    void bank(bool deposit, const std::function<std::int64_t()>& amount);
    // Talks a closed door open (nothing when it stands open, or row 0).
    void openDoor(int row, int column);
    // After a fight on the way: a night at the inn when weak, potions when few are left.
    void takeCare();

    int fights_ = 0;
    Services services_;
    bool caring_ = false;
    std::function<void()> watch_;
};

#pragma once
// The player of the quest tests and the walkthroughs: plays the game only through its
// screens, as a person at the keyboard would. It walks by the number pad around walls and
// monsters, fights every battle that a step or a talk begins (drinking potions when low,
// waking by a Death Fairy when beaten), gains levels in free battles from the town selection,
// plays the towns' roads (road.h) and answers the boxes the road names; plain OK boxes are
// read and closed. Whatever goes wrong throws std::runtime_error, saying where.
#include "road.h"

#include "battle/battle_screen.h"
#include "map/town_screen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// An answer to a box: "yes" or "no" (to any Yes/No box, or with ":text" to the box of that
// text), "cancel", "=text" typed into an input box, "file:path" for a file dialog, "riddle"
// (the Death Fairy shop's riddle answered right) or "god" (the god of the symbol shown, as
// heard in the temple).
using Answers = std::vector<std::string>;

// A check or a change of the game's own at a step of a road, found by the step's name.
struct RoadHook {
    const char* step;
    std::function<void()> before = {}; // before the step is played
    std::function<void()> after = {};  // after the step is played and checked, before any save
};

// How a road is played.
struct RoadPlay {
    // Each step's stage, item pictures, cells, log line, fight and followers are checked; with
    // false only its stage (the walkthroughs, whose chance monsters and own strength change
    // more of the town).
    bool checkAll = true;
    // When given, the game is saved in this folder after each step through the save screen and
    // continued in a new run of the program, which must show the same map and pass the step's
    // checks again; the road goes on from there.
    std::string saveFolder = {};
    std::vector<RoadHook> hooks = {};
    std::function<void()> afterContinue = {}; // what a new run sets again (God mode is never saved)
    // A check of the test's own after each step, and again in the continued game.
    std::function<void(const RoadStep&)> check = {};
    const char* from = nullptr;  // the road starts with this step
    const char* until = nullptr; // and ends after this one
};

// Called after every step of every road any player plays (and after its checks), with the
// town and the step: a place to keep the saved games the road passes through. Empty: none.
void setStepObserver(std::function<void(const std::string& town, const RoadStep& step)> observer);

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

    // Plays the road in its town, which is in front.
    void playRoad(const Road& road, const RoadPlay& how = {});

    // A fight lost on purpose: free battles from the town selection against its deadliest
    // enemies, blow after blow with no potion, until the character falls; no Death Fairy, but
    // the Underworld: a riddle answered at the Death Fairy shop, the gods heard in the temple,
    // the guard, the test of the gods passed, the stone from the final room's table, and the
    // way back to the town selection.
    void loseAFightAndVisitTheUnderworld();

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
    // The game saved to the file through the save screen (as the inn opens it), and continued
    // in a fresh run.
    void saveAndContinue(const std::string& file);

    static TownScreen& town(); // the town Location names
    // The last entry of that town's log, without its two line breaks; "" when the log is empty.
    static std::string lastLine();
    static bool onView(const std::string& screen);
    // The message and input boxes shown since the player's boxes were set up.
    static int boxesShown();
    int fights() const { return fights_; }

    // Called after every key the player types, once the fight it began is over (random play
    // saves its starting points from here).
    std::function<void()> afterEveryKey;

    // Queues answers for the boxes to come.
    static void answer(const Answers& answers);
    // Runs after every key the player types on a town, before the fight it may begin.
    void watchEachKey(std::function<void()> watch) { watch_ = std::move(watch); }

  private:
    void playStep(const RoadStep& step);
    // What of the step's outcome differs from the road; "" when nothing does.
    std::string differences(const RoadStep& step, bool all, bool continued) const;
    void visitTheUnderworld();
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

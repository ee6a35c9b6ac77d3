#pragma once
// The rules random play checks after every event: the program runs only with a screen on
// view, no count the game keeps goes below what it may hold, money leaves only in the final
// room, quest stages only move forward and show only their own item pictures, the character
// stands on a cell it may stand on, and every game in a town saves and reads back. Each event
// is compared with the game as the event found it.
#include "reach.h"

#include "map/town_screen.h"

#include <cstdint>
#include <string>

// Whether the screen is loaded and shown.
bool onView(const std::string& name);
// The town `Location` names, when it is on view.
TownScreen* townInFront();

// What the player did in one event, as far as the rules look at it.
struct PlayedEvent {
    std::string front;      // the screen the event went to; "" for the clock
    bool stepKey = false;   // a step key ("8", "2", "4", "6") typed at a town
    bool loaded = false;    // an open dialog gave a file: a game may have been continued
    std::string savedTo;    // the file a save dialog gave, if any
    std::string textBefore; // what that file held before
};

class PlayRules {
  public:
    explicit PlayRules(Reach& reach) : reach_(reach) {}

    // A new episode begins with the game as its start left it; `developerUsed` when the
    // start opened the developer screen.
    void startEpisode(bool developerUsed);
    // Takes the game as the next event finds it.
    void beforeEvent();
    // The rules after the event, and what it reached; "" when they hold.
    std::string check(const PlayedEvent& event);

  private:
    // What the rules compare an event's outcome with: the game as the event found it.
    struct Before {
        std::string location, stage;
        std::int32_t money = 0;
        int talismans = 0;
        bool training = false, finalRoom = false, credits = false;
    };
    struct Place {
        std::string location;
        std::int32_t x = 0, y = 0;
        char cell = '\0';
        bool operator==(const Place&) const = default;
    };
    // How the character came to stand where it stands: by a step of its own, put there by the
    // game (a town's build, a continued game, a talk that moves it), or standing still while
    // the letter under it changed.
    enum class Arrival { PutThere, Walked, WrittenUnder };

    static Before now();
    void noteArrival(const PlayedEvent& event);
    std::string checkStage(bool loaded, bool developer);
    static std::string checkItemsOfStage();
    std::string checkTown(bool loaded, bool developer);
    std::string checkRealSave(const PlayedEvent& event);
    void noteMilestones(bool loaded, bool developer);

    Reach& reach_;
    Before before_;
    std::int32_t moneyFloor_ = 0;
    // Where the town's rules last saw the character, whether the developer's tools had a hand
    // in it (its screen had an event, or walking through walls was on, since then), and
    // whether they had one when it came there.
    Place lastPlace_;
    bool developerTouched_ = false;
    bool cellExcused_ = false;
    bool developerUsed_ = false;
    // Where the character stood after the last event (its cell's letter in a town) and how it
    // came there.
    Place arrivedAt_;
    Arrival arrival_ = Arrival::PutThere;
};

#pragma once
// Where random play starts: the title screen, a new game at the town selection, and places
// deep in the game reached from saved games that the walkthroughs write as they play (one key
// before every quest stage change of every town, as a Knight and as a Wizard; the stone
// circle before Polyform among them): the Underworld at each of its rooms, the ending, the
// bank and the save screen as a town opens them, and the developer screen opened with its
// access code beside a continued game.
#include <string>
#include <vector>

struct PlayStart {
    enum Kind { Title, NewKnight, NewWizard, SavedGame, Underworld, Ending, Developer, Bank, SaveScreen };
    Kind kind = Title;
    std::string file; // the saved game continued first (all but Title)
    int room =
        0; // Underworld: 0 the gates, 1 the square, 2 the temple, 3 the Hall of the Gods, 4 the final room
    std::string name() const;
};

// Plays both walkthroughs and writes their saved games into `folder` (emptied first).
// Throws when a walkthrough fails.
void captureStarts(const std::string& folder);

// The starts the saved games in `folder` give, in a fixed order.
std::vector<PlayStart> loadStarts(const std::string& folder);

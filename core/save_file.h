#pragma once
// The saved-game file: the part of the game state a saved game keeps, and its text.
//
// The file guards itself against editing: most numbers are written twice, once as they
// are and once multiplied by SaveScale, and six fixed check numbers and ten fields that
// must be False stand between them. docs/SAVE_FORMAT.md describes the file line by line.
//
// This layer only turns a record into text and text back into a record; the save screen
// and the title screen's "Continue" do the dialogs, the files and the messages.
#include "game_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The six check numbers of line 2 (fields 7, 15, 29, 36, 45 and 52); the factor of the
// scaled fields, SaveScale, is in scaled_number.h. The writer and the reader use these and
// nothing else.
constexpr std::array<std::int32_t, 6> SaveCheckValues = {4127, -2718, 827361, -1964302, 30511, 1729};

// Line 1 of every saved game.
constexpr const char* kSaveHeader = "Real: Varnholm by Torvik Quenn";
// Line 3: the index of the last map row.
constexpr int kSaveLastRow = 50;

// The longest text a saved game holds (the name, the sword word, the quest stage, ...):
// the title screen and the developer screen take none longer.
constexpr std::size_t kSavedTextMost = 255;
// The longest map row a saved game holds: no map of the game has a longer one.
constexpr std::size_t kSavedRowMost = 55;
// The largest file the game can write: the header, line 2 with every text at its longest
// and every number at its widest, line 3, and 51 rows at their longest, each line ending
// in CR LF. A larger file is no saved game, and is not read at all.
constexpr std::size_t kSavedGameMostBytes =
    (std::string_view(kSaveHeader).size() + 2 + 2)           // line 1
    + (5 * (kSavedTextMost + 2) + 17 * 7 + 44 * 11 + 65 + 2) // line 2: texts, flags, numbers, commas
    + (2 + 2)                                                // line 3
    + (kSaveLastRow + 1) * (kSavedRowMost + 2 + 2);          // the rows

SavedGame takeSavedGame(const GameState& g);
// Puts every saved field into g; the fields a saved game does not keep are left alone.
void putSavedGame(const SavedGame& s, GameState& g);

// The file's text, or why it cannot be written: a value the file cannot hold (a scaled
// value beyond the 32-bit range, a double quote or line break in a text), or a game that
// would not read back (not in a town, the character off the map).
struct SaveText {
    bool ok = false;
    std::string text;
    std::string problem;
};
SaveText writeSavedGame(const SavedGame& s);

// What reading a file found.
enum class LoadVerdict {
    Accepted,      // the game is in `game`
    NotASavedGame, // line 1 is not the header
    Damaged,       // the header is right, but the rest cannot be read as a saved game
    Forged,        // it reads cleanly but fails a check: an edited file
};
struct LoadResult {
    LoadVerdict verdict = LoadVerdict::NotASavedGame;
    SavedGame game;      // complete only when Accepted
    std::string problem; // what was wrong, for the log and the tests
};
LoadResult readSavedGame(const std::string& contents);

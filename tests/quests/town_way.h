#pragma once
// The way a player walks through a town by the number pad, and what he reads there: the log's
// last line and the pictures on view.
#include "map/town_screen.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// How a way treats the monsters on the map.
enum class Monsters {
    Avoid,    // never onto a monster's cell
    KeepAway, // nor beside one before the last step, which may meet one
    Through,  // onto their cells too: each step there is a fight
};

// The keys of the shortest way from the character's cell to a cell `goal` accepts (not the
// character's own), over what the town lets the character step on at the stage: its ground,
// the letters the stage opens (some only going up or down), and the escorted follower, with
// whom a step swaps places. nullopt when there is none.
std::optional<std::string> wayTo(const TownScreen& town, const std::function<bool(int row, int column)>& goal,
                                 Monsters monsters = Monsters::Avoid);
// The same to the cell (Map row, 1-based column).
std::optional<std::string> wayTo(const TownScreen& town, int row, int column,
                                 Monsters monsters = Monsters::Avoid);

// A monster stands in the area of the map from (row, column) to (lastRow, lastColumn).
bool monsterIn(int row, int column, int lastRow, int lastColumn);
// The way to a cell beside one of the area's monsters, keeping away from the others: its last
// step meets the monster.
std::optional<std::string> wayToAMonsterIn(const TownScreen& town, int row, int column, int lastRow,
                                           int lastColumn);

// The log's last entry, without its two line breaks; "" when the log is empty.
std::string lastLogLine(const TownScreen& town);
// The names of the item pictures and labels on view, in the town's order.
std::vector<std::string> itemsOnView(const TownScreen& town);

// The monster placer: one monster of the class Difficulty names, on a random ground cell of
// Map rows 1 to 35 within the width of row 1.
#include "monsters.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "platform/random.h"

#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kSearchRows = 35;
// Tries before the placer stops drawing and picks among the ground cells directly. A town
// needs a handful; the stone circle about ten.
constexpr int kTriesBeforeScan = 400;

// Every cell the random search can land on and keep: ground within rows 1 to 35 and the
// columns 1 to the width of row 1.
std::vector<std::pair<int, int>> groundCells(int width) {
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= kSearchRows; ++row) {
        for (int column = 1; column <= width; ++column) {
            if (isGroundLetter(cellAt(row, column))) cells.emplace_back(row, column);
        }
    }
    return cells;
}

} // namespace

int freeGroundCells() {
    return static_cast<int>(groundCells(static_cast<int>(rowLength(1))).size());
}

void Add_Enemy() {
    const char* letters = monsterClass(G.Difficulty);
    int choices = 3;
    if (G.Difficulty == "HOther")
        choices = 2;
    else if (G.Difficulty == "Renegade Soldiers")
        choices = 4;
    int pick = drawBelow(choices);

    const int width = static_cast<int>(rowLength(1));
    int row = 0, column = 0;
    bool found = false;
    for (int tries = 0; tries < kTriesBeforeScan && !found; ++tries) {
        platform::randomize();
        column = static_cast<int>(std::floor(width * platform::rnd())) + 1;
        row = drawBelow(kSearchRows) + 1;
        found = isGroundLetter(cellAt(row, column));
    }
    if (!found) {
        // Few or no ground cells: every ground cell the search could find is equally likely,
        // as it is for the search; with none, nothing is placed.
        std::vector<std::pair<int, int>> cells = groundCells(width);
        if (cells.empty()) return;
        std::tie(row, column) = cells[static_cast<std::size_t>(drawBelow(static_cast<int>(cells.size())))];
    }
    if (!letters) return;
    setCell(row, column, letters[pick]);
}

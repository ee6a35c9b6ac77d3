#pragma once
// The cells around the character, for any place the game state can hold (the developer
// screen writes any whole number): an index is computed wide, and one beyond a whole
// number's range lies far off the map all the same.
#include "core/game_state.h"

#include <algorithm>
#include <climits>
#include <cstdint>

inline int cellIndex(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// The row and column of the cell that lies the given offset from the character's own cell.
inline int charRow(int offset) {
    return cellIndex(std::int64_t{G.Char_Y} + 1 + offset);
}
inline int charColumn(int offset) {
    return cellIndex(std::int64_t{G.Char_X} + 1 + offset);
}

#pragma once
// The shape of each town's map: how many letters each row holds that the town's set-up
// writes (rows 0 upwards; the rows after them keep what an earlier screen left). Every map
// edit of the game keeps that shape, and a continued game is played only on a map of its
// town's shape, so a quest finds every cell where the town put it. The map engine registers
// the shapes (registerTownMapShapes).
#include "game_state.h"

#include <cstddef>
#include <string>
#include <vector>

void setTownMapShape(const std::string& town, std::vector<std::size_t> rowLengths);
// The registered row lengths of `town`; nullptr when it has none.
const std::vector<std::size_t>* townMapShape(const std::string& town);
// Whether each row that `town` writes has the town's length in `map`; false for a town
// whose shape is not known.
bool hasTownMapShape(const std::string& town, const std::array<std::string, kMapRows>& map);

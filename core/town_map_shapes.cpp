/*
 * Keeps each town's row lengths in one map, created on first use. setTownMapShape fills it and
 * replaces any earlier shape for the same town. Both lookups read it.
 */
#include "town_map_shapes.h"

#include <map>

namespace {
std::map<std::string, std::vector<std::size_t>>& shapes() {
    static std::map<std::string, std::vector<std::size_t>> s;
    return s;
}
} // namespace

void setTownMapShape(const std::string& town, std::vector<std::size_t> rowLengths) {
    shapes()[town] = std::move(rowLengths);
}

const std::vector<std::size_t>* townMapShape(const std::string& town) {
    auto it = shapes().find(town);
    return it == shapes().end() ? nullptr : &it->second;
}

// Only the rows the shape lists are compared. For example, with shape {5, 7}, rows of lengths 5
// and 7 pass whatever rows 2 onward hold.
bool hasTownMapShape(const std::string& town, const std::array<std::string, kMapRows>& map) {
    const std::vector<std::size_t>* shape = townMapShape(town);
    if (!shape || shape->size() > map.size()) return false;
    for (std::size_t r = 0; r < shape->size(); ++r) {
        if (map[r].size() != (*shape)[r]) return false;
    }
    return true;
}

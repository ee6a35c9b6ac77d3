// The map tools: the map-cell editor, "Make Vortex", "Kill All Enemies" and "Add Enemies".
// They change the Map rows of the screen in play and never write outside them; a town shows
// the change at its next redraw.
#include "developer_screen.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/number_input.h"
#include "map/monsters.h"

#include "platform/dialogs.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace platform;

namespace {

// A letter a map row can hold and the saved game can carry.
bool mapLetter(char c) {
    return c >= 0x20 && c < 0x7F && c != '"';
}

} // namespace

void Developer::lblmap_Click() {
    std::string row = inputBox("Enter in the Map Number of the change(Row)", "Row");
    std::string column = inputBox("Enter in the position of the letter(Column)", "Column");
    std::string letter = inputBox("Enter in the letter to replace it", "Replace");
    if (row.empty() || column.empty() || letter.empty()) return;
    if (!mapLetter(letter[0])) {
        msgBox("A map cell holds one plain letter, digit or sign, and no double quote. Nothing was changed.");
        return;
    }
    if (!setCell(roundHalfEven(leadingNumber(row)), roundHalfEven(leadingNumber(column)), letter[0]))
        msgBox("That cell is not on the map. Nothing was changed.");
}

// The exit vortex in the cell above the character.
void Developer::mnuvortex_Click() {
    setCell(std::int64_t{G.Char_Y}, std::int64_t{G.Char_X} + 1, 'V');
}

// Every lower-case letter of every row becomes cleared ground.
void Developer::mnukenemies_Click() {
    for (std::string& row : G.Map)
        std::replace_if(
            row.begin(), row.end(), [](char c) { return c >= 'a' && c <= 'z'; }, 'A');
}

void Developer::mnuaenemies_Click() {
    std::optional<std::string> difficulty = inputBoxRaw(
        "What Difficulty? Easy, Normal, Strong, Deadly, Renegade Soldiers, WOther, HOther", "Add Enemies");
    if (!difficulty) return;
    G.Difficulty = *difficulty;
    if (G.Difficulty.empty()) return;
    std::optional<std::string> count = inputBoxRaw("How many?", "Number of enemies");
    if (!count) return;
    double asked = std::floor(leadingNumber(*count));
    if (asked < 1) return;
    // One monster to a ground cell: never more than there are.
    int free = freeGroundCells();
    if (free == 0) {
        msgBox("There is no free ground on this map for more enemies.");
        return;
    }
    double n = std::min(asked, static_cast<double>(free));
    for (int i = 0; i < n; ++i)
        Add_Enemy();
}

/*
 * Defines the global record G and the helpers the screens share. The map helpers read and write
 * G.Map by 0-based row and 1-based column, and each one checks the row range and the row's length
 * first, so an off-map read gives '\0' and an off-map write does nothing. The location helpers
 * show, hide or test the screen that Location names. setStartValues sets the fields a new game
 * begins from, and resetGameState clears everything before applying them.
 */
#include "game_state.h"

#include "arithmetic.h"
#include "character_class.h"
#include "platform/screens.h"
#include "screen_names.h"

GameState G;

namespace {
bool rowInRange(std::int64_t row) {
    return row >= 0 && row < kMapRows;
}
} // namespace

char cellAt(std::int64_t row, std::int64_t column) {
    // Column 1 is the first letter, so (3, 1) reads G.Map[3][0]; column 0 and below lie off the
    // map.
    if (!rowInRange(row) || column < 1) return '\0';
    const std::string& r = G.Map[row];
    // Column is at least 1 here, so the cast cannot wrap; a column equal to the size reads the
    // last letter.
    if (static_cast<std::size_t>(column) > r.size()) return '\0';
    return r[column - 1];
}

std::string cellText(std::int64_t row, std::int64_t column) {
    char c = cellAt(row, column);
    return c ? std::string(1, c) : std::string();
}

bool setCell(std::int64_t row, std::int64_t column, char letter) {
    if (!rowInRange(row) || column < 1) return false;
    std::string& r = G.Map[row];
    if (static_cast<std::size_t>(column) > r.size()) return false;
    r[column - 1] = letter;
    return true;
}

void setCells(std::int64_t row, std::int64_t column, const std::string& letters) {
    for (std::size_t i = 0; i < letters.size(); ++i)
        setCell(row, column + static_cast<std::int64_t>(i), letters[i]);
}

bool cellsAre(std::int64_t row, std::int64_t column, const std::string& letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (cellAt(row, column + static_cast<std::int64_t>(i)) != letters[i]) return false;
    }
    return true;
}

std::int64_t rowLength(std::int64_t row) {
    return rowInRange(row) ? static_cast<std::int64_t>(G.Map[row].size()) : 0;
}

std::int64_t findInRow(std::int64_t row, char letter) {
    // For a row outside 0..50, rowLength is 0 and the loop never runs; 0 can never be a found
    // column, so it means none.
    for (std::int64_t column = 1; column <= rowLength(row); ++column) {
        if (cellAt(row, column) == letter) return column;
    }
    return 0;
}

char charCell() {
    // Char_X and Char_Y are 0-based, so 1 is added to each; widening first keeps the addition from
    // overflowing.
    return cellAt(std::int64_t{G.Char_Y} + 1, std::int64_t{G.Char_X} + 1);
}

const std::string& mapRow(int row) {
    // The empty text is static, so the returned reference stays valid for an out-of-range row.
    static const std::string none;
    return rowInRange(row) ? G.Map[row] : none;
}

void setMapRow(int row, const std::string& letters) {
    if (rowInRange(row)) G.Map[row] = letters;
}

bool isTownName(const std::string& name) {
    for (const char* t : kTownNames) {
        if (name == t) return true;
    }
    return false;
}

void Show_Location() {
    // Townselection may be shown, but Hide_Location leaves it alone because it is not a town name.
    if (G.Location != screens::Townselection && !isTownName(G.Location)) return;
    if (platform::Form* f = platform::findScreen(G.Location)) f->show();
}

void Hide_Location() {
    if (!isTownName(G.Location)) return;
    if (platform::Form* f = platform::loadedScreen(G.Location)) f->hide();
}

bool Location_Reachable() {
    if (G.Location == screens::Townselection) return false;
    for (const char* away : {screens::Battle, screens::Underworld, screens::Bank, screens::Ending}) {
        if (platform::loadedScreen(away)) return false;
    }
    return true;
}

void setStartValues() {
    G.Level = 1;
    G.DeathFairies = 3;
    // HP starts at the Wizard's 300 for Level 1; choosing the Knight on the title screen replaces
    // it with the Knight's maximum.
    G.HP = maxHP(kWizard); // until a class is chosen
    G.NextLevelExp = clampedProduct(100, G.Level);
    G.FreeBattle = free_battle::Off;
    G.ArmorStrength = 0;
    G.WeaponPower = 0;
    G.Strength = 0;
    G.EnemiesKilled = 0;
    G.NL = "\r\n";
    G.PendantOfChanneling = G.SheathOfKingAster = G.CrystalStaff = G.GoldenGloves = false;
    G.DragonStone = G.RingOfValor = G.XenirSword = false;
}

void resetGameState() {
    // Replacing G first clears every field, including those that setStartValues leaves alone.
    G = GameState{};
    setStartValues();
}

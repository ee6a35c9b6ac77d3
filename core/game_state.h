#pragma once
// The one global record of the game, shared by every screen, and its shared helpers.
#include "scaled_number.h"
#include "screen_names.h"

#include <array>
#include <cstdint>
#include <string>

// The part of the game state a saved game keeps (save_file.h writes and reads it). The
// fields it writes scaled are ScaledNumbers.
struct SavedGame {
    // The character
    std::string CharType; // "Knight" or "Wizard" once a game has begun
    std::string CharName;
    std::string SwordWord; // the last word typed at "Supreme Knight", in upper case
    ScaledNumber HP = 0;
    ScaledNumber MP = 0;
    ScaledNumber Experience = 0;
    ScaledNumber NextLevelExp = 0;
    ScaledNumber Level = 0;
    // Possessions
    ScaledNumber LifePotions = 0;
    ScaledNumber MagicPotions = 0;
    ScaledNumber RefillingPotions = 0;
    ScaledNumber Money = 0;
    ScaledNumber DeathFairies = 0;
    ScaledNumber ArmorStrength = 0;
    ScaledNumber WeaponPower = 0;
    ScaledNumber EnemiesKilled = 0;
    std::int32_t Strength = 0;
    std::string Location; // the screen to come back to
    ScaledNumber BankMoney = 0;
    ScaledNumber BankPotions = 0;
    // Play clock
    ScaledNumber Seconds = 0;
    ScaledNumber Minutes = 0;
    ScaledNumber Hours = 0;
    std::string QuestItem; // the quest stage of the town being visited
    // Talismans
    bool RingOfValor = false;
    bool CrystalStaff = false;
    bool SheathOfKingAster = false;
    bool PendantOfChanneling = false;
    bool DragonStone = false;
    bool GoldenGloves = false;
    bool XenirSword = false;
    // The character's place: positions hold whole numbers only.
    std::int32_t Char_X = 0;
    std::int32_t Char_Y = 0;
    std::array<std::string, 51> Map; // an unset row is the empty text

    bool operator==(const SavedGame&) const = default;
};

// The whole record: what a saved game keeps, the fight, the map view and the switches.
struct GameState : SavedGame {
    // The fight
    std::int32_t EnemyLife = 0;
    std::int32_t PlayerDamage = 0;
    std::int32_t EnemyDamage = 0;
    std::int32_t DamageMin = 0;
    std::int32_t DamageMax = 0;
    std::int32_t EnemyDamageMin = 0;
    std::int32_t EnemyDamageMax = 0;
    std::int32_t EnemyExpReward = 0;
    std::string EnemyName;
    std::string FreeBattle;
    std::int32_t EnemyAttackRoll = 0;
    // The map in play
    std::int32_t Facing = 0; // last step: 1 down, 2 up, 3 left, 4 right
    std::string Difficulty;  // the monster class the placer uses
    std::int32_t View_Y = 0;
    std::int32_t View_X = 0;
    std::int16_t FacingSide = 0; // last sideways step: 3 left, 4 right
    std::int32_t EncounterX = 0; // 1-based column of the monster being fought; -1 for a scripted fight
    std::int32_t EncounterY = 0; // its Map row; -1 as above
    bool LoadingGame = false;
    std::string NL;
    // Developer switches, never saved
    bool GodMode = false;
    bool WalkThroughWalls = false;
    bool Invisible = false;
    bool ForgePath = false;

    // Two whole records compare field by field, not only their saved part.
    bool operator==(const GameState&) const = default;
};

// The game in play.
extern GameState G;

constexpr int kMapRows = 51;

// The class maximum of CharType at the current Level (character_class.h); any other class
// has 0 of both.
std::int32_t Max_HP();
std::int32_t Max_MP();
// Life (and a Wizard's magic) back to the class maximum; any other class keeps both.
void refillToClassMaximum();

// Cells are (row, column): a Map row index 0..50 and a letter position counted from 1.
// A cell outside the rows or past its row's end has no letter ('\0') and is never written.
char cellAt(std::int64_t row, std::int64_t column);
// The cell as a one-letter text, or "" for a cell outside the map.
std::string cellText(std::int64_t row, std::int64_t column);
bool setCell(std::int64_t row, std::int64_t column, char letter);
// Writes letters over consecutive cells from `column` on, as far as the row reaches.
void setCells(std::int64_t row, std::int64_t column, const std::string& letters);
// Whether the cells from `column` on hold `letters`; false where a cell lies off the map.
bool cellsAre(std::int64_t row, std::int64_t column, const std::string& letters);
// The character's own cell: (Char_Y + 1, Char_X + 1).
char charCell();
// The number of letters in a row; 0 outside 0..50.
std::int64_t rowLength(std::int64_t row);
// The column of the first `letter` in a row, or 0 when the row has none.
std::int64_t findInRow(std::int64_t row, char letter);
// A whole row, to show it; the game reads and writes cells through the accessors above.
const std::string& mapRow(int row); // "" outside 0..50
// A map's set-up writes its rows whole; every later edit goes cell by cell and so keeps
// each row's length.
void setMapRow(int row, const std::string& letters);

// The seven town screens' names, the values Location takes besides "Townselection".
constexpr std::array<const char*, 7> kTownNames = {screens::Dalmuth, screens::Ogrin,      screens::Osgaloth,
                                                   screens::Palleth, screens::Peromatica, screens::SCircle,
                                                   screens::Tyrolia};
bool isTownName(const std::string& name);

// Show or hide the screen Location names.
void Show_Location();
void Hide_Location();
// Whether the status sheet's "Return to Game" may show Location: not at the town selection,
// and not while a screen that is left only through its own way out is loaded (a fight, the
// Underworld after one, the bank, the ending).
bool Location_Reachable();

// The start values the title screen's load sets; the other fields keep theirs.
void setStartValues();
// A fresh record with the start values (tests).
void resetGameState();

#pragma once
// Saved games for the tests: a sample game, random games, edits of a file's text and a
// field-by-field comparison.
#include "core/save_file.h"

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

// A Knight in Palleth with a distinct value in every field; rows 0 to 35 set, 36 to 50 unset.
SavedGame sampleGame();
// Rows of the town's own shape in s: each as long as the town writes it (the letters are
// not the town's).
void giveTownMap(SavedGame& s, const std::string& town);

// The talismans from the bits of mask (bit 0 RingOfValor ... bit 6 XenirSword).
void setTalismans(SavedGame& s, int mask);

// The 18 fields the file scales, each with the name the writer's problems give it.
struct ScaledFieldName {
    const char* name;
    ScaledNumber SavedGame::*field;
};
extern const std::array<ScaledFieldName, 18> kScaledFields;
void forEachScaled(SavedGame& s, const std::function<void(ScaledNumber&)>& fn);

// A random game the file can hold, with values drawn often from the ends of their ranges.
SavedGame randomGame(std::mt19937& rng);

void expectSameGame(const SavedGame& actual, const SavedGame& expected);

// A file's lines without their CR LF.
std::vector<std::string> splitLines(const std::string& text);
std::string joinLines(const std::vector<std::string>& lines);
// The file with line i (from 0) replaced.
std::string withLine(const std::string& text, std::size_t i, const std::string& line);
// The file with field n (1 to 66) of line 2 replaced; the texts of line 2 hold no comma.
std::string withField(const std::string& text, int n, const std::string& value);
std::string withoutLastLine(const std::string& text);

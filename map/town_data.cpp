/*
 * Holds shared town pieces: the help line, conversion of monster letters into letter-table
 * entries, joining of such tables, and lookup of the seven static town records by name.
 */
#include "town_data.h"

#include "monsters.h"

const char* const kDoKeyHelp =
    "Number Pad to move. T is do key. Enter houses, talk, read signs. P to pause and "
    "view stats. Must be under object for action.";

std::vector<LetterPicture> monsterPictures(const std::string& letters) {
    std::vector<LetterPicture> out;
    // A letter outside 'a' to 'u' gets a null picture name.
    for (char c : letters)
        out.push_back({c, monsterPicture(c)});
    return out;
}

std::vector<LetterPicture> operator+(std::vector<LetterPicture> a, const std::vector<LetterPicture>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<const TownData*>& allTowns() {
    // Built once; townData scans this list in order and returns the first name that matches.
    static const std::vector<const TownData*> towns = {&dalmuthData(), &ogrinData(),      &osgalothData(),
                                                       &pallethData(), &peromaticaData(), &scircleData(),
                                                       &tyroliaData()};
    return towns;
}

const TownData* townData(const std::string& name) {
    for (const TownData* t : allTowns()) {
        if (name == t->name) return t;
    }
    return nullptr;
}

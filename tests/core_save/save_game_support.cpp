/*
 * Builds the saved games the save tests use and edits the text of a saved file. sampleGame fills
 * every field with a distinct value and then gives its town's rows through giveTownMap, which
 * reads the town's shape from the registered map shapes. randomGame draws texts, scaled values,
 * Strength and talismans at random, rebuilds the rows its town's shape covers, and places the
 * character on a non-empty row. forEachScaled reaches the 18 scaled fields through member pointers
 * in kScaledFields. The text helpers split a file on CR LF, replace one line or one field of the
 * second line, and join again with CR LF after each line.
 */
#include "save_game_support.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/town_map_shapes.h"
#include "map/register_screens.h"

#include <gtest/gtest.h>

SavedGame sampleGame() {
    SavedGame s;
    s.CharType = "Knight";
    s.CharName = "Brand";
    s.SwordWord = "DURNOS";
    s.HP = 1201;
    s.MP = 5;
    s.Experience = 3456;
    s.NextLevelExp = 4500;
    s.Level = 9;
    s.LifePotions = 11;
    s.MagicPotions = 12;
    s.RefillingPotions = 13;
    // Money -250 gives a negative value and Hours 101 a three-digit one.
    s.Money = -250;
    s.DeathFairies = 2;
    s.ArmorStrength = 31;
    s.WeaponPower = 42;
    s.EnemiesKilled = 77;
    s.Strength = 88;
    s.Location = "Palleth";
    s.BankMoney = 5000;
    s.BankPotions = 6;
    s.Seconds = 59;
    s.Minutes = 58;
    s.Hours = 101;
    s.QuestItem = "Got Belt";
    s.RingOfValor = true;
    s.SheathOfKingAster = true;
    s.DragonStone = true;
    s.XenirSword = true;
    s.Char_X = 3;
    s.Char_Y = 2;
    // The map is set last because giveTownMap takes its shape from the Location set above.
    giveTownMap(s, s.Location);
    return s;
}

void giveTownMap(SavedGame& s, const std::string& town) {
    registerTownMapShapes();
    const std::vector<std::size_t>* shape = townMapShape(town);
    // ASSERT_NE returns from giveTownMap only, so a town without a shape leaves s.Map as it was
    // and fails the test.
    ASSERT_NE(shape, nullptr) << town;
    const std::string letters = "ZWRABCDG123aquV";
    for (std::size_t r = 0; r < shape->size(); ++r) {
        std::string row;
        for (std::size_t c = 0; c < (*shape)[r]; ++c)
            row += letters[(r * 7 + c * 3) % letters.size()];
        s.Map[r] = row;
    }
}

// Each masked bit turns into true when set: mask 5 sets RingOfValor and SheathOfKingAster only.
void setTalismans(SavedGame& s, int mask) {
    s.RingOfValor = mask & 1;
    s.CrystalStaff = mask & 2;
    s.SheathOfKingAster = mask & 4;
    s.PendantOfChanneling = mask & 8;
    s.DragonStone = mask & 16;
    s.GoldenGloves = mask & 32;
    s.XenirSword = mask & 64;
}

const std::array<ScaledFieldName, 18> kScaledFields = {{
    {"HP", &SavedGame::HP},
    {"MP", &SavedGame::MP},
    {"Experience", &SavedGame::Experience},
    {"NextLevelExp", &SavedGame::NextLevelExp},
    {"Level", &SavedGame::Level},
    {"LifePotions", &SavedGame::LifePotions},
    {"MagicPotions", &SavedGame::MagicPotions},
    {"RefillingPotions", &SavedGame::RefillingPotions},
    {"Money", &SavedGame::Money},
    {"DeathFairies", &SavedGame::DeathFairies},
    {"ArmorStrength", &SavedGame::ArmorStrength},
    {"WeaponPower", &SavedGame::WeaponPower},
    {"EnemiesKilled", &SavedGame::EnemiesKilled},
    {"Seconds", &SavedGame::Seconds},
    {"Minutes", &SavedGame::Minutes},
    {"Hours", &SavedGame::Hours},
    {"BankMoney", &SavedGame::BankMoney},
    {"BankPotions", &SavedGame::BankPotions},
}};

void forEachScaled(SavedGame& s, const std::function<void(ScaledNumber&)>& fn) {
    // Fields are visited in kScaledFields order, and s.*f.field gives fn a reference, so fn
    // changes the game itself.
    for (const ScaledFieldName& f : kScaledFields)
        fn(s.*f.field);
}

namespace {

std::string randomText(std::mt19937& rng, const std::string& alphabet, int maxLength) {
    // The length runs from 0 to maxLength inclusive, so empty texts are drawn too.
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string s;
    for (int n = length(rng); n > 0; --n)
        s += alphabet[pick(rng)];
    return s;
}

std::int32_t randomValue(std::mt19937& rng, std::int32_t low, std::int32_t high) {
    // Seven outcomes, of which 5 and 6 both fall to default: a value in the full range comes 2
    // times in 7, each other case 1 time in 7.
    switch (std::uniform_int_distribution<int>(0, 6)(rng)) {
    case 0:
        return low;
    case 1:
        return high;
    case 2:
        return 0;
    case 3:
        return -1;
    case 4:
        return std::uniform_int_distribution<std::int32_t>(0, 1000)(rng);
    default:
        return std::uniform_int_distribution<std::int32_t>(low, high)(rng);
    }
}

} // namespace

SavedGame randomGame(std::mt19937& rng) {
    const std::string typed =
        " !#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcxyz{|}~\xE4\xF6\xFC";
    const std::string tiles = "ABCDRWGVZ0123456789abcdefghijklmnopqrstu.#*";
    std::uniform_int_distribution<int> coin(0, 1);
    SavedGame s;
    const char* types[] = {"Knight", "Wizard", "Knight", "Wizard", "Cleric"};
    s.CharType = types[std::uniform_int_distribution<int>(0, 4)(rng)];
    s.CharName = randomText(rng, typed, 24);
    s.SwordWord = randomText(rng, typed, 12);
    s.QuestItem = randomText(rng, typed, 20);
    s.Location = kTownNames[std::uniform_int_distribution<std::size_t>(0, kTownNames.size() - 1)(rng)];
    // Scaled fields stay between the int32 limits divided by SaveScale; the save screen test shows
    // one above the top being refused.
    const std::int32_t top = static_cast<std::int32_t>(kInt32Max / SaveScale);
    const std::int32_t bottom = static_cast<std::int32_t>(kInt32Min / SaveScale);
    forEachScaled(s, [&](ScaledNumber& v) { v = randomValue(rng, bottom, top); });
    // Strength is not among the scaled fields, so it takes the whole int32 range.
    s.Strength = randomValue(rng, INT32_MIN, INT32_MAX);
    setTalismans(s, std::uniform_int_distribution<int>(0, 127)(rng));
    // The town's own rows have its shape; the others hold what any map may leave there.
    for (auto& row : s.Map) {
        // Every row is either empty or up to kSavedRowMost tile letters long.
        row = coin(rng) ? randomText(rng, tiles, static_cast<int>(kSavedRowMost)) : "";
    }
    registerTownMapShapes();
    const std::vector<std::size_t>& shape = *townMapShape(s.Location);
    for (std::size_t r = 0; r < shape.size(); ++r) {
        // The town's own rows are cleared and refilled to exactly shape[r] letters, replacing the
        // random rows drawn above.
        std::uniform_int_distribution<std::size_t> pick(0, tiles.size() - 1);
        std::string& row = s.Map[r];
        row.clear();
        for (std::size_t c = 0; c < shape[r]; ++c)
            row += tiles[pick(rng)];
    }
    // The character stands on a letter of some row.
    std::size_t r = std::uniform_int_distribution<std::size_t>(0, s.Map.size() - 1)(rng);
    // An empty chosen row gets one letter so the Char_X range 0 to size-1 is never empty.
    if (s.Map[r].empty()) s.Map[r] = "A";
    // Char_Y is the row minus one: row 0 gives -1, row 5 gives 4.
    s.Char_Y = static_cast<std::int32_t>(r) - 1;
    s.Char_X =
        std::uniform_int_distribution<std::int32_t>(0, static_cast<std::int32_t>(s.Map[r].size()) - 1)(rng);
    return s;
}

// Comparing field by field lets each failure name its field; rows are walked over the expected
// map's size.
void expectSameGame(const SavedGame& a, const SavedGame& e) {
    EXPECT_EQ(a.CharType, e.CharType);
    EXPECT_EQ(a.CharName, e.CharName);
    EXPECT_EQ(a.SwordWord, e.SwordWord);
    EXPECT_EQ(a.HP, e.HP);
    EXPECT_EQ(a.MP, e.MP);
    EXPECT_EQ(a.Experience, e.Experience);
    EXPECT_EQ(a.NextLevelExp, e.NextLevelExp);
    EXPECT_EQ(a.Level, e.Level);
    EXPECT_EQ(a.LifePotions, e.LifePotions);
    EXPECT_EQ(a.MagicPotions, e.MagicPotions);
    EXPECT_EQ(a.RefillingPotions, e.RefillingPotions);
    EXPECT_EQ(a.Money, e.Money);
    EXPECT_EQ(a.DeathFairies, e.DeathFairies);
    EXPECT_EQ(a.ArmorStrength, e.ArmorStrength);
    EXPECT_EQ(a.WeaponPower, e.WeaponPower);
    EXPECT_EQ(a.EnemiesKilled, e.EnemiesKilled);
    EXPECT_EQ(a.Strength, e.Strength);
    EXPECT_EQ(a.Location, e.Location);
    EXPECT_EQ(a.BankMoney, e.BankMoney);
    EXPECT_EQ(a.BankPotions, e.BankPotions);
    EXPECT_EQ(a.Seconds, e.Seconds);
    EXPECT_EQ(a.Minutes, e.Minutes);
    EXPECT_EQ(a.Hours, e.Hours);
    EXPECT_EQ(a.QuestItem, e.QuestItem);
    EXPECT_EQ(a.RingOfValor, e.RingOfValor);
    EXPECT_EQ(a.CrystalStaff, e.CrystalStaff);
    EXPECT_EQ(a.SheathOfKingAster, e.SheathOfKingAster);
    EXPECT_EQ(a.PendantOfChanneling, e.PendantOfChanneling);
    EXPECT_EQ(a.DragonStone, e.DragonStone);
    EXPECT_EQ(a.GoldenGloves, e.GoldenGloves);
    EXPECT_EQ(a.XenirSword, e.XenirSword);
    EXPECT_EQ(a.Char_X, e.Char_X);
    EXPECT_EQ(a.Char_Y, e.Char_Y);
    for (std::size_t r = 0; r < e.Map.size(); ++r)
        EXPECT_EQ(a.Map[r], e.Map[r]) << "row " << r;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Only CR LF ends a line; a bare LF stays inside it. "a\r\nb\r\n" gives {"a","b"} with no
        // empty last line, and an empty text gives no lines.
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            // A last line without CR LF is kept as it is.
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

std::string withLine(const std::string& text, std::size_t i, const std::string& line) {
    std::vector<std::string> lines = splitLines(text);
    // at throws std::out_of_range when i is past the last line.
    lines.at(i) = line;
    return joinLines(lines);
}

std::string withField(const std::string& text, int n, const std::string& value) {
    std::vector<std::string> lines = splitLines(text);
    std::vector<std::string> fields;
    std::size_t pos = 0;
    const std::string& line = lines.at(1);
    for (;;) {
        std::size_t comma = line.find(',', pos);
        // Every comma splits, so a quoted text holding a comma would become two fields.
        fields.push_back(line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    fields.at(static_cast<std::size_t>(n - 1)) = value;
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i)
        joined += (i ? "," : "") + fields[i];
    lines[1] = joined;
    return joinLines(lines);
}

std::string withoutLastLine(const std::string& text) {
    std::vector<std::string> lines = splitLines(text);
    // Removes the last line; the lines left each keep their CR LF.
    lines.pop_back();
    return joinLines(lines);
}

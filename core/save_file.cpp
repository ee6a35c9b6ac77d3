#include "save_file.h"

#include "arithmetic.h"
#include "game_state.h"
#include "town_map_shapes.h"

#include "platform/seqfile.h"

#include <optional>

using platform::Field;
using platform::RecordReader;
using platform::RecordWriter;

namespace {

// What a field of line 2 holds.
enum class Kind {
    Scaled,      // the value times SaveScale; read back rounded, it gives the value
    ScaledExact, // the value times SaveScale, an exact multiple (the bank's two)
    Plain,       // the value as it is, a copy to test the scaled one by
    Number,      // a whole number written once
    Text,        // a text written once
    Flag,        // a Boolean written once
    Check,       // one of SaveCheckValues
    Blank,       // always #FALSE#
};

using NumberField = std::int32_t SavedGame::*;
using ScaledField = ScaledNumber SavedGame::*;
using TextField = std::string SavedGame::*;
using FlagField = bool SavedGame::*;

// Only the pointer that fits the kind is set. The helpers below fill the fields in declaration
// order (kind, name, number, scaled, text, flag, check), so each nullptr given there only skips a
// field.
struct Slot {
    Kind kind;
    const char* name = "";
    NumberField number = nullptr; // a whole number of the full 32-bit range
    ScaledField scaled = nullptr; // or one the file scales
    TextField text = nullptr;
    FlagField flag = nullptr;
    int check = 0; // which of SaveCheckValues
};

Slot scaled(const char* name, ScaledField f) {
    // The nullptr fills number, so f lands in scaled.
    return {Kind::Scaled, name, nullptr, f};
}
Slot scaledExact(const char* name, ScaledField f) {
    return {Kind::ScaledExact, name, nullptr, f};
}
Slot plain(const char* name, ScaledField f) {
    return {Kind::Plain, name, nullptr, f};
}
Slot plain(const char* name, NumberField f) {
    return {Kind::Plain, name, f};
}
Slot number(const char* name, ScaledField f) {
    return {Kind::Number, name, nullptr, f};
}
Slot number(const char* name, NumberField f) {
    return {Kind::Number, name, f};
}
Slot text(const char* name, TextField f) {
    return {Kind::Text, name, nullptr, nullptr, f};
}
Slot flag(const char* name, FlagField f) {
    return {Kind::Flag, name, nullptr, nullptr, nullptr, f};
}
Slot check(int which) {
    return {Kind::Check, "check", nullptr, nullptr, nullptr, nullptr, which};
}

// The whole number a slot stands for in s.
std::int32_t numberOf(const SavedGame& s, const Slot& slot) {
    // The scaled pointer is tried first. Every Plain or Number slot in kLine2 sets exactly one of
    // the two pointers.
    if (slot.scaled) return s.*slot.scaled;
    return s.*slot.number;
}
void setNumber(SavedGame& s, const Slot& slot, std::int32_t value) {
    if (slot.scaled)
        s.*slot.scaled = value;
    else
        s.*slot.number = value;
}
Slot blank() {
    return {Kind::Blank, "blank"};
}

using S = SavedGame;

// The 66 fields of line 2, in their order.
const std::array<Slot, 66> kLine2 = {{
    scaledExact("BankMoney", &S::BankMoney), // 1
    text("CharType", &S::CharType),
    plain("Seconds", &S::Seconds),
    plain("HP", &S::HP),
    scaled("ArmorStrength", &S::ArmorStrength), // 5
    plain("Minutes", &S::Minutes),
    check(0),
    text("SwordWord", &S::SwordWord),
    plain("Hours", &S::Hours),
    plain("MP", &S::MP), // 10
    scaled("HP", &S::HP),
    number("BankMoney", &S::BankMoney),
    blank(),
    scaled("Experience", &S::Experience),
    check(1), // 15
    scaled("DeathFairies", &S::DeathFairies),
    plain("Experience", &S::Experience),
    scaled("Level", &S::Level),
    scaled("MP", &S::MP),
    scaled("Hours", &S::Hours), // 20
    plain("Level", &S::Level),
    scaled("NextLevelExp", &S::NextLevelExp),
    number("BankPotions", &S::BankPotions),
    blank(),
    scaled("LifePotions", &S::LifePotions), // 25
    plain("LifePotions", &S::LifePotions),
    plain("MagicPotions", &S::MagicPotions),
    text("CharName", &S::CharName),
    check(2),
    flag("SheathOfKingAster", &S::SheathOfKingAster), // 30
    plain("RefillingPotions", &S::RefillingPotions),
    plain("Money", &S::Money),
    scaled("RefillingPotions", &S::RefillingPotions),
    blank(),
    scaled("Money", &S::Money), // 35
    check(3),
    text("Location", &S::Location),
    plain("DeathFairies", &S::DeathFairies),
    plain("WeaponPower", &S::WeaponPower),
    scaled("MagicPotions", &S::MagicPotions), // 40
    blank(),
    plain("ArmorStrength", &S::ArmorStrength),
    scaled("WeaponPower", &S::WeaponPower),
    blank(),
    check(4), // 45
    flag("RingOfValor", &S::RingOfValor),
    blank(),
    blank(),
    blank(),
    number("Char_X", &S::Char_X), // 50
    flag("CrystalStaff", &S::CrystalStaff),
    check(5),
    flag("PendantOfChanneling", &S::PendantOfChanneling),
    plain("Strength", &S::Strength),
    number("Strength", &S::Strength), // 55
    scaled("Minutes", &S::Minutes),
    number("Char_Y", &S::Char_Y),
    blank(),
    scaled("EnemiesKilled", &S::EnemiesKilled),
    flag("DragonStone", &S::DragonStone), // 60
    scaled("Seconds", &S::Seconds),
    blank(),
    flag("GoldenGloves", &S::GoldenGloves),
    flag("XenirSword", &S::XenirSword),
    text("QuestItem", &S::QuestItem), // 65
    scaledExact("BankPotions", &S::BankPotions),
}};

// The character's cell must be a letter of the map the file carries.
bool standsOnMap(const SavedGame& s) {
    // The map row index is Char_Y + 1 and the column is Char_X + 1, worked out in 64 bits so that
    // INT32_MAX cannot overflow. For example, Char_Y 0 and Char_X 0 need Map[1] to hold at least
    // one character.
    std::int64_t row = std::int64_t{s.Char_Y} + 1;
    std::int64_t column = std::int64_t{s.Char_X} + 1;
    // The row is tested against its bounds before it indexes Map.
    if (row < 0 || row >= kMapRows || column < 1) return false;
    return column <= static_cast<std::int64_t>(s.Map[static_cast<std::size_t>(row)].size());
}

// Why the file could not be read back into this game, or "" when it could.
std::string unusable(const SavedGame& s) {
    // The town name is checked first, because the shape test looks up the map shape by that name.
    if (!isTownName(s.Location)) return "a game can only be saved in a town";
    if (!standsOnMap(s)) return "the character does not stand on the map";
    if (!hasTownMapShape(s.Location, s.Map))
        return "the map does not have the shape of " + s.Location + "'s map";
    return "";
}

bool fitsSavedText(const std::string& s) {
    return s.size() <= kSavedTextMost && platform::fitsRecordText(s);
}
bool fitsSavedRow(const std::string& s) {
    return s.size() <= kSavedRowMost && platform::fitsRecordText(s);
}

std::string fieldName(std::size_t index) {
    // Counts fields from 1, as the numbered comments in kLine2 do.
    return "field " + std::to_string(index + 1);
}

} // namespace

SavedGame takeSavedGame(const GameState& g) {
    // SavedGame is a base of GameState, so this copy keeps only the saved part.
    return g;
}

void putSavedGame(const SavedGame& s, GameState& g) {
    // The assignment goes through the base reference, so it replaces only the SavedGame part of g
    // and leaves the other fields as they were.
    static_cast<SavedGame&>(g) = s;
}

SaveText writeSavedGame(const SavedGame& s) {
    SaveText out;
    // Each refusal returns out with ok false and text empty, so a caller never gets a partial
    // text.
    auto refuse = [&](const std::string& why) {
        out.problem = why;
        return out;
    };
    RecordWriter w;
    w.text(kSaveHeader).endRecord();
    for (const Slot& slot : kLine2) {
        switch (slot.kind) {
        case Kind::Scaled:
        case Kind::ScaledExact: {
            // The product is formed in 64 bits, so fits32 can refuse a value that would overflow
            // int32 once multiplied by SaveScale.
            std::int64_t v = std::int64_t{s.*slot.scaled} * SaveScale;
            if (!fits32(v)) return refuse(std::string(slot.name) + " is beyond what a saved game can hold");
            w.number(v);
            break;
        }
        case Kind::Plain:
        case Kind::Number:
            // Plain and Number fields are written unscaled. The scaled copy of the same member
            // sits elsewhere in the line.
            w.number(numberOf(s, slot));
            break;
        case Kind::Text:
            if (!fitsSavedText(s.*slot.text))
                return refuse(std::string(slot.name) +
                              " is too long or holds a double quote or a line break");
            w.text(s.*slot.text);
            break;
        case Kind::Flag:
            w.boolean(s.*slot.flag);
            break;
        case Kind::Check:
            w.number(SaveCheckValues[static_cast<std::size_t>(slot.check)]);
            break;
        case Kind::Blank:
            w.boolean(false);
            break;
        }
    }
    w.endRecord();
    w.number(kSaveLastRow).endRecord();
    for (const std::string& row : s.Map) {
        if (!fitsSavedRow(row))
            return refuse("a map row is too long or holds a double quote or a line break");
        // The reader's rowLine turns an empty line back into an empty row.
        if (!row.empty()) w.text(row); // an unset row is an empty line
        w.endRecord();
    }
    // This is tested only after every field has been written, so a field that cannot be written is
    // reported before an unusable game.
    if (std::string why = unusable(s); !why.empty()) return refuse(why);
    out.ok = true;
    out.text = w.contents();
    return out;
}

namespace {

// The fields of line 2 that are held apart for the checks.
struct Line2 {
    // These are indexed by field position. Only the numeric and flag positions are ever filled;
    // the rest stay 0 and false and are never read.
    std::array<std::int64_t, 66> numbers{};
    std::array<bool, 66> flags{};
};

std::optional<std::int32_t> wholeField(const Field& f) {
    // A quoted field is a text, so "5" in quotes is not accepted as a number.
    if (f.quoted) return std::nullopt;
    auto v = platform::parseWhole(f.text);
    // The value is parsed wide and then range-tested, so a number beyond int32 is refused instead
    // of wrapped.
    if (!v || !fits32(*v)) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::optional<bool> flagField(const Field& f) {
    if (f.quoted) return std::nullopt;
    return platform::parseBoolean(f.text);
}

// Reads line 2 into game and held; "" when every field is of its kind, else what is not.
std::string readLine2(const std::vector<Field>& fields, SavedGame& game, Line2& held) {
    if (fields.size() != kLine2.size()) {
        return "line 2 has " + std::to_string(fields.size()) + " fields, not " +
               std::to_string(kLine2.size());
    }
    for (std::size_t i = 0; i < kLine2.size(); ++i) {
        const Slot& slot = kLine2[i];
        const Field& f = fields[i];
        switch (slot.kind) {
        case Kind::Text:
            // A text must be quoted and within the limits the writer keeps, so anything read here
            // would also write back.
            if (!f.quoted || !fitsSavedText(f.text))
                return fieldName(i) + " is not a text a saved game holds";
            game.*slot.text = f.text;
            break;
        case Kind::Flag:
        case Kind::Blank: {
            auto b = flagField(f);
            if (!b) return fieldName(i) + " is not #TRUE# or #FALSE#";
            // A Blank field's flag is only held, so that failedCheck can require it to be false.
            if (slot.kind == Kind::Flag) game.*slot.flag = *b;
            held.flags[i] = *b;
            break;
        }
        case Kind::Scaled:
        case Kind::ScaledExact:
        case Kind::Plain:
        case Kind::Number:
        case Kind::Check: {
            auto v = wholeField(f);
            if (!v) return fieldName(i) + " is not a whole number";
            held.numbers[i] = *v;
            // Only the Scaled copy (divided by SaveScale and stored rounded) and Number fields
            // reach the game. Plain, ScaledExact and Check values are only held. For HP, field 11
            // sets game.HP and field 4 is checked against it later. For BankMoney, field 12 sets
            // the value and field 1 is checked.
            if (slot.kind == Kind::Scaled) {
                storeRounded(game.*slot.scaled, static_cast<double>(*v) / static_cast<double>(SaveScale));
            } else if (slot.kind == Kind::Number) {
                setNumber(game, slot, *v);
            }
            break;
        }
        }
    }
    return "";
}

// The checks against edited files; "" when all hold.
std::string failedCheck(const SavedGame& game, const Line2& held) {
    for (std::size_t i = 0; i < kLine2.size(); ++i) {
        const Slot& slot = kLine2[i];
        switch (slot.kind) {
        case Kind::Plain:
            // The plain copy must equal the value that the scaled copy gave after rounding.
            // Editing only one of the two copies, such as HP in field 4, fails here.
            if (held.numbers[i] != numberOf(game, slot)) return fieldName(i) + " does not match " + slot.name;
            break;
        case Kind::ScaledExact:
            // For the bank's two fields there is no rounding: the held number must be exactly the
            // value times SaveScale.
            if (held.numbers[i] != std::int64_t{game.*slot.scaled} * SaveScale)
                return fieldName(i) + " does not match " + slot.name;
            break;
        case Kind::Check:
            if (held.numbers[i] != SaveCheckValues[static_cast<std::size_t>(slot.check)])
                return fieldName(i) + " is not its check number";
            break;
        case Kind::Blank:
            if (held.flags[i]) return fieldName(i) + " is not #FALSE#";
            break;
        default:
            break;
        }
    }
    return "";
}

// A map row's line: empty (an unset row) or one text between double quotes, holding
// nothing the writer would refuse.
std::optional<std::string> rowLine(const std::string& line) {
    if (line.empty()) return std::string();
    // The size test also refuses a line made of a single double quote, whose first and last
    // character are the same quote.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
    std::string row = line.substr(1, line.size() - 2);
    if (!fitsSavedRow(row)) return std::nullopt;
    return row;
}

} // namespace

LoadResult readSavedGame(const std::string& contents) {
    LoadResult result;
    // The lambda returns a copy of result, so the game has to be moved in before the call that
    // reports Accepted.
    auto verdict = [&](LoadVerdict v, const std::string& why) {
        result.verdict = v;
        result.problem = why;
        return result;
    };
    // The size is tested before any parsing, so an oversized file is never scanned.
    if (contents.size() > kSavedGameMostBytes)
        return verdict(LoadVerdict::Damaged, "the file is larger than any saved game");
    RecordReader reader(contents);

    auto header = reader.nextRecord();
    // Only a missing or wrong header gives NotASavedGame. Every later fault gives Damaged.
    if (!header || header->empty() || !(*header)[0].quoted || (*header)[0].text != kSaveHeader) {
        return verdict(LoadVerdict::NotASavedGame, "line 1 is not the header");
    }
    if (header->size() != 1) return verdict(LoadVerdict::Damaged, "line 1 holds more than the header");

    SavedGame game;
    Line2 held;
    auto line2 = reader.nextRecord();
    if (!line2) return verdict(LoadVerdict::Damaged, "line 2 is missing");
    if (std::string why = readLine2(*line2, game, held); !why.empty())
        return verdict(LoadVerdict::Damaged, why);

    auto line3 = reader.nextRecord();
    // A field that is not a whole number gives nullopt, which is never equal to kSaveLastRow, so
    // it is refused here.
    if (!line3 || line3->size() != 1 || wholeField((*line3)[0]) != kSaveLastRow) {
        return verdict(LoadVerdict::Damaged, "line 3 is not " + std::to_string(kSaveLastRow));
    }
    // Rows are read as raw lines, not records, so exactly one row per Map entry is read, and each
    // row line must be one quoted text.
    for (std::size_t r = 0; r < game.Map.size(); ++r) {
        auto line = reader.nextLine();
        if (!line) return verdict(LoadVerdict::Damaged, "the file ends before map row " + std::to_string(r));
        auto row = rowLine(*line);
        if (!row) return verdict(LoadVerdict::Damaged, "map row " + std::to_string(r) + " is not a text");
        game.Map[r] = *row;
    }
    // Empty lines may follow the last row; any other line makes the file Damaged.
    while (auto line = reader.nextLine()) {
        if (!line->empty()) return verdict(LoadVerdict::Damaged, "the file goes on after the last map row");
    }
    // A file that passes every read but could not be played is Damaged, even if it would also fail
    // a check.
    if (std::string why = unusable(game); !why.empty()) return verdict(LoadVerdict::Damaged, why);

    if (std::string why = failedCheck(game, held); !why.empty()) return verdict(LoadVerdict::Forged, why);

    result.game = std::move(game);
    return verdict(LoadVerdict::Accepted, "");
}

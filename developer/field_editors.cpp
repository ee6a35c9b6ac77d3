// The editors a click on a value label opens: one input box per field, each stored at once,
// before the next box opens. Cancel keeps a field as it was. Every value an editor takes can
// be saved and played on: the numbers stay within ranges the game computes with safely and
// the saved game can carry, and the texts hold nothing the saved game cannot.
#include "developer_screen.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/number_input.h"
#include "core/save_file.h"

#include "platform/dialogs.h"

#include <array>
#include <optional>
#include <vector>

using namespace platform;

namespace {

// The most of any amount an editor takes. Seven times it still fits the saved game's scaled
// fields (306783378 at most), with room left for what play adds to it: the level-ups after a
// large experience, a bank move of all the money, a fight's rewards.
constexpr std::int32_t kMostAmount = 100'000'000;
// The highest level an editor takes: the class maximum of life and the inn's magic
// (600 x level) stay within an amount.
constexpr std::int32_t kMostLevel = 100'000;

enum class Kind {
    Whole,    // a whole number within min..max
    Position, // a whole number naming a cell of the map
    Name,     // a text the saved game can hold, not empty
    Class,    // "Knight" or "Wizard"
    Stage,    // a text the saved game can hold
};

struct Box {
    const char* title;
    const char* prompt;
    Kind kind;
    std::int32_t GameState::*number = nullptr; // a whole number of the full 32-bit range
    ScaledNumber GameState::*scaled = nullptr; // or one the saved game scales
    std::string GameState::*text = nullptr;
    std::int32_t min = 0;
    std::int32_t max = kMostAmount;
};

Box whole(const char* title, const char* prompt, ScaledNumber GameState::*field, std::int32_t min = 0,
          std::int32_t max = kMostAmount) {
    return {title, prompt, Kind::Whole, nullptr, field, nullptr, min, max};
}
Box whole(const char* title, const char* prompt, std::int32_t GameState::*field) {
    return {title, prompt, Kind::Whole, field};
}
Box position(const char* title, const char* prompt, std::int32_t GameState::*field) {
    return {title, prompt, Kind::Position, field};
}
Box text(const char* title, const char* prompt, Kind kind, std::string GameState::*field) {
    return {title, prompt, kind, nullptr, nullptr, field};
}

struct Editor {
    const char* label;
    std::vector<Box> boxes;
};

using S = GameState;

const std::array<Editor, 15> kEditors = {{
    {"lblname", {text("Name", "Enter in the name of the character", Kind::Name, &S::CharName)}},
    {"lbllevel", {whole("Level", "Enter in the character's level", &S::Level, 1, kMostLevel)}},
    {"lblexperience",
     {whole("Experience", "Enter in the character's experience", &S::Experience),
      whole("Level Up", "Enter in how much experience the character needs to level up", &S::NextLevelExp)}},
    {"lblchar", {text("Character", "Enter in the type of character", Kind::Class, &S::CharType)}},
    {"lblmoney", {whole("Money", "Enter in the money amount for the character", &S::Money)}},
    {"lblhp", {whole("HP", "Enter in the HP of the character", &S::HP)}},
    {"lblmp", {whole("MP", "Enter in the MP of the character", &S::MP)}},
    {"lbltime",
     {whole("Hours", "Enter in the number of hours played", &S::Hours),
      whole("Minutes", "Enter in the number of minutes played", &S::Minutes, 0, 59),
      whole("Seconds", "Enter in the number of seconds played", &S::Seconds, 0, 59)}},
    {"lblpotions",
     {whole("Life Potions", "Enter in the number of Life Potions", &S::LifePotions),
      whole("Magic Potions", "Enter in the number of Magic Potions", &S::MagicPotions),
      whole("Refilling Potions", "Enter in the number of Refilling Potions", &S::RefillingPotions),
      whole("Death Fairies", "Enter in the number of Death Fairies", &S::DeathFairies)}},
    {"lblwa",
     {whole("Weapon Points", "Enter in the Weapon Points", &S::WeaponPower),
      whole("Armor Points", "Enter in the Armor Points", &S::ArmorStrength)}},
    {"lblekill", {whole("Enemies Killed", "How many enemies were killed?", &S::EnemiesKilled)}},
    {"lblsps", {whole("Strength", "Enter in the Strength of the character", &S::Strength)}},
    {"lblbank",
     {whole("Bank Money", "How much money does the character have in the bank?", &S::BankMoney),
      whole("Bank Potions", "How many potions does the character have in the bank?", &S::BankPotions)}},
    {"lblccoordinates",
     {position("Char_X", "Enter in the X-coordinate for the character", &S::Char_X),
      position("Char_y", "Enter in the Y-coordinate for the character", &S::Char_Y)}},
    {"lblqitem", {text("Quest Item", "Enter in the Quest Item", Kind::Stage, &S::QuestItem)}},
}};

// The saved game writes texts between double quotes, one record a line.
bool savable(const std::string& s) {
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

// Why the text cannot be taken, or nullptr when it can.
const char* refusal(Kind kind, const std::string& answer) {
    if (!savable(answer))
        return "The saved game cannot hold a double quote or a control character. Nothing was changed.";
    static_assert(kSavedTextMost == 255, "the refusal names the most");
    if (answer.size() > kSavedTextMost)
        return "The saved game holds a text of at most 255 bytes; a letter outside the English "
               "alphabet takes two or more. Nothing was changed.";
    if (kind == Kind::Name && answer.empty()) return "The character needs a name. Nothing was changed.";
    if (kind == Kind::Class && answer != "Knight" && answer != "Wizard")
        return "The type of character is Knight or Wizard. Nothing was changed.";
    return nullptr;
}

// The cell the character would stand on with the field set to value.
bool standsOnTheMap(std::int32_t GameState::*field, std::int32_t value) {
    std::int64_t x = field == &GameState::Char_X ? value : G.Char_X;
    std::int64_t y = field == &GameState::Char_Y ? value : G.Char_Y;
    return cellAt(y + 1, x + 1) != '\0';
}

// Asks for the field and stores the answer when it can be taken; true when it was stored.
bool edit(const Box& box) {
    if (box.text) {
        std::optional<std::string> answer = inputBoxRaw(box.prompt, box.title, G.*box.text);
        if (!answer) return false;
        if (const char* why = refusal(box.kind, *answer)) {
            msgBox(why);
            return false;
        }
        G.*box.text = *answer;
        return true;
    }
    const std::int32_t current = box.scaled ? std::int32_t{G.*box.scaled} : G.*box.number;
    bool onTheMap = box.kind == Kind::Position;
    std::optional<std::int32_t> value =
        onTheMap ? askWholeNumber(box.prompt, box.title, singleText(current), INT32_MIN, INT32_MAX)
                 : askWholeNumber(box.prompt, box.title, std::to_string(current), box.min, box.max);
    if (!value) return false;
    if (onTheMap && !standsOnTheMap(box.number, *value)) {
        msgBox("The character can only stand on a cell of the map. Nothing was changed.");
        return false;
    }
    if (box.scaled)
        G.*box.scaled = *value;
    else
        G.*box.number = *value;
    return true;
}

} // namespace

bool Developer::editFields(const std::string& label) {
    bool stored = false;
    for (const Editor& e : kEditors) {
        if (label != e.label) continue;
        for (const Box& box : e.boxes)
            stored = edit(box) || stored;
    }
    return stored;
}

void Developer::lblname_Click() {
    editFields("lblname");
}
void Developer::lblexperience_Click() {
    editFields("lblexperience");
}
void Developer::lblchar_Click() {
    editFields("lblchar");
}
void Developer::lblmoney_Click() {
    editFields("lblmoney");
}
void Developer::lblhp_Click() {
    editFields("lblhp");
}
void Developer::lblmp_Click() {
    editFields("lblmp");
}
void Developer::lbltime_Click() {
    editFields("lbltime");
}
void Developer::lblpotions_Click() {
    editFields("lblpotions");
}
void Developer::lblwa_Click() {
    editFields("lblwa");
}
void Developer::lblekill_Click() {
    editFields("lblekill");
}
void Developer::lblsps_Click() {
    editFields("lblsps");
}
void Developer::lblbank_Click() {
    editFields("lblbank");
}
void Developer::lblccoordinates_Click() {
    editFields("lblccoordinates");
}
void Developer::lblqitem_Click() {
    editFields("lblqitem");
}

// A new level brings the class's full life (and a Wizard's magic) with it.
void Developer::lbllevel_Click() {
    if (editFields("lbllevel")) refillToClassMaximum();
}

void Developer::lbltal_Click() {
    TalOn = !TalOn;
    for (bool GameState::*flag : {&S::PendantOfChanneling, &S::SheathOfKingAster, &S::CrystalStaff,
                                  &S::GoldenGloves, &S::DragonStone, &S::RingOfValor, &S::XenirSword}) {
        G.*flag = TalOn;
    }
    lbltal.setCaption(TalOn ? "Got All Talismans" : "No Talismans Collected");
}

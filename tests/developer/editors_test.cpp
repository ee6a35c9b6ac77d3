// The editors a label click opens: each takes a good value at once, keeps the field on Cancel,
// on a text that is no number, on a value outside its range and on a character the saved
// game cannot hold.
#include "developer_fixture.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/save_file.h"
#include "core/screen_names.h"

#include "platform/screens.h"

#include <functional>

namespace {

// Every test here starts from the same Knight on a 36-row, 46-letter map of 'A', with the
// developer screen already open, so each edit acts on known values in G.
class EditorsTest : public DeveloperTest {
  protected:
    void SetUp() override {
        DeveloperTest::SetUp();
        // The state is set before the screen opens, so the screen loads over this Knight rather
        // than over the reset state.
        startingState();
        openDeveloper();
    }

    // A Knight in the middle of a town map of 36 rows of 46 letters.
    static void startingState() {
        resetGameState();
        fillMap(36, 46, 'A');
        G.CharType = "Knight";
        G.CharName = "Aster";
        G.Level = 2;
        G.HP = 1000;
        G.MP = 0;
        G.Char_X = 3;
        G.Char_Y = 2;
        G.Location = "Dalmuth";
        G.QuestItem = stages::dalmuth::Hay;
    }

    // Clicks the label in its own view, as the player must.
    void clickLabel(const std::string& name) {
        // A label takes clicks only while its view is shown, and a view will not open while
        // another is checked, so each view in turn is opened, searched for the label and closed
        // again.
        for (platform::MenuItem* view : {&dev().mnusvar1, &dev().mnusvars2, &dev().mnumvars}) {
            view->click();
            bool here = dev().findControl(name)->visible();
            if (here) {
                EXPECT_TRUE(dev().label(name).click()) << name;
            }
            view->click();
            // The view is closed before returning, so the next click starts with no view open.
            if (here) return;
        }
        // Reached only when the label is visible in none of the three views.
        ADD_FAILURE() << name << " is in no view";
    }
};

// Fields are compared as text, so numeric ones pass through std::to_string: a Level of 12 reads
// "12".
std::string num(std::int32_t v) {
    return std::to_string(v);
}

// One row per answered box: clicking `label` opens `boxes` input boxes in order, only box `box`
// gets the answer under test and the rest get Cancel; `value` reads the field back from G, and
// `goodValue` is what typing `good` must store.
struct Field {
    const char* label;
    int boxes; // how many boxes the label opens
    int box;   // the one this row answers; Cancel in the others
    const char* title;
    std::function<std::string()> value;
    const char* good;
    std::string goodValue;
    // A null pointer means the field has no such answer, and that answer is skipped for this row.
    const char* refused; // outside the range, or a text the field cannot take
    // Picks the bad answers that apply: numeric fields get "twelve", "2,5" and digits around a
    // quote or tab; text fields get the quote, the tab and the over-long texts.
    bool number;
};

// Numbers are rounded half to even and outer spaces are ignored: "12.5" stores 12, "0.5" stores 0
// and " 3.5 " stores 4; Level, Char_X and Char_Y appear twice so both ends of their ranges are
// tried.
const Field kFields[] = {
    {"lblname", 1, 0, "Name", [] { return G.CharName; }, "Brannoc", "Brannoc", "", false},
    {"lbllevel", 1, 0, "Level", [] { return num(G.Level); }, "12.5", "12", "100001", true},
    {"lbllevel", 1, 0, "Level", [] { return num(G.Level); }, "3", "3", "0", true},
    {"lblexperience", 2, 0, "Experience", [] { return num(G.Experience); }, "2.5", "2", "100000001", true},
    {"lblexperience", 2, 1, "Level Up", [] { return num(G.NextLevelExp); }, "1e3", "1000", "-1", true},
    {"lblchar", 1, 0, "Character", [] { return G.CharType; }, "Wizard", "Wizard", "knight", false},
    {"lblmoney", 1, 0, "Money", [] { return num(G.Money); }, " 3.5 ", "4", "-1", true},
    {"lblhp", 1, 0, "HP", [] { return num(G.HP); }, "250", "250", "1e9", true},
    {"lblmp", 1, 0, "MP", [] { return num(G.MP); }, "+250", "250", "-0.6", true},
    {"lbltime", 3, 0, "Hours", [] { return num(G.Hours); }, "7", "7", "-1", true},
    {"lbltime", 3, 1, "Minutes", [] { return num(G.Minutes); }, "59", "59", "60", true},
    {"lbltime", 3, 2, "Seconds", [] { return num(G.Seconds); }, "0.5", "0", "59.5", true},
    {"lblpotions", 4, 0, "Life Potions", [] { return num(G.LifePotions); }, "9", "9", "-1", true},
    {"lblpotions", 4, 1, "Magic Potions", [] { return num(G.MagicPotions); }, "9", "9", "-1", true},
    {"lblpotions", 4, 2, "Refilling Potions", [] { return num(G.RefillingPotions); }, "9", "9", "-1", true},
    {"lblpotions", 4, 3, "Death Fairies", [] { return num(G.DeathFairies); }, "100000000", "100000000",
     "1e400", true},
    {"lblwa", 2, 0, "Weapon Points", [] { return num(G.WeaponPower); }, "30", "30", "-30", true},
    {"lblwa", 2, 1, "Armor Points", [] { return num(G.ArmorStrength); }, "30", "30", "-30", true},
    {"lblekill", 1, 0, "Enemies Killed", [] { return num(G.EnemiesKilled); }, "81", "81", "-1", true},
    {"lblsps", 1, 0, "Strength", [] { return num(G.Strength); }, "40", "40", "-1", true},
    {"lblbank", 2, 0, "Bank Money", [] { return num(G.BankMoney); }, "700", "700", "2147483648", true},
    {"lblbank", 2, 1, "Bank Potions", [] { return num(G.BankPotions); }, "7", "7", "-7", true},
    // Whole cells of the map only: 46 letters a row, rows 0 to 35.
    {"lblccoordinates", 2, 0, "Char_X", [] { return num(G.Char_X); }, "45", "45", "46", true},
    {"lblccoordinates", 2, 0, "Char_X", [] { return num(G.Char_X); }, "0", "0", "-1", true},
    {"lblccoordinates", 2, 1, "Char_y", [] { return num(G.Char_Y); }, "34", "34", "35", true},
    {"lblccoordinates", 2, 1, "Char_y", [] { return num(G.Char_Y); }, "-1", "-1", "-2", true},
    {"lblqitem", 1, 0, "Quest Item", [] { return G.QuestItem; }, stages::dalmuth::Apple,
     stages::dalmuth::Apple, nullptr, false},
    {"lblqitem", 1, 0, "Quest Item", [] { return G.QuestItem; }, "", "", nullptr, false},
};

} // namespace

TEST_F(EditorsTest, EachFieldTakesAGoodValueAndKeepsItsValueOtherwise) {
    // `text` returns nullopt for Cancel; where `told` is set, nullopt instead means the answer
    // does not apply to the field.
    struct Answer {
        const char* what;
        std::function<std::optional<std::string>(const Field&)> text;
        bool taken;
        bool told; // a message box says why nothing changed
    };
    const Answer answers[] = {
        {"good", [](const Field& f) { return std::string(f.good); }, true, false},
        {"Cancel", [](const Field&) { return std::nullopt; }, false, false},
        {"no number", [](const Field& f) { return f.number ? "twelve" : std::optional<std::string>(); },
         false, true},
        {"decimal comma", [](const Field& f) { return f.number ? "2,5" : std::optional<std::string>(); },
         false, true},
        {"refused", [](const Field& f) { return f.refused ? f.refused : std::optional<std::string>(); },
         false, true},
        {"double quote", [](const Field& f) { return f.number ? "1\"2" : "Al\"x"; }, false, true},
        {"control character", [](const Field& f) { return f.number ? "1\t2" : "Al\tx"; }, false, true},
        {"longer than a saved game holds",
         [](const Field& f) { return f.number ? std::optional<std::string>() : std::string(256, 'a'); },
         false, true},
        {"128 Cyrillic letters, 256 bytes",
         [](const Field& f) {
             // Each Cyrillic letter is two bytes in UTF-8, so 128 of them make 256 bytes, as many
             // as the 256 'a' case, though only 128 letters.
             std::string letters;
             for (int i = 0; i < 128; ++i)
                 letters += "\u0414";
             return f.number ? std::optional<std::string>() : letters;
         },
         false, true},
    };
    for (const Field& f : kFields) {
        for (const Answer& a : answers) {
            std::optional<std::string> answer = a.text(f);
            // Cancel is also nullopt but not told, so it still runs; a nullopt is skipped only
            // where a message was expected.
            if (!answer && a.told) continue; // no such answer for this field
            const std::string where = startCase(std::string(f.label) + " " + f.title + ", " + a.what);
            // Read before any box is scripted, to compare with the value after the click.
            std::string before = f.value();
            for (int i = 0; i < f.boxes; ++i) {
                // Answers are queued in the order the label opens its boxes; every box but the
                // answered one gets Cancel.
                boxes().input(i == f.box ? answer : std::nullopt);
                // A refusal brings a message box, so an OK is queued right after the answer that
                // causes it.
                if (i == f.box && a.told) boxes().ok();
            }
            clickLabel(f.label);
            // Cancel or refusal must leave the field as it was: with Level at 2, "100001" keeps 2,
            // while "12.5" stores 12.
            EXPECT_EQ(f.value(), a.taken ? f.goodValue : before) << where;
            EXPECT_EQ(messages().size(), a.told ? 1u : 0u) << where;
            // Guards the index below, and shows that Cancel in an earlier box does not stop the
            // later ones: for Level Up, box 0 gets Cancel yet box 1 must have been shown.
            ASSERT_GT(boxes().shown.size(), static_cast<std::size_t>(f.box)) << where;
            EXPECT_EQ(boxes().shown[static_cast<std::size_t>(f.box)].title, f.title) << where;
        }
    }
}

TEST_F(EditorsTest, EachBoxStoresBeforeTheNextOneOpens) {
    // The Y editor already sees the X just stored: row 35 is 2 letters long.
    setMapRow(35, "AA");
    // Both answers go in before the single click: the X box opens first, then the Y box.
    boxes().input("1").input("34");
    clickLabel("lblccoordinates");
    EXPECT_EQ(G.Char_X, 1);
    EXPECT_EQ(G.Char_Y, 34);
}

// From the table: a Knight gets 600 HP per level (3 gives 1800, 100000 gives 60000000) and keeps
// its MP; a Wizard gets 300 HP and 450 MP per level (3 gives 900 and 1350).
TEST_F(EditorsTest, ANewLevelRefillsByClass) {
    struct Case {
        const char* type;
        const char* answer;
        std::int32_t level, hp, mp;
    };
    const Case cases[] = {
        {"Wizard", "3", 3, 900, 1350},
        {"Knight", "3", 3, 1800, 7},
        {"Wizard", "", 2, 1000, 7},  // Cancel: no new level, no refill
        {"Knight", "0", 2, 1000, 7}, // refused: likewise
        {"Knight", "100000", 100000, 60000000, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.type) + " " + c.answer));
        G.CharType = c.type;
        G.MP = 7;
        if (*c.answer)
            boxes().input(c.answer);
        else
            boxes().input(std::nullopt);
        // Level 0 is refused, and the message box that says so needs its OK.
        if (std::string(c.answer) == "0") boxes().ok();
        clickLabel("lbllevel");
        EXPECT_EQ(G.Level, c.level) << c.type << " " << c.answer;
        EXPECT_EQ(G.HP, c.hp) << c.type << " " << c.answer;
        EXPECT_EQ(G.MP, c.mp) << c.type << " " << c.answer;
    }
}

TEST_F(EditorsTest, TheLargestValuesPlayOnAndStillSave) {
    G.CharType = "Wizard";
    // The largest Death Fairies count that kFields accepts; every field edited below takes it too.
    const std::string most = "100000000";
    const std::pair<const char*, std::vector<std::string>> edits[] = {
        {"lbllevel", {"100000"}},
        {"lblexperience", {most, "0"}}, // every level-up at once at the next fight
        {"lblmoney", {most}},
        {"lblhp", {most}},
        {"lblmp", {most}},
        {"lbltime", {most, "59", "59"}},
        {"lblpotions", {most, most, most, most}},
        {"lblwa", {most, most}},
        {"lblekill", {most}},
        {"lblsps", {most}},
        {"lblbank", {most, most}},
    };
    for (const auto& [label, answers] : edits) {
        for (const std::string& a : answers)
            boxes().input(a);
        clickLabel(label);
    }
    // Every queued answer was used and nothing was refused, so each value below was stored.
    ASSERT_EQ(boxes().pending(), 0u);
    ASSERT_TRUE(messages().empty());

    // The next fight's set-up books the levels.
    boxes().acceptUnscriptedMessages = true;
    G.FreeBattle = "On";
    G.EnemyName = "Wolf";
    platform::Form& battle = platform::screen(screens::Battle);
    battle.show();
    battle.timer("tmrbattle").setEnabled(true);
    // One timer tick runs the battle set-up, where Experience 100000000 against NextLevelExp 0
    // books levels past 100000.
    platform::advance(1);
    EXPECT_GT(G.Level, 100000);
    EXPECT_GT(G.NextLevelExp, G.Experience);

    // Round trip: the state must write, read back as accepted and equal the state it came from.
    SaveText file = writeSavedGame(takeSavedGame(G));
    ASSERT_TRUE(file.ok) << file.problem;
    LoadResult back = readSavedGame(file.text);
    EXPECT_EQ(back.verdict, LoadVerdict::Accepted) << back.problem;
    EXPECT_EQ(back.game, takeSavedGame(G));
}

TEST_F(EditorsTest, TheTalismanSwitchGivesAllThenTakesAll) {
    // One flag set before the load shows that the switch's first click ignores what the flags
    // hold.
    G.PendantOfChanneling = true;
    dev().unload();
    openDeveloper();
    auto all = [](bool v) {
        for (bool f : {G.PendantOfChanneling, G.SheathOfKingAster, G.CrystalStaff, G.GoldenGloves,
                       G.DragonStone, G.RingOfValor, G.XenirSword})
            if (f != v) return false;
        return true;
    };
    clickLabel("lbltal");
    EXPECT_TRUE(all(true));
    EXPECT_EQ(dev().lbltal.caption(), "Got All Talismans");
    clickLabel("lbltal");
    EXPECT_TRUE(all(false));
    EXPECT_EQ(dev().lbltal.caption(), "No Talismans Collected");
    // A new load starts the switch afresh, whatever the flags hold.
    clickLabel("lbltal");
    dev().unload();
    openDeveloper();
    EXPECT_EQ(dev().lbltal.caption(), "Talismans");
    clickLabel("lbltal");
    EXPECT_TRUE(all(true));
}

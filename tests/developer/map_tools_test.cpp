// The map tools at the map's edges and on a full map: they never write outside the map,
// and "Add Enemies" never places more monsters than there is ground for.
#include "developer_fixture.h"

#include "core/game_state.h"

#include <algorithm>

namespace {

class MapToolsTest : public DeveloperTest {
  protected:
    void SetUp() override {
        DeveloperTest::SetUp();
        fillMap(36, 46, 'W');
        openDeveloper();
        dev().mnumvars.click(); // the map editor's label is in "Map Vars"
    }

    // The map-cell editor with three answers (nullopt: Cancel).
    void editCell(std::optional<std::string> row, std::optional<std::string> column,
                  std::optional<std::string> letter, bool told = false) {
        boxes()
            .input(row, "Enter in the Map Number of the change(Row)")
            .input(column, "Enter in the position of the letter(Column)")
            .input(letter, "Enter in the letter to replace it");
        if (told) boxes().ok();
        ASSERT_TRUE(dev().lblmap.click());
    }

    void addEnemies(const std::string& difficulty, std::optional<std::string> count,
                    const char* told = nullptr) {
        boxes()
            .input(difficulty,
                   "What Difficulty? Easy, Normal, Strong, Deadly, Renegade Soldiers, WOther, HOther")
            .input(count, "How many?");
        if (told) boxes().ok(told);
        dev().mnuaenemies.click();
    }

    static int monsters() {
        int n = 0;
        for (char c = 'a'; c <= 'u'; ++c)
            n += countLetter(c);
        return n;
    }
};

} // namespace

TEST_F(MapToolsTest, TheCellEditorWritesOnlyInsideTheMap) {
    struct Case {
        const char* row;
        const char* column;
        std::int64_t r, c; // the cell written; r -1: none
        bool told;
    };
    const Case cases[] = {
        {"4", "7", 4, 7, false},     {"0", "1", 0, 1, false},
        {"35", "46", 35, 46, false}, {"4abc", " 7.4", 4, 7, false},
        {"2.5", "3.5", 2, 4, false}, // leading numbers, rounded half to even
        {"-1", "1", -1, 0, true},    {"51", "1", -1, 0, true},
        {"36", "1", -1, 0, true}, // an empty row
        {"4", "0", -1, 0, true},     {"4", "47", -1, 0, true},
        {"abc", "1", 0, 1, false}, // no number: 0
        {"1e300", "1", -1, 0, true}, {"4", "-1e300", -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.row) + "," + c.column));
        editCell(c.row, c.column, std::string("Vxy"), c.told);
        EXPECT_EQ(messages().size(), c.told ? 1u : 0u) << c.row << "," << c.column;
        EXPECT_EQ(countLetter('V'), c.r < 0 ? 0 : 1) << c.row << "," << c.column;
        if (c.r >= 0) {
            EXPECT_EQ(cellAt(c.r, c.c), 'V') << c.row << "," << c.column;
        }
        for (const auto& row : G.Map)
            EXPECT_TRUE(row.empty() || row.size() == 46u);
    }
}

TEST_F(MapToolsTest, TheCellEditorChangesNothingOnAnEmptyAnswerOrAnUnsavableLetter) {
    auto before = G.Map;
    editCell("4", "7", std::nullopt);
    editCell("4", "", "V");
    editCell(std::nullopt, "7", "V");
    EXPECT_EQ(G.Map, before);
    EXPECT_TRUE(messages().empty());
    for (const char* bad : {"\"", "\t", "\xC3\xA9"})
        editCell("4", "7", std::string(bad), true);
    EXPECT_EQ(G.Map, before);
    EXPECT_EQ(messages().size(), 3u);
}

TEST_F(MapToolsTest, MakeVortexWritesAboveTheCharacterOnlyOnTheMap) {
    struct Case {
        std::int32_t x, y;
        bool written;
    };
    const Case cases[] = {{3, 2, true},
                          {0, 0, true},
                          {45, 35, true},
                          {46, 2, false},
                          {-1, 2, false},
                          {3, -1, false},
                          {3, 36, false},
                          {INT32_MAX, INT32_MAX, false},
                          {INT32_MIN, INT32_MIN, false}};
    for (const Case& c : cases) {
        fillMap(36, 46, 'A');
        G.Char_X = c.x;
        G.Char_Y = c.y;
        dev().mnuvortex.click();
        EXPECT_EQ(countLetter('V'), c.written ? 1 : 0) << c.x << "," << c.y;
        if (c.written) {
            EXPECT_EQ(cellAt(c.y, std::int64_t{c.x} + 1), 'V') << c.x << "," << c.y;
        }
    }
}

TEST_F(MapToolsTest, KillAllEnemiesClearsEveryLowerCaseLetter) {
    setMapRow(4, "aqD7zZ!");
    setMapRow(50, "bu");
    G.Map[10].clear();
    dev().mnukenemies.click();
    EXPECT_EQ(mapRow(4), "AAD7AZ!");
    EXPECT_EQ(mapRow(50), "AA");
    EXPECT_EQ(mapRow(10), "");
    EXPECT_EQ(mapRow(0), std::string(46, 'W'));
}

TEST_F(MapToolsTest, AddEnemiesPlacesNoMoreThanThereIsGroundFor) {
    // Three ground cells in the rows the placer searches.
    setCell(1, 1, 'A');
    setCell(20, 46, 'B');
    setCell(35, 10, 'D');
    setMapRow(36, std::string(46, 'A')); // row 36 is not searched
    addEnemies("Easy", "1000000");
    EXPECT_EQ(monsters(), 3);
    EXPECT_EQ(G.Difficulty, "Easy");
    EXPECT_EQ(mapRow(36), std::string(46, 'A'));

    // The map is full now: the tool says so and places nothing.
    addEnemies("Easy", "5", "There is no free ground on this map for more enemies.");
    EXPECT_EQ(monsters(), 3);
}

TEST_F(MapToolsTest, AddEnemiesCountsAndClasses) {
    struct Case {
        const char* difficulty;
        std::optional<std::string> count;
        int placed;
    };
    const Case cases[] = {
        {"Normal", "3", 3},          {"Deadly", "2.7", 2}, {"HOther", "4 orcs", 4},
        {"Strong", "0", 0},          {"Strong", "-3", 0},  {"Strong", "many", 0},
        {"Strong", std::nullopt, 0}, {"normal", "3", 0}, // the class is compared exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.difficulty) + " " + c.count.value_or("(Cancel)")));
        fillMap(36, 46, 'A');
        addEnemies(c.difficulty, c.count);
        EXPECT_EQ(monsters(), c.placed);
        EXPECT_EQ(G.Difficulty, c.difficulty);
    }

    // An empty class asks no count; Cancel keeps the class.
    startCase("an empty class");
    G.Difficulty = "Easy";
    boxes().input(std::nullopt);
    dev().mnuaenemies.click();
    EXPECT_EQ(G.Difficulty, "Easy");
    boxes().input("");
    dev().mnuaenemies.click();
    EXPECT_EQ(G.Difficulty, "");
    EXPECT_EQ(monsters(), 0);
}

TEST_F(MapToolsTest, AddEnemiesBeforeAnyTownNeverHangs) {
    for (auto& row : G.Map)
        row.clear();
    addEnemies("Easy", "1e9", "There is no free ground on this map for more enemies.");
    EXPECT_EQ(monsters(), 0);
    EXPECT_EQ(messages().size(), 1u);
}

// The tools write cells, never rows: every row keeps its length, so a town edited here keeps
// its map's shape and can still be saved and continued.
TEST_F(MapToolsTest, NoToolChangesARowsLength) {
    fillMap(36, 46, 'A');
    G.Char_X = 45;
    G.Char_Y = 0;
    editCell("4", "46", "V");
    editCell("4", "47", "V", true); // past the row's end: refused
    dev().mnuvortex.click();
    addEnemies("Easy", "20");
    EXPECT_EQ(monsters(), 20);
    dev().mnukenemies.click();
    for (int r = 0; r < kMapRows; ++r)
        EXPECT_EQ(mapRow(r).size(), r < 36 ? 46u : 0u) << "row " << r;
}

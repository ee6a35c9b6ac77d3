// The towns among the game core's own screens: entered from the town selection, left for the
// status sheet and back, and continued from a saved game.
#include "map_fixture.h"

#include "core/register_screens.h"
#include "core/save_file.h"
#include "core/saved_game.h"
#include "core/townselection.h"

#include <fstream>

namespace {

class GameRoadTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        registerCoreScreens();
        registerMapScreens();
        platform::registerScreen("Battle", [] { return std::make_unique<BattleStandIn>(); });
        G.CharType = "Knight";
        G.CharName = "Tam";
        G.Money = 10000;
        boxes().acceptUnscriptedMessages = true;
    }
};

} // namespace

TEST_F(GameRoadTest, FromTheTownSelectionToTheStatusSheetAndBackAndOnIntoASavedGame) {
    auto& towns = platform::screenAs<Townselection>("Townselection");
    towns.show();
    ASSERT_TRUE(towns.cmdpalleth.click());
    auto& palleth = platform::screenAs<TownScreen>("Palleth");
    ASSERT_TRUE(palleth.visible());
    EXPECT_EQ(G.Location, "Palleth");
    EXPECT_EQ(G.Char_X, 3);
    EXPECT_EQ(cellAt(3, 7), '2');

    for (std::string& row : G.Map)
        for (char& c : row)
            if (c >= 'a' && c <= 'z') c = 'A';
    palleth.typeKey('2');
    palleth.typeKey('6');
    EXPECT_EQ(G.Char_X, 4);
    EXPECT_EQ(G.Char_Y, 3);

    palleth.typeKey('p');
    platform::Form& status = platform::screen("Status");
    EXPECT_TRUE(status.visible());
    EXPECT_FALSE(palleth.visible());
    platform::advance(1000); // the sheet's clock ticks, and its way back opens
    ASSERT_TRUE(status.button("cmdreturn").click());
    EXPECT_TRUE(palleth.visible());

    // Saved here, the game comes back with this very map and place.
    setCell(9, 24, 'R'); // a door the quest opened
    G.QuestItem = "Got Chalk";
    SaveText saved = writeSavedGame(takeSavedGame(G));
    ASSERT_TRUE(saved.ok) << saved.problem;
    const std::string path = tempDir() + "/SaveGame.vrh";
    std::ofstream(path, std::ios::binary) << saved.text;
    const auto map = G.Map;
    palleth.unload();
    platform::screen("Status").unload();
    resetGameState();

    boxes().openFile(path);
    ASSERT_TRUE(Continue_Saved_Game());
    EXPECT_TRUE(palleth.visible());
    EXPECT_EQ(G.Map, map);
    EXPECT_EQ(G.Char_X, 4);
    EXPECT_EQ(G.Char_Y, 3);
    EXPECT_EQ(G.QuestItem, "Got Chalk");
    EXPECT_TRUE(palleth.picture("imgfbucket").visible());
    EXPECT_FALSE(G.LoadingGame);
}

// A game saved while villager 2 follows the character through Ogrin's hall comes back with
// him standing on the hall's floor. What he covered was not saved, so his first step leaves
// the floor the hall shows there, not grass, and the next save keeps that floor.
TEST_F(GameRoadTest, AFollowerContinuedInOgrinsHallLeavesTheHallsFloor) {
    const TownData& ogrin = ogrinData();
    for (std::size_t r = 0; r < ogrin.rows.size(); ++r)
        G.Map[r] = ogrin.rows[r];
    for (std::string& row : G.Map)
        for (char& c : row)
            if (c >= 'a' && c <= 'z') c = 'A';
    G.Location = "Ogrin";
    G.QuestItem = "Got Villager2";
    setCell(31, 42, 'C');
    setCell(6, 15, '2'); // behind the character, on the hall's floor
    G.Char_Y = 5;
    G.Char_X = 15; // on (6, 16)
    SaveText saved = writeSavedGame(takeSavedGame(G));
    ASSERT_TRUE(saved.ok) << saved.problem;
    const std::string path = tempDir() + "/SaveGame.vrh";
    std::ofstream(path, std::ios::binary) << saved.text;
    resetGameState();

    boxes().openFile(path);
    ASSERT_TRUE(Continue_Saved_Game());
    auto& town = platform::screenAs<TownScreen>("Ogrin");
    ASSERT_TRUE(town.visible());
    town.typeKey('6');
    EXPECT_EQ(G.Char_X, 16);
    EXPECT_EQ(cellAt(6, 15), 'R');
    EXPECT_EQ(cellAt(6, 16), '2');

    SaveText again = writeSavedGame(takeSavedGame(G));
    ASSERT_TRUE(again.ok) << again.problem;
    const LoadResult read = readSavedGame(again.text);
    ASSERT_EQ(read.verdict, LoadVerdict::Accepted) << read.problem;
    EXPECT_EQ(read.game.Map[6][14], 'R');
    EXPECT_EQ(read.game.Map[6][15], '2');
}

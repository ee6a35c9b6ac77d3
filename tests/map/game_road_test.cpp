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

// The encounter check: which neighbour is fought, what the battle is told, and what never
// starts one.
#include "map_fixture.h"

#include "map/monsters.h"

#include <functional>
#include <memory>

namespace {

// Each test builds its own town through dalmuth(), so a case can call it again to start from the
// same layout.
class EncounterTest : public MapTest {
  protected:
    // Dalmuth without monsters, the character on (10, 10) with ground around it.
    TownScreen& dalmuth() {
        TownScreen& t = enter("Dalmuth");
        clearMonsters();
        // Char values are one less than the map cell, so (9, 9) stands on cell (10, 10).
        G.Char_Y = 9;
        G.Char_X = 9;
        // The 7×7 block of 'A' around (10, 10) gives each neighbour a test sets, and each step,
        // open ground.
        for (int r = 7; r <= 13; ++r)
            for (int c = 7; c <= 13; ++c)
                setCell(r, c, 'A');
        return t;
    }
};

} // namespace

TEST(MonsterLetters, NamesOfTheTwentyOneMonsters) {
    const char* names[] = {
        "Big Lizard",   "Golem",       "Wolf",   "Orc",         "Skeleton", "Zombie",
        "Sword Wraith", "Nightwalker", "Haft",   "Reaper",      "Dragon",   "Death Knight",
        "Chicken",      "Peasant",     "Priest", "Royal Guard", "Thief",    "Elven Blade Warrior",
        "Heq",          "Knight",      "Wizard"};
    // Letters 'a' to 'u' map to these 21 names in order, so 'c' is Wolf and 'd' is Orc.
    for (int i = 0; i < 21; ++i)
        EXPECT_STREQ(monsterName(static_cast<char>('a' + i)), names[i]);
    // Letters past 'u', capitals, digits and symbols have no monster name.
    for (char c : std::string("vwxyzAZ0$\0"))
        EXPECT_EQ(monsterName(c), nullptr) << c;
}

// After the step the four neighbours are looked at up, left, down, right.
TEST_F(EncounterTest, EachNeighbourIsFoundAtItsOwnCell) {
    struct Case {
        int row, column; // relative to the character's cell after the step
        int encounterX, encounterY;
    };
    // The character steps right from (10, 10) onto (10, 11): Char_X 10, Char_Y 9.
    const Case cases[] = {{-1, 0, 11, 9}, {0, -1, 10, 10}, {1, 0, 11, 11}, {0, 1, 12, 10}};
    for (const Case& c : cases) {
        TownScreen& t = dalmuth();
        setCell(10 + c.row, 11 + c.column, 'b');
        boxes().ok("Enemy encountered!");
        t.typeKey('6');
        ASSERT_EQ(G.Char_X, 10);
        EXPECT_EQ(G.EnemyName, "Golem");
        EXPECT_EQ(G.EncounterX, c.encounterX);
        EXPECT_EQ(G.EncounterY, c.encounterY);
        EXPECT_EQ(boxes().shown.back().title, "Varnholm") << "no title of its own";
        EXPECT_TRUE(battle().visible());
        EXPECT_FALSE(t.visible());
        EXPECT_TRUE(battle().tmrbattle.on());
        // One millisecond lets the battle timer run its setup once. The count is then reset and
        // the battle unloaded so that the next case starts without it.
        platform::advance(1);
        EXPECT_EQ(battle().setUps, 1);
        battle().setUps = 0;
        battle().unload();
        G.Char_X = 9;
    }
}

TEST_F(EncounterTest, OnlyTheFirstInOrderIsFoughtAndTheOthersStay) {
    TownScreen& t = dalmuth();
    // The cell above is checked first, so 'a' beats 'q' on the right and 'c' below. Letter 'q' is
    // Priest by the name table.
    setCell(9, 11, 'a');  // above the cell the character steps onto
    setCell(10, 12, 'q'); // right of it
    setCell(11, 11, 'c'); // below it
    boxes().ok("Enemy encountered!");
    t.typeKey('6');
    EXPECT_EQ(G.EnemyName, "Big Lizard");
    EXPECT_EQ(G.EncounterX, G.Char_X + 1);
    EXPECT_EQ(G.EncounterY, G.Char_Y);
    EXPECT_EQ(cellAt(9, 11), 'a') << "the monster stays until the battle is won";
    EXPECT_EQ(cellAt(10, 12), 'q');
}

// The scripted boxes, looking at the view at the moment a box is shown.
struct PeekingDialogs : platform::ScriptedDialogs {
    // Runs before the scripted reply, letting a test read the surface at the moment the box
    // appears.
    std::function<void()> onMessage;
    platform::MsgResult message(const std::string& text, platform::MsgButtons buttons,
                                const std::string& title, platform::MsgIcon icon) override {
        if (onMessage) onMessage();
        return ScriptedDialogs::message(text, buttons, title, icon);
    }
};

TEST_F(EncounterTest, TheViewIsRedrawnBeforeTheBox) {
    auto peeking = std::make_unique<PeekingDialogs>();
    PeekingDialogs& dialogs = *peeking;
    // The backend takes ownership, so the raw reference is kept to set the callback later. It is
    // installed before dalmuth() so that the encounter's box goes through it.
    platform::setDialogBackend(std::move(peeking));
    TownScreen& t = dalmuth();
    usePlainPictures(t);
    setCell(9, 11, 'a');
    std::uint32_t sprite = 0, above = 0;
    dialogs.onMessage = [&] {
        sprite = t.surface().at(kSpriteRightX, 112);
        above = cellColour(t, 0, -1);
    };
    // The character starts facing left. Stepping right must redraw the right-facing sprite and the
    // lizard above before the box is shown.
    G.FacingSide = 3;
    G.Facing = 3;
    boxes().ok("Enemy encountered!");
    t.typeKey('6');
    EXPECT_EQ(sprite, colourOf("ImgKRG"));
    EXPECT_EQ(above, colourOf("Imgblizard"));
}

TEST_F(EncounterTest, InvisibleMeetsNothingButMonstersStillBlock) {
    TownScreen& t = dalmuth();
    // The Orc sits at (10, 12). Invisible, the step onto (10, 11) meets nothing, the next step is
    // blocked, and after stepping back the visible step meets it.
    setCell(10, 12, 'd');
    G.Invisible = true;
    t.typeKey('6');
    EXPECT_EQ(G.Char_X, 10);
    t.typeKey('6');
    EXPECT_EQ(G.Char_X, 10) << "a monster blocks the way";
    t.typeKey('4');
    G.Invisible = false;
    boxes().ok("Enemy encountered!");
    t.typeKey('6');
    EXPECT_EQ(G.EnemyName, "Orc");
}

TEST_F(EncounterTest, SkeletonCommanderFiguresAndPeopleStartNothing) {
    TownScreen& t = dalmuth();
    // Each letter goes above the step cell, then the character steps and steps back, so every
    // letter is met the same way.
    for (char c : std::string("zQ$7A")) {
        setCell(9, 11, c);
        t.typeKey('6');
        t.typeKey('4');
    }
    EXPECT_FALSE(battle().loaded());
    EXPECT_EQ(G.EnemyName, "");
}

TEST_F(EncounterTest, WalkingOntoAMonsterMeetsItOnlyWhenSteppingOff) {
    TownScreen& t = dalmuth();
    // WalkThroughWalls lets the step land on the Skeleton's own cell without a fight. Stepping off
    // to (10, 12) leaves it as the left neighbour, at X 11, Y 10.
    setCell(10, 11, 'e');
    G.WalkThroughWalls = true;
    t.typeKey('6');
    EXPECT_FALSE(battle().loaded());
    boxes().ok("Enemy encountered!");
    t.typeKey('6');
    EXPECT_EQ(G.EnemyName, "Skeleton");
    EXPECT_EQ(G.EncounterX, 11);
    EXPECT_EQ(G.EncounterY, 10);
}

TEST_F(EncounterTest, WithoutABattleScreenTheEncounterStillTellsTheGame) {
    // The screens are registered again without any battle screen, so only G can show the
    // encounter.
    platform::clearScreens();
    registerMapScreens();
    TownScreen& t = dalmuth();
    setCell(9, 11, 'k');
    boxes().ok("Enemy encountered!");
    t.typeKey('6');
    EXPECT_EQ(G.EnemyName, "Dragon");
}

// Arriving beside a monster, or coming back to it, starts nothing: only a step does.
TEST_F(EncounterTest, ArrivingOrReturningBesideAMonsterStartsNothing) {
    TownScreen& t = enter("Dalmuth");
    // Hiding and showing the town, and loading it as a saved game, must both leave the Wolf on its
    // cell with no battle loaded.
    setCell(4, 4, 'c'); // below the start cell
    t.hide();
    t.show();
    EXPECT_FALSE(battle().loaded());
    t.unload();
    G.LoadingGame = true;
    t.load();
    G.LoadingGame = false;
    EXPECT_FALSE(battle().loaded());
    EXPECT_EQ(cellAt(4, 4), 'c');
}

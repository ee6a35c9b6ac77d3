// The cheat switches, their effects where the towns and the battle read them, the two hint
// messages and the way into the Underworld.
#include "developer_fixture.h"

#include "battle/battle_screen.h"
#include "core/game_state.h"
#include "map/town_screen.h"

#include "platform/random.h"
#include "platform/screens.h"

namespace {

// Opens the developer screen before each test, so dev() and its menu items can be used at once.
class CheatsTest : public DeveloperTest {
  protected:
    void SetUp() override {
        DeveloperTest::SetUp();
        openDeveloper();
    }

    // Dalmuth with open ground around the character, at row 8, column 6.
    TownScreen& townWithOpenGround() {
        G.Location = "Dalmuth";
        auto& town = platform::screenAs<TownScreen>("Dalmuth");
        town.show();
        // Char_Y and Char_X count from zero while setCell counts from one: 7 and 5 put the
        // character at row 8, column 6, inside the open block of rows 6 to 10 and columns 3 to 10.
        G.Char_Y = 7;
        G.Char_X = 5;
        for (int r = 6; r <= 10; ++r)
            for (int c = 3; c <= 10; ++c)
                setCell(r, c, 'A');
        return town;
    }

    // A free battle against the Wolf, set up.
    Battle& freeBattle(const std::string& type, int level) {
        G.CharType = type;
        G.Level = level;
        G.HP = Max_HP();
        G.MP = Max_MP();
        // Far above the experience any one fight gives.
        G.NextLevelExp = 100000000;
        G.FreeBattle = "On";
        G.EnemyName = "Wolf";
        auto& battle = platform::screenAs<Battle>("Battle");
        battle.show();
        battle.tmrbattle.setEnabled(true);
        // One millisecond lets the enabled set-up timer run before the test acts on the battle.
        platform::advance(1);
        return battle;
    }
};

// Member pointers pair each menu item with its flag, so one loop tests all four switches.
struct SwitchCase {
    platform::MenuItem Developer::*item;
    bool GameState::*flag;
    const char* name;
};
const SwitchCase kSwitches[] = {
    {&Developer::mnugod, &GameState::GodMode, "God Mode"},
    {&Developer::mnuinvisible, &GameState::Invisible, "Invisibility"},
    {&Developer::mnuwtw, &GameState::WalkThroughWalls, "Walk through Walls"},
    {&Developer::mnuforge, &GameState::ForgePath, "Forge Path"},
};

} // namespace

TEST_F(CheatsTest, EachSwitchFollowsItsCheckMark) {
    for (const SwitchCase& s : kSwitches) {
        platform::MenuItem& item = dev().*s.item;
        EXPECT_EQ(item.caption(), s.name);
        // Of the four switches, this test scripts a box only for Forge Path; the single message
        // checked at the end is that box.
        if (s.flag == &GameState::ForgePath) boxes().ok("Press F to forge a path above your character.");
        ASSERT_TRUE(item.click()) << s.name;
        EXPECT_TRUE(item.checked()) << s.name;
        EXPECT_TRUE(G.*s.flag) << s.name;
        item.click(); // off says nothing
        EXPECT_FALSE(item.checked()) << s.name;
        EXPECT_FALSE(G.*s.flag) << s.name;
    }
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(CheatsTest, ASwitchLeftOnShowsItsCheckMarkSoOneClickTurnsItOff) {
    // Unloading and reopening makes the screen read the flags at its load, so the check marks come
    // from the flags that were set while it was closed.
    dev().unload();
    for (const SwitchCase& s : kSwitches)
        G.*s.flag = true;
    openDeveloper();
    for (const SwitchCase& s : kSwitches) {
        EXPECT_TRUE((dev().*s.item).checked()) << s.name;
        (dev().*s.item).click();
        EXPECT_FALSE(G.*s.flag) << s.name;
    }
}

TEST_F(CheatsTest, GodModeRefillsByClassWhenSwitchedOn) {
    struct Case {
        const char* type;
        std::int32_t hp, mp;
    };
    // At level 4 a Wizard refills to 1200 and 1800 and a Knight to 2400 life with its MP left at
    // 5; the lowercase "knight" matches neither, so nothing is refilled.
    for (const Case& c : {Case{"Wizard", 1200, 1800}, Case{"Knight", 2400, 5}, Case{"knight", 10, 5}}) {
        G.CharType = c.type;
        G.Level = 4;
        G.HP = 10;
        G.MP = 5;
        dev().mnugod.click();
        EXPECT_EQ(G.HP, c.hp) << c.type;
        EXPECT_EQ(G.MP, c.mp) << c.type;
        G.HP = 10;
        dev().mnugod.click(); // off changes nothing
        EXPECT_EQ(G.HP, 10) << c.type;
    }
}

TEST_F(CheatsTest, GodModeKeepsTheCharacterStandingInBattle) {
    boxes().acceptUnscriptedMessages = true;
    Battle& battle = freeBattle("Knight", 4);
    dev().mnugod.click();
    // With God Mode on, the character ends the exchange at the Knight's level-4 maximum of 2400
    // instead of falling.
    G.HP = 1; // the Wolf's answer would kill
    ASSERT_TRUE(battle.cmdslash.click());
    platform::advance(1);
    EXPECT_EQ(G.HP, 2400);
    EXPECT_EQ(battle.lbllife.caption(), "Life:2400");
}

TEST_F(CheatsTest, TimeEraseEndsSoonAgainstTheLargestLifeTheEditTakes) {
    boxes().acceptUnscriptedMessages = true;
    // The weakest Time Erase there is: level 15, no strength, no weapon.
    Battle& battle = freeBattle("Wizard", 15);
    boxes().input("2000000", "Enter in the Enemy HP.");
    ASSERT_TRUE(battle.lblehp.click());
    ASSERT_EQ(G.EnemyLife, 2000000);
    // One point above the limit is refused with an OK box, and the life stays at 2000000.
    boxes().input("2000001").ok();
    battle.lblehp.click();
    EXPECT_EQ(G.EnemyLife, 2000000);

    // Each exchange costs the character one life point: the life lost counts the exchanges.
    G.EnemyDamageMin = G.EnemyDamageMax = 1;
    const std::int32_t lifeBefore = G.HP;
    // Random values of zero give the least blow, 975. Life 2000000 over 975 a blow is 2051.28, so
    // 2052 exchanges, each costing one life point.
    platform::scriptRandom({0.0, 0.0});
    ASSERT_TRUE(battle.cmdterase.click());
    ASSERT_EQ(G.PlayerDamage, 975); // 1.3 x 750, the least blow
    EXPECT_LE(G.EnemyLife, 0);
    EXPECT_EQ(lifeBefore - G.HP, 2052); // 2000000 / 975, rounded up: a few thousand at most
}

TEST_F(CheatsTest, InvisibilityLetsTheCharacterPassMonsters) {
    TownScreen& town = townWithOpenGround();
    // The character stands at column 6; one step right moves Char_X from 5 to 6, that is column 7,
    // beside the wolf at column 8.
    setCell(8, 8, 'c'); // a wolf two cells right of the character
    dev().mnuinvisible.click();
    town.typeKey('6');
    EXPECT_EQ(G.Char_X, 6);
    EXPECT_EQ(platform::loadedScreen("Battle"), nullptr);
    EXPECT_TRUE(messages().empty());

    dev().mnuinvisible.click();
    // Stepping back and then right again re-enters the cell beside the wolf, now with invisibility
    // off.
    town.typeKey('4');
    boxes().ok("Enemy encountered!");
    town.typeKey('6');
    EXPECT_EQ(G.EnemyName, "Wolf");
    EXPECT_TRUE(platform::screen("Battle").visible());
}

TEST_F(CheatsTest, WalkThroughWallsAndForgePathInATown) {
    TownScreen& town = townWithOpenGround();
    setCell(7, 6, 'W'); // the wall above the character
    // The wall at row 7, column 6 blocks the step up, so Char_Y stays 7.
    town.typeKey('8');
    EXPECT_EQ(G.Char_Y, 7);
    dev().mnuwtw.click();
    town.typeKey('8');
    EXPECT_EQ(G.Char_Y, 6);
    dev().mnuwtw.click();

    town.typeKey('2');
    setCell(7, 6, 'W');
    // Forge Path is still off, so the key leaves the wall standing.
    town.typeKey('f');
    EXPECT_EQ(cellAt(7, 6), 'W');
    // The box that switching Forge Path on shows.
    boxes().ok();
    dev().mnuforge.click();
    town.typeKey('F');
    EXPECT_EQ(cellAt(7, 6), 'A');
}

TEST_F(CheatsTest, TheHintsChangeNothing) {
    G.Experience = 12;
    G.SwordWord = "DURNOS";
    // A copy, so any change the hints made to the map would show in the comparison below.
    auto before = G.Map;
    boxes()
        .ok("Look on the battle screen. Experience Gain: Click to the bottom right of the Exit button. It's "
            "above "
            "the place where it shows your experience.")
        .ok("Big Experience Gain: Click on the top left of the place where it shows combat results, but "
            "below the "
            "menus.")
        .ok("Huge Experience Gain: click on the bottom right corner.")
        .ok("Words to activate Swords: Belorin-Activates Gladonthard, Durnos-Activates Uthler, "
            "Palve-Activates "
            "Valrath");
    // The Experience Gain item shows the three boxes scripted first, then the sword-word item
    // shows the last one.
    dev().mnuegain.click();
    dev().mnuscode.click();
    EXPECT_EQ(G.Experience, 12);
    EXPECT_EQ(G.SwordWord, "DURNOS");
    EXPECT_EQ(G.Map, before);
    for (const auto& b : boxes().shown)
        EXPECT_EQ(b.title, "Varnholm");
}

TEST_F(CheatsTest, TheUnderworldOpensBesideTheScreenInFront) {
    platform::Form& title = platform::screen("Introduction");
    title.show();
    ASSERT_TRUE(dev().mnuunderworld.click());
    auto& underworld = platform::screenAs<UnderworldStandIn>("Underworld");
    EXPECT_TRUE(underworld.visible());
    EXPECT_TRUE(title.visible());
    EXPECT_TRUE(dev().visible());
    // The second click loads nothing, so the load count stays at 1.
    dev().mnuunderworld.click(); // already open: only brought to the front
    EXPECT_EQ(underworld.loads, 1);

    // A game without the Underworld: the item does nothing.
    platform::forgetScreen("Underworld");
    dev().mnuunderworld.click();
    EXPECT_TRUE(dev().visible());
}

// The variable watcher: the captions of the values, the three views, "Refresh" with its map
// window and quest stages, and the way the screen is opened and closed.
#include "developer_fixture.h"

#include "core/game_state.h"

#include "platform/screens.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using WatcherTest = DeveloperTest;

// Lines in the map window and in the quest list end in a carriage return and line feed.
const std::string NL = "\r\n";

} // namespace

// Each caption is checked twice: after a fresh load, and after Refresh with the caption first
// blanked, so Refresh must write it anew.
TEST_F(WatcherTest, CaptionsShowTheGameStateAtLoadAndAtRefresh) {
    struct Case {
        const char* label;
        std::function<void()> state;
        const char* caption;
    };
    const Case cases[] = {
        {"lbllevel", [] {}, "Level:1"},
        {"lbllevel", [] { G.Level = -5; }, "Level:-5"},
        {"lblexperience",
         [] {
             // The gap is NextLevelExp minus Experience: 100 - 40 = 60 here, and 100 - 500 = -400
             // in the next case, shown unclamped.
             G.Experience = 40;
             G.NextLevelExp = 100;
         },
         "Experience:40  Experience to gain until Levelup: 60"},
        {"lblexperience",
         [] {
             G.Experience = 500;
             G.NextLevelExp = 100;
         },
         "Experience:500  Experience to gain until Levelup: -400"},
        // The difference lies beyond a whole number of the game: left out.
        {"lblexperience",
         [] {
             // INT32_MAX minus INT32_MIN is 4294967295, past the int32 range, so the difference is
             // left blank rather than wrapped.
             G.Experience = INT32_MIN;
             G.NextLevelExp = INT32_MAX;
         },
         "Experience:-2147483648  Experience to gain until Levelup: "},
        {"lblmoney", [] { G.Money = INT32_MAX; }, "Money:2147483647"},
        {"lblpotions",
         [] {
             G.LifePotions = 5;
             G.MagicPotions = 3;
             // Negative counts show as stored; Death Fairies keeps its reset value, which shows as
             // 3.
             G.RefillingPotions = -2;
         },
         "Life Potions:5  Magic Potions:3  Refilling Potions:-2 Death Fairies:3"},
        {"lblhp", [] { G.HP = -40; }, "HP:-40"},
        {"lblmp", [] { G.MP = 1350; }, "MP:1350"},
        {"lblwa",
         [] {
             G.WeaponPower = 12;
             G.ArmorStrength = -7;
         },
         "Weapon Power:12 Armor Strength:-7"},
        {"lblname", [] { G.CharName = "Aster"; }, "Name:Aster"},
        {"lblchar", [] { G.CharType = "Wizard"; }, "Type of Character:Wizard"},
        {"lblekill", [] { G.EnemiesKilled = 81; }, "Enemies Killed:81"},
        {"lblsps", [] { G.Strength = INT32_MIN; }, "Strength:-2147483648"},
        {"lblbank",
         [] {
             G.BankMoney = 500;
             G.BankPotions = 2;
         },
         "Bank Money:500 Bank Potions:2"},
        {"lbltime",
         [] {
             G.Hours = 1;
             G.Minutes = 2;
             // 75 seconds is shown as stored, not carried into minutes.
             G.Seconds = 75;
         },
         "Time Elapsed: 1 hours, 2 minutes, 75 seconds"},
        {"lblccoordinates",
         [] {
             G.Char_X = 3;
             G.Char_Y = 2;
         },
         "Char_X:3, Char_Y:2"},
        // Single precision: beyond 2^24 not every whole number is held.
        {"lblccoordinates",
         [] {
             // 16777217 is 2^24 + 1, which single precision cannot hold, so it shows as 16777216;
             // in the case after, 100000000 shows in exponent form as 1e+08.
             G.Char_X = 16777217;
             G.Char_Y = -1;
         },
         "Char_X:16777216, Char_Y:-1"},
        {"lblccoordinates", [] { G.Char_X = 100000000; }, "Char_X:1e+08, Char_Y:0"},
    };
    for (const Case& c : cases) {
        // Reset, then unload and reopen, so each case's captions are built at load from that state
        // alone.
        resetGameState();
        c.state();
        dev().unload();
        openDeveloper();
        EXPECT_EQ(dev().label(c.label).caption(), c.caption) << c.label << " at load";
        // Blanked so that only Refresh can bring the caption back.
        dev().label(c.label).setCaption("");
        dev().mnurefresh.click();
        EXPECT_EQ(dev().label(c.label).caption(), c.caption) << c.label << " at Refresh";
    }
}

// The labels outside the watched values: fixed texts and a client size of 571 by 209, then which
// of them Refresh rewrites.
TEST_F(WatcherTest, TheOtherLabelsAtLoadAndAfterRefresh) {
    G.QuestItem = "Hay";
    // QuestItem is set before the open, yet lblqitem shows no item until Refresh.
    openDeveloper();
    EXPECT_EQ(dev().caption(), "Developer");
    EXPECT_EQ(dev().clientWidth(), 571);
    EXPECT_EQ(dev().clientHeight(), 209);
    EXPECT_EQ(dev().Label1.caption(),
              "Use the Variable Watcher to access the variables. Click on the variable to "
              "change it. Watch what you change!");
    EXPECT_EQ(dev().lbltal.caption(), "Talismans");
    EXPECT_EQ(dev().lblqitem.caption(), "QuestItem:");
    // The map window and the quest list start empty and are filled only by Refresh.
    EXPECT_EQ(dev().lblmap.caption(), "");
    EXPECT_EQ(dev().txtpqitem.text(), "");

    // An edit shows only after "Refresh".
    G.Level = 7;
    // The caption still shows the level from load until Refresh.
    EXPECT_EQ(dev().lbllevel.caption(), "Level:1");
    dev().lbltal.setCaption("Got All Talismans");
    dev().mnurefresh.click();
    EXPECT_EQ(dev().lbllevel.caption(), "Level:7");
    EXPECT_EQ(dev().lblqitem.caption(), "QuestItem:Hay");
    EXPECT_EQ(dev().lbltal.caption(), "Got All Talismans"); // Refresh keeps the switch's text
}

// At open no view's labels are shown; the three menu items toggle views, and only one can be
// checked at a time.
TEST_F(WatcherTest, OneViewAtATime) {
    openDeveloper();
    auto shown = [&](const char* name) { return dev().findControl(name)->visible(); };
    EXPECT_FALSE(shown("lblname"));
    EXPECT_FALSE(shown("lblekill"));
    EXPECT_FALSE(shown("txtpqitem"));

    // mnusvar1's view holds the ten labels below.
    dev().mnusvar1.click();
    EXPECT_TRUE(dev().mnusvar1.checked());
    for (const char* n : {"lblname", "lbllevel", "lblexperience", "lblchar", "lblmoney", "lblhp", "lblmp",
                          "lbltime", "lblpotions", "lblwa"})
        EXPECT_TRUE(shown(n)) << n;

    // Another view waits until this one is closed.
    dev().mnumvars.click();
    // mnumvars does nothing while mnusvar1 is still checked.
    EXPECT_FALSE(dev().mnumvars.checked());
    EXPECT_FALSE(shown("lblmap"));

    // A second click on the checked item closes its view and hides its labels.
    dev().mnusvar1.click();
    EXPECT_FALSE(dev().mnusvar1.checked());
    EXPECT_FALSE(shown("lblname"));
    dev().mnumvars.click();
    for (const char* n : {"lblccoordinates", "lblmap", "lblqitem", "txtpqitem"})
        EXPECT_TRUE(shown(n)) << n;
    // lblekill belongs to mnusvars2's view, so it stays hidden here.
    EXPECT_FALSE(shown("lblekill"));
    dev().mnumvars.click();
    // With mnumvars closed again, mnusvars2 can open.
    dev().mnusvars2.click();
    for (const char* n : {"lblekill", "lblsps", "lblbank", "lbltal"})
        EXPECT_TRUE(shown(n)) << n;
}

// The window is seven lines centred on the character's row, Char_Y + 1: rows Char_Y - 2 to Char_Y
// + 4, each as Map(r)= and its text, empty for a row outside the map.
TEST_F(WatcherTest, TheMapWindowShowsRowsOutsideTheMapEmpty) {
    // Each row holds its own number, so a shown line tells which row it came from.
    for (int r = 0; r < kMapRows; ++r)
        setMapRow(r, "row" + std::to_string(r));
    openDeveloper();

    G.Char_Y = 5; // the character's row is 6: rows 3 to 9 are the view's
    // Refresh rebuilds the window from the current Char_Y.
    dev().mnurefresh.click();
    std::string expected;
    for (int r = 3; r <= 9; ++r)
        expected += "Map(" + std::to_string(r) + ")=row" + std::to_string(r) + NL;
    EXPECT_EQ(dev().lblmap.caption(), expected);

    // At the title screen the character stands on row 0.
    G.Char_Y = 0;
    // At Char_Y 0 the window starts two rows above the map, so Map(-2) and Map(-1) are empty.
    dev().mnurefresh.click();
    EXPECT_EQ(dev().lblmap.caption(), "Map(-2)=" + NL + "Map(-1)=" + NL + "Map(0)=row0" + NL + "Map(1)=row1" +
                                          NL + "Map(2)=row2" + NL + "Map(3)=row3" + NL + "Map(4)=row4" + NL);

    G.Char_Y = 48;
    // An emptied row inside the map reads the same as rows 51 and 52, which the loop above never
    // filled.
    G.Map[50].clear();
    dev().mnurefresh.click();
    EXPECT_EQ(dev().lblmap.caption(), "Map(46)=row46" + NL + "Map(47)=row47" + NL + "Map(48)=row48" + NL +
                                          "Map(49)=row49" + NL + "Map(50)=" + NL + "Map(51)=" + NL +
                                          "Map(52)=" + NL);

    // At the ends of the number range every line is outside the map.
    for (std::int32_t y : {INT32_MIN, INT32_MAX}) {
        G.Char_Y = y;
        dev().mnurefresh.click();
        const std::string& window = dev().lblmap.caption();
        int empty = 0;
        // Counts lines whose text after ")=" is empty, that is, followed straight by the line
        // break.
        for (std::size_t at = window.find(")=" + NL); at != std::string::npos;
             at = window.find(")=" + NL, at + 1))
            ++empty;
        EXPECT_EQ(empty, 7) << window;
    }
}

TEST_F(WatcherTest, TheQuestStagesOfTheTownInPlay) {
    // Each town's list as the screen shows it: its own texts, which are not the stage words
    // everywhere (Dalmuth's two entries 6, "Help Sknight", no entry for Ogrin's "See Goddess").
    struct Case {
        const char* town;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"Dalmuth", {"1.NG", "2.Apple", "3.Hay", "4.Carrots", "5.Key", "6.Complete", "6.Egg", "7.Done"}},
        {"Osgaloth",
         {"1.Kill Monster", "2.Find Location", "3.Verify Wolf", "4.Get Lure", "5.Get Paper", "6.Cut Paper",
          "7.Get Deed", "8.Find Medicine", "9.Find Leaf", "10.Get Medicine", "11.Give Medicine",
          "12.Give Deed", "13.Test Meat", "14.Get Seasoning", "15.Test Seasonings", "16.Cook Meat", "17.Ham",
          "18.Claim Reward", "19.Finished"}},
        {"Peromatica",
         {"1.Get First Mission", "2.Return Fire Herb",   "3.Get Second Mission",  "4.Get Vial",
          "5.Get Bone",          "6.Return Bone",        "7.Get Dowsing Rod",     "8.Find Water",
          "9.Return Water",      "10.Get Third Mission", "11.Get Seed",           "12.Get Fertilizer",
          "13.Plant Seed",       "14.Return Root",       "15.Get Fourth Mission", "16.Get Medallion",
          "17.Return Medallion", "18.Get Final Mission", "19.Get Token",          "20.Got Token",
          "21.Finished!",        "22.Get out of here"}},
        {"Palleth",
         {"1.Open Erxmenter's Home", "2.Find Ram", "3.Bring to Door", "4.Door Opened", "5.See Queen",
          "6.Help Fighter", "7.Got Belt", "8.Help Old Fighter", "9.Got Bucket", "10.Got Chalk",
          "11.Help Knight", "12.Got Stone", "13.Help Sknight", "14.Kill Orcs", "15.Help Guard",
          "16.Kill Undead", "17.Collect Reward", "18.Finished!"}},
        {"Ogrin",
         {"1.Meet Mystery Man", "2.Clear Shrubs", "3.Rescue Weightlifter", "4.Got Weightlifter",
          "5.Help Villager2", "6.Got Villager2", "7.Help Villager3", "8.Notified Villager3",
          "9.Help Villager4", "10.See Apothecary", "11.Flowers", "12.See Mystery Man", "13.Defeat Ogrin",
          "14.Done"}},
        {"Tyrolia",
         {"1.See King", "2.Talk King", "3.Talk Leader", "4.See Prison Guard", "5.Talk Daughter",
          "6.Meet at House", "7.Talk Dispeller", "8.Test King", "9.Inform Dispeller", "10.Get Jewel",
          "11.Got Jewel", "12.Boom", "13.Get Pill", "14.Got Pill", "15.Fight Death Knight",
          "16.Collect Reward", "17.Done"}},
        {"SCircle",
         {"1.Sacrifice", "2.Talk Guide", "3.Black", "4.Fight Eretharr", "5.Got Xenir Sword", "6.Polyform"}},
    };
    openDeveloper();
    for (const Case& c : cases) {
        // The list is a heading followed by one entry per line.
        std::string expected = "Possible Quest Items:";
        for (const std::string& entry : c.entries)
            expected += NL + entry; // no break after the last
        // Each town's list shows at Refresh, chosen by G.Location.
        G.Location = c.town;
        dev().mnurefresh.click();
        EXPECT_EQ(dev().txtpqitem.text(), expected) << c.town;
    }

    // The town selection keeps the last town's list.
    G.Location = "Dalmuth";
    dev().mnurefresh.click();
    const std::string dalmuth = dev().txtpqitem.text();
    for (const char* elsewhere : {"Townselection", ""}) {
        G.Location = elsewhere;
        dev().mnurefresh.click();
        EXPECT_EQ(dev().txtpqitem.text(), dalmuth) << elsewhere;
    }
}

// Typing the code on the title screen opens the developer screen next to it, with captions read
// from the game at that moment.
TEST_F(WatcherTest, TheAccessCodeOpensTheScreenBesideTheTitleScreen) {
    platform::Form& title = platform::screen("Introduction");
    title.show();
    title.button("cmdquit").setFocus();
    G.Level = 3;
    for (char c : std::string("QUILLSANDBOXWREN")) {
        // Checked before each key, so the screen must not load before the code's last letter.
        EXPECT_FALSE(dev().loaded()) << "before " << c;
        title.keyDown(c);
    }
    EXPECT_TRUE(dev().visible());
    EXPECT_TRUE(title.visible());
    // Level 3 was set before the code was typed, so the load captions read it.
    EXPECT_EQ(dev().lbllevel.caption(), "Level:3");

    // Its close box closes only this screen, and the code opens it once a run.
    dev().closeRequested();
    EXPECT_FALSE(dev().loaded());
    EXPECT_TRUE(title.visible());
    for (char c : std::string("QUILLSANDBOXWREN"))
        title.keyDown(c);
    EXPECT_FALSE(dev().loaded());
}

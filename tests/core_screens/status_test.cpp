// The status sheet: its texts, its talisman pictures, its return buttons and the play clock.
#include "stand_ins.h"

#include "core/save_file.h"
#include "core/shared_procedures.h"
#include "core/status.h"

using platform::screen;

namespace {

class StatusTest : public CoreScreensTest {
  protected:
    Status& sheet() { return platform::screenAs<Status>("Status"); }
};

} // namespace

TEST_F(StatusTest, EveryLabelReadsItsFixedTextAndValue) {
    G.CharType = "Wizard";
    G.CharName = "Elira";
    G.Level = 2;
    G.Experience = 150;
    G.NextLevelExp = 300;
    G.Money = -20;
    G.LifePotions = 5;
    G.MagicPotions = 3;
    G.RefillingPotions = 2;
    G.DeathFairies = 1;
    G.HP = 600;
    G.MP = 900;
    G.WeaponPower = 4;
    G.ArmorStrength = 6;
    G.EnemiesKilled = 12;
    G.Strength = 8;
    G.BankMoney = 700;
    G.BankPotions = 9;
    G.Hours = 1;
    G.Minutes = 2;
    G.Seconds = 3;
    Status& s = sheet();
    s.load();
    EXPECT_EQ(s.caption(), "Status");
    const std::pair<const char*, const char*> expected[] = {
        {"lbllevel", "Level:2"},
        {"lblexperience", "Experience:150  Experience to gain until Levelup: 150"},
        {"lblmoney", "Money:-20"},
        {"lblpotions", "Life Potions:5  Magic Potions:3  Refilling Potions:2 Death Fairies:1"},
        {"lblhp", "HP:600"},
        {"lblmp", "MP:900"},
        {"lblwa", "Weapon Power:4 Armor Strength:6"},
        {"lblname", "Name:Elira"},
        {"lblchar", "Type of Character:Wizard"},
        {"lblekill", "Enemies Killed:12"},
        {"lblsps", "Strength:8"},
        {"lblbank", "Bank Money:700 Bank Potions:9"},
        {"lbltal", "Talismans: "},
        {"lbltime", "Time Elapsed: 1 hours, 2 minutes, 3 seconds"},
    };
    for (auto [label, text] : expected) {
        EXPECT_EQ(s.label(label).caption(), text) << label;
        EXPECT_EQ(StatusLabel(label), text) << label;
    }
    // At load the pictures are hidden and "Return to Game" waits for the first tick.
    EXPECT_FALSE(s.imgpendant.visible());
    EXPECT_FALSE(s.cmdreturn.enabled());
    EXPECT_FALSE(s.cmdrbattle.visible());
    EXPECT_TRUE(s.tmrupdate.on());
    EXPECT_EQ(s.tmrupdate.interval(), 1000);

    // A win past the next level shows a negative amount still to gain; the values follow at
    // the next tick, not before.
    G.Experience = 320;
    G.Money = 55;
    platform::advance(999);
    EXPECT_EQ(s.lblmoney.caption(), "Money:-20");
    platform::advance(1);
    EXPECT_EQ(s.lblmoney.caption(), "Money:55");
    EXPECT_EQ(s.lblexperience.caption(), "Experience:320  Experience to gain until Levelup: -20");
    EXPECT_EQ(s.lbltime.caption(), "Time Elapsed: 1 hours, 2 minutes, 4 seconds");

    // An amount to gain beyond the 32-bit range is not shown.
    G.NextLevelExp = INT32_MAX;
    G.Experience = -1;
    EXPECT_EQ(StatusLabel("lblexperience"), "Experience:-1  Experience to gain until Levelup: ");
}

TEST_F(StatusTest, PlayClockCarries) {
    struct Case {
        int h, m, s;
        int h2, m2, s2;
    } cases[] = {
        {0, 0, 0, 0, 0, 1},
        {0, 0, 59, 0, 1, 0},
        {0, 59, 58, 0, 59, 59},
        {0, 59, 59, 1, 0, 0},
        {1, 59, 59, 2, 0, 0},
        {0, 5, 75, 0, 5, 76}, // above 59 (developer screen): no carry, ever
        {0, 75, 59, 0, 76, 0},
        {0, 60, 10, 1, 0, 11},                    // minutes at 60 carry even without a seconds carry
        {kScaledMost, 59, 59, kScaledMost, 0, 0}, // the hours are held where a saved game holds them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase((testing::Message() << c.h << ":" << c.m << ":" << c.s).GetString()));
        G.Hours = c.h;
        G.Minutes = c.m;
        G.Seconds = c.s;
        sheet().load();
        platform::advance(1000);
        EXPECT_EQ(G.Hours, c.h2);
        EXPECT_EQ(G.Minutes, c.m2);
        EXPECT_EQ(G.Seconds, c.s2);
        EXPECT_EQ(sheet().lbltime.caption(), "Time Elapsed: " + std::to_string(c.h2) + " hours, " +
                                                 std::to_string(c.m2) + " minutes, " + std::to_string(c.s2) +
                                                 " seconds");
    }
}

TEST_F(StatusTest, TheClockRunsHiddenAndStopsWhenTheSheetIsUnloaded) {
    beginGame();
    EXPECT_FALSE(sheet().visible());
    platform::advance(2 * 3600 * 1000 + 61 * 1000 + 500);
    EXPECT_EQ(G.Hours, 2);
    EXPECT_EQ(G.Minutes, 1);
    EXPECT_EQ(G.Seconds, 1);
    sheet().unload();
    platform::advance(10000);
    EXPECT_EQ(G.Seconds, 1);
}

TEST_F(StatusTest, TalismanPicturesFollowTheirFlags) {
    beginGame();
    G.GoldenGloves = true;
    G.XenirSword = true;
    platform::advance(1000);
    Status& s = sheet();
    EXPECT_TRUE(s.imggloves.visible());
    EXPECT_TRUE(s.imgxs.visible());
    EXPECT_FALSE(s.imgpendant.visible());
    EXPECT_FALSE(s.imgsheath.visible());
    EXPECT_FALSE(s.imgcs.visible());
    EXPECT_FALSE(s.imgring.visible());
    EXPECT_FALSE(s.imgstone.visible());
    // Given back at a stone-circle gate: hidden again at the next tick.
    G.GoldenGloves = false;
    G.DragonStone = true;
    platform::advance(1000);
    EXPECT_FALSE(s.imggloves.visible());
    EXPECT_TRUE(s.imgstone.visible());
}

TEST_F(StatusTest, ReturnToGameLeadsBackToTheTownItCameFrom) {
    beginGame();
    Status& s = sheet();
    platform::advance(1000);
    EXPECT_FALSE(s.cmdreturn.enabled()) << "disabled at the town selection";

    enterTown("Peromatica");
    screen("Peromatica").hide(); // the "p" key
    s.show();
    platform::advance(1000);
    ASSERT_TRUE(s.cmdreturn.enabled());
    s.cmdreturn.click();
    EXPECT_EQ(onView(), "Peromatica");
    EXPECT_TRUE(s.loaded());
}

TEST_F(StatusTest, ReturnToBattleCoversReturnToGame) {
    beginGame();
    enterTown("Palleth");
    screen("Battle").show();
    screen("Palleth").hide();
    platform::advance(1000);
    Status& s = sheet();
    // The battle screen's "Status Window".
    s.show();
    screen("Battle").hide();
    s.cmdrbattle.setVisible(true);

    // Before the next tick, the covered button still does nothing.
    s.cmdreturn.click();
    EXPECT_EQ(onView(), "Status");
    platform::advance(1000);
    EXPECT_FALSE(s.cmdreturn.visible());
    EXPECT_FALSE(s.cmdreturn.enabled());
    EXPECT_FALSE(s.cmdreturn.click());

    ASSERT_TRUE(s.cmdrbattle.click());
    EXPECT_EQ(onView(), "Battle");
    EXPECT_FALSE(s.cmdrbattle.visible());
    EXPECT_TRUE(s.cmdreturn.visible());
    EXPECT_EQ(platform::screenAs<BattleStandIn>("Battle").loads, 1);
}

// "Go back to Game" leaves the sheet on view beside the town; a fight begun then is not fled
// through the sheet.
TEST_F(StatusTest, ReturnToGameLeadsNowhereWhileAFightIsOnTheBattleScreen) {
    beginGame();
    enterTown("Dalmuth");
    Status& s = sheet();
    s.show();
    platform::advance(1000);
    ASSERT_TRUE(s.cmdreturn.enabled());

    Start_Battle();
    s.cmdreturn.click(); // before the next tick
    EXPECT_EQ(onView(), "Battle Status");
    platform::advance(1000);
    EXPECT_TRUE(s.cmdreturn.visible());
    EXPECT_FALSE(s.cmdreturn.enabled());
    EXPECT_EQ(onView(), "Battle Status");

    // The fight's "Go back".
    screen("Dalmuth").show();
    screen("Battle").unload();
    platform::advance(1000);
    EXPECT_TRUE(s.cmdreturn.enabled());
}

// Likewise after that fight was lost: the Underworld is left through its own way back.
TEST_F(StatusTest, ReturnToGameLeadsNowhereDuringAVisitToTheUnderworld) {
    beginGame();
    enterTown("Dalmuth");
    Status& s = sheet();
    s.show();
    screen("Dalmuth").hide();
    screen("Underworld").show(); // the lost fight's "Underworld"
    s.cmdreturn.click();
    EXPECT_EQ(onView(), "Underworld Status");
    platform::advance(1000);
    EXPECT_FALSE(s.cmdreturn.enabled());

    Leave_Underworld();
    platform::advance(1000);
    EXPECT_TRUE(s.cmdreturn.enabled());
}

TEST_F(StatusTest, FreeFightsFromTheTownSelectionOnlyLeadBackToTheBattle) {
    beginGame();
    screen("Townselection").menu("mnugexp").click();
    Status& s = sheet();
    s.show();
    screen("Battle").hide();
    s.cmdrbattle.setVisible(true);
    platform::advance(1000);
    ASSERT_TRUE(s.cmdrbattle.click());
    platform::advance(1000);
    EXPECT_TRUE(s.cmdreturn.visible());
    EXPECT_FALSE(s.cmdreturn.enabled());
}

TEST_F(StatusTest, ExitGameAsksFirst) {
    beginGame();
    Status& s = sheet();
    s.show();
    boxes().no("Are you sure you want to quit?");
    s.cmdquit.click();
    EXPECT_FALSE(platform::quitRequested());
    EXPECT_EQ(boxes().shown.back().title, "Varnholm");
    boxes().yes("Are you sure you want to quit?");
    s.cmdquit.click();
    EXPECT_TRUE(platform::quitRequested());
    // The windows closing on the program's way out ask nothing more (an unexpected box throws).
    const std::size_t asked = boxes().shown.size();
    s.closeRequested();
    screen("Dalmuth").closeRequested();
    EXPECT_EQ(boxes().shown.size(), asked);
}

TEST_F(StatusTest, ReturnToGameLeadsNowhereWhileTheBankIsOpen) {
    beginGame();
    enterTown("Dalmuth");
    Status& s = sheet();
    s.show();
    Go_To_Bank(); // the banker's offer, with the sheet still on view
    s.cmdreturn.click();
    EXPECT_FALSE(screen("Dalmuth").visible());
    screen("Bank").button("cmdreturn").click();
    EXPECT_TRUE(screen("Dalmuth").visible());
    platform::advance(1000);
    EXPECT_TRUE(s.cmdreturn.enabled());
}

namespace {
// Scripted boxes that look at the status sheet at the moment each box opens.
struct PeekingBoxes : platform::ScriptedDialogs {
    std::function<void()> peek;
    platform::MsgResult message(const std::string& text, platform::MsgButtons buttons,
                                const std::string& title, platform::MsgIcon icon) override {
        peek();
        return ScriptedDialogs::message(text, buttons, title, icon);
    }
};
} // namespace

// "Go back to Game" leaves the sheet on view behind the town; a box in the middle of a fight
// (before the sheet's next second) finds it showing the values of that moment.
TEST_F(StatusTest, LeftOnViewBehindTheTownTheSheetShowsTheValuesOfTheMoment) {
    beginGame();
    enterTown("Dalmuth");
    sheet().show();
    screen("Dalmuth").show();
    platform::advance(1000);
    ASSERT_EQ(sheet().lblhp.caption(), "HP:" + std::to_string(G.HP));
    auto peeking = std::make_unique<PeekingBoxes>();
    std::string seen;
    peeking->peek = [&] { seen = sheet().lblhp.caption(); };
    peeking->acceptUnscriptedMessages = true;
    platform::setDialogBackend(std::move(peeking));
    platform::dispatch([] {
        G.HP = 936;
        platform::msgBox("The Orc hits you for 106 damage.");
    });
    EXPECT_EQ(seen, "HP:936");
    // A hidden sheet is left alone until its next second.
    sheet().hide();
    platform::dispatch([] {
        G.HP = 900;
        platform::msgBox("The Orc hits you for 36 damage.");
    });
    EXPECT_EQ(sheet().lblhp.caption(), "HP:936");
}

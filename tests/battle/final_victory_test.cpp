// The win over Polyform: After_Battle opens the ending and unloads the battle screen,
// and nothing of the battle screen runs any more. A stand-in After_Battle is registered in
// place of the quests' one, and a stand-in ending under the ending's screen name.
#include "battle_fixture.h"

#include "core/after_battle.h"
#include "core/screen_names.h"

#include <functional>

namespace {
int afterBattleCalls = 0;
std::function<void()> afterBattleDoes;
} // namespace

class FinalVictoryTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        afterBattleCalls = 0;
        setAfterBattle([] {
            ++afterBattleCalls;
            if (afterBattleDoes) afterBattleDoes();
        });
        // As the last boss's quest step does: the ending opens, the battle screen goes.
        afterBattleDoes = [] {
            platform::screen(screens::Ending).show();
            platform::screen(screens::Battle).unload();
        };
    }
    void TearDown() override {
        afterBattleDoes = nullptr;
        BattleTest::TearDown();
    }
};

TEST_F(FinalVictoryTest, AfterTheEnemysTurnNothingMoreRuns) {
    makeCharacter("Knight", 60);
    G.XenirSword = true;
    startForcedFight("WPolyform", {0});
    G.EnemyLife = 10;
    script({0.5, pick(0, 10), 0.5}); // the Xenir Sword, the last answer; no victory text is drawn
    ASSERT_TRUE(battle().cmdxenir.click());
    std::string log = battle().txtmain.text();
    settle();
    expectDrawsUsed();
    EXPECT_EQ(afterBattleCalls, 1);
    EXPECT_FALSE(battle().loaded());
    EXPECT_TRUE(platform::screen("Ending").visible());
    EXPECT_FALSE(battle().cmdgotown.enabled());
    EXPECT_EQ(G.EnemyName, "WPolyform");
    EXPECT_EQ(battle().txtmain.text().find(log), 0u);
    const std::string& after = battle().txtmain.text();
    EXPECT_EQ(after.substr(after.size() - 4), "\r\n\r\n"); // the entry, no victory text, no closing line
    EXPECT_EQ(G.EnemiesKilled, 1);
    EXPECT_FALSE(battle().bmidiplayer.isOpen());
    platform::advance(5000);
    EXPECT_TRUE(messages().empty());
}

TEST_F(FinalVictoryTest, AfterAnInstantKillOrTimeEraseNothingMoreRuns) {
    makeCharacter("Knight", 60);
    startForcedFight("Orc", {0, 0, 0, 0});
    ASSERT_TRUE(battle().cmddslash.click());
    EXPECT_EQ(afterBattleCalls, 1);
    EXPECT_FALSE(battle().loaded());
    EXPECT_FALSE(battle().cmdgotown.enabled());

    startCase("a Wizard against KPolyform");
    makeCharacter("Wizard", 60);
    startForcedFight("KPolyform", {0});
    G.EnemyLife = 1;
    boxes().ok();
    script({0.0, 0.0});
    ASSERT_TRUE(battle().cmdterase.click());
    EXPECT_EQ(afterBattleCalls, 1);
    EXPECT_FALSE(battle().loaded());
    EXPECT_FALSE(battle().cmdgotown.enabled());
    const std::string& log = battle().txtmain.text();
    EXPECT_NE(log.substr(log.size() - 4), "\r\n\r\n"); // the closing line was not written
}

TEST_F(FinalVictoryTest, OnlyAForcedFightCallsAfterBattle) {
    afterBattleDoes = nullptr;
    makeCharacter("Knight", 10);
    openFreeBattles();
    G.EnemyName = "Wolf";
    G.EnemyLife = 0;
    script({0.0, 0.0, 0.0});
    battle().tmreattack.setEnabled(true);
    settle();
    EXPECT_EQ(afterBattleCalls, 0);
    EXPECT_TRUE(battle().mnuenemies.enabled());
    EXPECT_TRUE(battle().cmdgotown.enabled());
}

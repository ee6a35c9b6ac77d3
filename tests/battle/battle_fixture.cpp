#include "battle_fixture.h"

#include "battle/register_screens.h"
#include "core/after_battle.h"
#include "core/music.h"

void BattleTest::SetUp() {
    HeadlessTest::SetUp();
    registerBattleScreens();
    platform::registerScreen("Music", [] { return std::make_unique<Music>(); });
    for (const char* n : {"Status", "Underworld", "Townselection", "Dalmuth", "Developer", "Ending"}) {
        platform::registerScreen(n, [n] { return std::make_unique<StandIn>(n); });
    }
    battle_ = &platform::screenAs<Battle>("Battle");
    G.Location = "Dalmuth";
    // With both at -1 the after-battle step below leaves the map alone; tests set both above zero
    // to have a cell cleared.
    G.EncounterX = -1;
    G.EncounterY = -1;
    // As the quests' After_Battle after a map fight: the beaten monster's cell is cleared.
    setAfterBattle([] {
        if (G.EncounterX > 0 && G.EncounterY > 0) setCell(G.EncounterY, G.EncounterX, 'A');
    });
}

void BattleTest::makeCharacter(const std::string& type, int level) {
    G.CharType = type;
    G.CharName = "Tester";
    // Only a Knight gets the sword word.
    G.SwordWord = type == "Knight" ? "BELORIN" : "";
    G.Level = level;
    G.HP = Max_HP();
    G.MP = Max_MP();
    G.Experience = 0;
    G.NextLevelExp = 1000000;
    G.Money = 10000;
    G.LifePotions = 5;
    if (type == "Wizard") {
        G.MagicPotions = 3;
        G.RefillingPotions = 2;
    }
}

void BattleTest::startForcedFight(const std::string& enemy, const std::vector<double>& draws) {
    G.FreeBattle = "Off";
    G.EnemyName = enemy;
    platform::scriptRandom(draws);
    battle().show();
    settle();
    // A draw left over means the load used fewer numbers than were scripted.
    expectDrawsUsed();
}

void BattleTest::openFreeBattles() {
    G.FreeBattle = "On";
    battle().show();
}

void BattleTest::clickAndRun(platform::Clickable& c) {
    EXPECT_TRUE(c.click()) << "could not click " << c.name();
    settle();
}

std::vector<std::string> BattleTest::wavs() {
    std::vector<std::string> out;
    for (auto& e : sound().events) {
        if (e.command == "Wav") out.push_back(e.file);
    }
    return out;
}

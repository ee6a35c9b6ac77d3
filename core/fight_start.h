#pragma once
// The one way a fight is started from a town: the map's encounter check and the quests'
// scripted fights both come here.
#include <cstdint>
#include <functional>
#include <string>

struct FightStart {
    std::string enemy;            // the catalogue name, into EnemyName
    std::int32_t encounterX = -1; // the monster's cell; -1 and -1 for a scripted fight
    std::int32_t encounterY = -1;
    bool announce = false;         // "Enemy encountered!" before anything else
    std::int16_t introduction = 0; // the battle screen's Deadlier; 0 lets the set-up roll it
};

// In this order: the optional box, EnemyName, EncounterX and EncounterY, Start_Battle, the
// forced introduction (when not 0), the battle screen's set-up timer tmrbattle on.
// Quest fight:  startFight({.enemy = "Wolf", .introduction = 6});
// Map monster:  startFight({.enemy = name, .encounterX = column, .encounterY = row, .announce = true});
void startFight(const FightStart& fight);

// How the battle screen takes a forced introduction (registerBattleScreens sets it).
void setIntroductionForcer(std::function<void(std::int16_t)> forcer);

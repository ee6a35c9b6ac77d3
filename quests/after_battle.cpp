// What a won fight means for the town the character came from: a map monster's cell is
// cleared, a scripted quest fight moves its quest on, and the win over Polyform opens the
// ending.
#include "after_battle.h"
#include "talk.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "platform/screens.h"

#include <vector>

namespace {

// Peromatica after the medallion fight: the undead squad and its commander are gone.
const std::vector<const char*> kPeromaticaClearedRows = {
    "ZZZABCDABCDABCDABCDWWWWWBCDABCDABCDABCDABCDZZZ", // 3
    "ZZZBCDABCDABCDABCDAW!RRWCDABCDABCDABCDABCDAZZZ", // 4
    "ZZZCDABCDABCDABCDABWRRRWDABCDABCDABCDABCDABZZZ", // 5
    "ZZZDABCDABCDABCDABCWWWGWABCDABCDABCDABCDABCZZZ", // 6
    "ZZZABCDABCDABCDABCDABSDABCDABCDABCDABCDABCDZZZ", // 7
    "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 8
};

// Palleth after the undead squad: the guard stands by the sign again.
const std::vector<const char*> kPallethClearedRows = {
    "ZZZDABCDABCDABCDABCDA6CSABCDABCDABCDABCDABCZZZ", // 22
    "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 23
    "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 24
    "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 25
};

// A scripted fight won in a town at a stage, and what follows.
struct ScriptedWin {
    const char* town;
    const char* stage;
    const char* next;
    int firstRow;                         // rows written from this index on
    const std::vector<const char*>* rows; // nullptr: no rows
    const char* line;                     // nullptr: no log line
    bool winsXenirSword = false;
};

const ScriptedWin kScriptedWins[] = {
    {screens::Osgaloth, stages::osgaloth::Ham, stages::osgaloth::ClaimReward, 0, nullptr, nullptr},
    {screens::Peromatica, stages::peromatica::GetBone, stages::peromatica::ReturnBone, 0, nullptr, nullptr},
    {screens::Peromatica, stages::peromatica::GetMedallion, stages::peromatica::ReturnMedallion, 3,
     &kPeromaticaClearedRows,
     "After your fierce fight, you look around. The area is clear of undead! You also have the Medallion, "
     "return "
     "it to the Light Wizard to begin your final mission!"},
    {screens::Palleth, stages::palleth::KillUndead, stages::palleth::CollectReward, 22, &kPallethClearedRows,
     "Phew! You wipe the sweat off your forehead after defeating the squad of Undead soldiers."},
    {screens::SCircle, stages::scircle::FightEretharr, stages::scircle::GotXenirSword, 0, nullptr,
     "You beat the Undead king and won the Xenir Sword!!", true},
};

void clearMapMonster() {
    const int row = G.EncounterY;
    const int column = G.EncounterX;
    setCell(row, column, 'A');
    // The tyrant's true form, met on the palace floor.
    if (G.QuestItem == stages::tyrolia::FightDeathKnight && G.EnemyName == "Death Knight") {
        setCell(row, column, 'R');
        G.QuestItem = stages::tyrolia::CollectReward;
    }
}

void continueQuest(const ScriptedWin& win) {
    auto* town = dynamic_cast<TownScreen*>(platform::loadedScreen(win.town));
    if (town)
        enterStage(*town, win.next);
    else
        G.QuestItem = win.next;
    if (win.rows) {
        for (std::size_t i = 0; i < win.rows->size(); ++i)
            setCells(win.firstRow + static_cast<int>(i), 1, (*win.rows)[i]);
    }
    if (win.winsXenirSword) {
        G.XenirSword = true;
        // Back on the stone circle's vortex.
        G.Char_X = 10;
        G.Char_Y = 9;
    }
    if (win.line && town) town->say(win.line);
}

// The win over Polyform: the game's screens close and the ending begins.
void openEnding() {
    for (const char* name : {screens::SCircle, screens::Battle, screens::Status}) {
        if (platform::Form* f = platform::loadedScreen(name)) f->unload();
    }
    if (platform::Form* ending = platform::findScreen(screens::Ending)) ending->load();
}

} // namespace

namespace quests {

void After_Battle() {
    if (G.EncounterX > 0 && G.EncounterY > 0) {
        clearMapMonster();
        return;
    }
    for (const ScriptedWin& win : kScriptedWins) {
        if (G.Location == win.town && G.QuestItem == win.stage) {
            continueQuest(win);
            return;
        }
    }
    if (G.Location == screens::SCircle && G.QuestItem == stages::scircle::Polyform) openEnding();
}

} // namespace quests

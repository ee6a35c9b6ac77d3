/*
 * Helpers for a Knight who cannot lose: arriveStrong begins the game and sets god mode and
 * strength once in the town, winFight fights to the end and returns to town, and talkFromBelow
 * returns the log text that one talk adds.
 */
#include "quest_journey.h"

#include "platform/app.h"
#include "platform/screens.h"

TownScreen& QuestJourneyTest::arriveStrong(const std::string& name,
                                           const std::function<void()>& beforeTravel) {
    beginKnightGame();
    if (beforeTravel) beforeTravel();
    travelTo(name);
    clearMonsters(0, kMapRows - 1, 1, 60);
    TownScreen& t = town(name);
    t.Draw_Position();
    G.GodMode = true;   // no fight is lost
    G.Strength = 20000; // and none lasts long
    return t;
}

void QuestJourneyTest::winFight() {
    boxes().acceptUnscriptedMessages = true; // a level won shows its boxes as the fight is set up
    settle();
    slashUntilTheFightEnds();
    boxes().acceptUnscriptedMessages = false;
    ASSERT_TRUE(battle().cmdgotown.click());
}

std::string QuestJourneyTest::talkFromBelow(const std::string& name, int row, int column) {
    TownScreen& t = town(name);
    G.Char_Y = row;
    G.Char_X = column - 1;
    const std::string before = t.TxtText.text();
    talk(t);
    const std::string after = t.TxtText.text();
    // Only the appended part: "AB" after "A" gives "B". When the log no longer starts with its old
    // text, the whole log is returned.
    return after.rfind(before, 0) == 0 ? after.substr(before.size()) : after;
}

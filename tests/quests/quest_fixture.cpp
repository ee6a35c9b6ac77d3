/*
 * Quest-test moves on top of the journey fixture. A game is begun and cleared of monsters, and the
 * character walks by key sequences that wayTo plans, talks with 't', and saves through message
 * boxes scripted in advance. Saving and continuing records the stage, the item pictures and the
 * map rows, then checks them again after a new run.
 */
#include "quest_fixture.h"
#include "town_way.h"

#include "platform/screens.h"

TownScreen& QuestTest::arriveIn(const std::string& name) {
    beginKnightGame();
    TownScreen& t = travelTo(name);
    clearMonsters(0, kMapRows - 1, 1, 60);
    t.Draw_Position();
    return t;
}

void QuestTest::walkTo(TownScreen& t, int row, int column) {
    // Already there. Rows and columns here are Char_Y and Char_X plus one, so (5, 7) is Char_Y 4,
    // Char_X 6.
    if (G.Char_Y + 1 == row && G.Char_X + 1 == column) return;
    const auto keys = wayTo(t, row, column);
    ASSERT_TRUE(keys) << "no way to (" << row << ", " << column << ")";
    for (char k : *keys) {
        walk(t, std::string(1, k));
        if (!t.visible()) return; // a monster met on the way: the fight ends the walk
    }
    ASSERT_EQ(G.Char_Y + 1, row);
    ASSERT_EQ(G.Char_X + 1, column);
}

bool QuestTest::walkAroundMonsters(TownScreen& t, const std::function<bool(int, int)>& goal) {
    const auto keys = wayTo(t, goal, Monsters::KeepAway);
    if (keys) walk(t, *keys);
    return keys.has_value();
}

void QuestTest::talkTo(TownScreen& t, int row, int column) {
    // The cell below: talking to (12, 39) walks to (13, 39) first.
    walkTo(t, row + 1, column);
    talk(t);
}

std::string QuestTest::lastLine(const TownScreen& t) {
    return lastLogLine(t);
}

std::vector<std::string> QuestTest::itemsShown(const TownScreen& t) {
    return itemsOnView(t);
}

void QuestTest::saveAtInn(TownScreen& t, const std::string& file) {
    // Both inn questions are scripted before the talk raises them: no to the paid night, yes to
    // saving.
    boxes()
        .no("Hi! Welcome to Odelian's Inn. You can spend a night here to recover your health, or you can "
            "save your "
            "game. Would you like to spend a night? It costs 500 coins.")
        .yes("Would you like to save your game?");
    talk(t);
    platform::Form& saveScreen = platform::screen("Quit");
    ASSERT_TRUE(saveScreen.visible());
    boxes().saveFile(file).ok("Status saved");
    ASSERT_TRUE(saveScreen.button("cmdsave").click());
    ASSERT_TRUE(saveScreen.button("cmdgoback").click());
    // Each scripted box was used, so none is left over to answer a later step.
    ASSERT_EQ(boxes().pending(), 0u);
}

TownScreen& QuestTest::saveAtInnAndContinue(TownScreen& t) {
    const std::string name = t.data().name;
    const std::string stage = G.QuestItem;
    const std::vector<std::string> items = itemsShown(t);
    const std::string file = tempDir() + "/" + name + ".vrh";
    saveAtInn(t, file);
    const auto rows = mapRows();

    TownScreen& again = continueInNewRun(file, name);
    EXPECT_TRUE(again.visible());
    EXPECT_EQ(G.QuestItem, stage);
    EXPECT_EQ(itemsShown(again), items);
    EXPECT_EQ(mapRows(), rows);
    return again;
}

TownScreen& QuestTest::continueInNewRun(const std::string& file, const std::string& name) {
    JourneyTest::continueInNewRun(file);
    platform::advance(25);
    return town(name);
}

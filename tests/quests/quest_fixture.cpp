#include "quest_fixture.h"

#include "platform/screens.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <utility>

TownScreen& QuestTest::arriveIn(const std::string& name) {
    beginKnightGame();
    TownScreen& t = travelTo(name);
    clearMonsters(0, kMapRows - 1, 1, 60);
    t.Draw_Position();
    return t;
}

namespace {

bool besideAMonster(int row, int column) {
    for (auto [r, c] : {std::pair{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}}) {
        const char letter = cellAt(r, c);
        if (letter >= 'a' && letter <= 'u') return true;
    }
    return false;
}

} // namespace

std::optional<std::string> QuestTest::wayTo(TownScreen& t, const std::function<bool(int, int)>& goal,
                                            bool aroundMonsters) {
    using Cell = std::pair<int, int>;
    const Cell start{G.Char_Y + 1, G.Char_X + 1};
    const TownData& data = t.data();
    auto listed = [](const std::vector<const char*>& stages) {
        return std::any_of(stages.begin(), stages.end(), [](const char* s) { return G.QuestItem == s; });
    };
    // The letters the town lets the character step on at this stage and in this direction, and
    // the escorted follower, with whom a step swaps places.
    auto open = [&](const Cell& c, bool upOrDown) {
        const char letter = cellAt(c.first, c.second);
        if (letter == '\0') return false;
        if (data.passable.find(letter) != std::string::npos) return true;
        for (const StageLetter& s : data.stageLetters) {
            if (s.letter == letter && (listed(s.anyWayStages) || (upOrDown && listed(s.upAndDownStages))))
                return true;
        }
        for (const EscortStage& e : data.escorts) {
            if (G.QuestItem == e.stage && letter == e.letter && c == Cell{t.I_Y, t.I_X}) return true;
        }
        return false;
    };
    struct Step {
        int rowStep, columnStep;
        char key;
    };
    const Step steps[] = {{-1, 0, '8'}, {1, 0, '2'}, {0, -1, '4'}, {0, 1, '6'}};
    // Breadth first from the character's cell; each cell remembers the key that reached it.
    // Around monsters, a cell beside one ends a walk: it is the goal or a dead end.
    std::map<Cell, std::pair<Cell, char>> cameFrom;
    std::deque<Cell> queue{start};
    cameFrom[start] = {start, '\0'};
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        if (c != start && goal(c.first, c.second)) {
            std::string keys;
            for (Cell k = c; k != start; k = cameFrom[k].first) keys.insert(keys.begin(), cameFrom[k].second);
            return keys;
        }
        if (aroundMonsters && c != start && besideAMonster(c.first, c.second)) continue;
        for (const Step& s : steps) {
            const Cell n{c.first + s.rowStep, c.second + s.columnStep};
            if (cameFrom.count(n) || !open(n, s.columnStep == 0)) continue;
            cameFrom[n] = {c, s.key};
            queue.push_back(n);
        }
    }
    return std::nullopt;
}

void QuestTest::walkTo(TownScreen& t, int row, int column) {
    if (G.Char_Y + 1 == row && G.Char_X + 1 == column) return;
    const auto keys = wayTo(t, [&](int r, int c) { return r == row && c == column; }, false);
    ASSERT_TRUE(keys) << "no way to (" << row << ", " << column << ")";
    for (char k : *keys) {
        walk(t, std::string(1, k));
        if (!t.visible()) return; // a monster met on the way: the fight ends the walk
    }
    ASSERT_EQ(G.Char_Y + 1, row);
    ASSERT_EQ(G.Char_X + 1, column);
}

bool QuestTest::walkAroundMonsters(TownScreen& t, const std::function<bool(int, int)>& goal) {
    const auto keys = wayTo(t, goal, true);
    if (keys) walk(t, *keys);
    return keys.has_value();
}

void QuestTest::talkTo(TownScreen& t, int row, int column) {
    walkTo(t, row + 1, column);
    talk(t);
}

std::string QuestTest::lastLine(const TownScreen& t) {
    std::string text = t.TxtText.text();
    const std::string end = G.NL + G.NL;
    if (text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0) return "";
    text.resize(text.size() - end.size());
    std::size_t start = text.rfind(end);
    return start == std::string::npos ? text : text.substr(start + end.size());
}

std::vector<std::string> QuestTest::itemsShown(const TownScreen& t) {
    std::vector<std::string> out;
    if (t.lblfind && t.lblfind->visible()) out.push_back("lblfind");
    for (const auto& p : t.items) {
        if (p->visible()) out.push_back(p->name());
    }
    return out;
}

void QuestTest::saveAtInn(TownScreen& t, const std::string& file) {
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

/*
 * Finds number-pad routes over a town's map by breadth-first search and reads the town's log and
 * visible pictures. wayTo does the search from the character's cell. A cell counts as open by the
 * town's passable letters, the letters the current quest stage opens, the escorted follower and
 * the chosen monster policy. The other way functions only supply a goal test to wayTo. Everything
 * reads the global state G and the map through cellAt.
 */
#include "town_way.h"

#include "core/game_state.h"
#include "map/monsters.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace {

// All four bounds are inclusive.
bool monsterInAt(int row, int column, int lastRow, int lastColumn, int r, int c) {
    return r >= row && r <= lastRow && c >= column && c <= lastColumn && isMonsterLetter(cellAt(r, c));
}

// Only the four orthogonal neighbours count; a monster on a diagonal does not.
bool besideAMonster(int row, int column) {
    for (auto [r, c] :
         {std::pair{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}}) {
        if (isMonsterLetter(cellAt(r, c))) return true;
    }
    return false;
}

} // namespace

std::optional<std::string> wayTo(const TownScreen& t, const std::function<bool(int, int)>& goal,
                                 Monsters monsters) {
    using Cell = std::pair<int, int>;
    // The character's position is offset by one on both axes to give its map cell.
    const Cell start{G.Char_Y + 1, G.Char_X + 1};
    const TownData& data = t.data();
    auto listed = [](const std::vector<const char*>& stages) {
        return std::any_of(stages.begin(), stages.end(), [](const char* s) { return G.QuestItem == s; });
    };
    // The letters the town lets the character step on at this stage and in this direction, and
    // the escorted follower, with whom a step swaps places.
    auto open = [&](const Cell& c, bool upOrDown) {
        const char letter = cellAt(c.first, c.second);
        // A cell reading '\0' is never open.
        if (letter == '\0') return false;
        if (data.passable.find(letter) != std::string::npos) return true;
        if (monsters == Monsters::Through && isMonsterLetter(letter)) return true;
        // Letters in anyWayStages open in every direction; letters in upAndDownStages open only
        // for a vertical step, which upOrDown reports.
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
    // Keys follow the number pad, 8 up, 2 down, 4 left, 6 right; this order decides which of
    // several equally short ways is returned.
    const Step steps[] = {{-1, 0, '8'}, {1, 0, '2'}, {0, -1, '4'}, {0, 1, '6'}};
    // Breadth first from the character's cell; each cell remembers the key that reached it.
    // Keeping away from monsters, a cell beside one ends a walk: it is the goal or a dead end.
    std::map<Cell, std::pair<Cell, char>> cameFrom{{start, {start, '\0'}}};
    std::deque<Cell> queue{start};
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        // The goal is tested when a cell leaves the queue and never at the start, so an empty way
        // is never returned.
        if (c != start && goal(c.first, c.second)) {
            std::string keys;
            // The keys are rebuilt backwards and each is inserted at the front; for example, start
            // (5, 10), then (4, 10) by 8 and (4, 11) by 6, gives "86".
            for (Cell k = c; k != start; k = cameFrom[k].first)
                keys.insert(keys.begin(), cameFrom[k].second);
            return keys;
        }
        // The goal test runs first, so a cell beside a monster can still end the way; the start is
        // exempt so that a character already beside one can leave.
        if (monsters == Monsters::KeepAway && c != start && besideAMonster(c.first, c.second)) continue;
        for (const Step& s : steps) {
            const Cell n{c.first + s.rowStep, c.second + s.columnStep};
            // Cells are marked when queued, so each enters the queue once and the first way found
            // has the fewest steps.
            if (cameFrom.count(n) || !open(n, s.columnStep == 0)) continue;
            cameFrom[n] = {c, s.key};
            queue.push_back(n);
        }
    }
    return std::nullopt;
}

std::optional<std::string> wayTo(const TownScreen& t, int row, int column, Monsters monsters) {
    return wayTo(
        t, [row, column](int r, int c) { return r == row && c == column; }, monsters);
}

bool monsterIn(int row, int column, int lastRow, int lastColumn) {
    for (int r = row; r <= lastRow; ++r)
        for (int c = column; c <= lastColumn; ++c)
            if (isMonsterLetter(cellAt(r, c))) return true;
    return false;
}

std::optional<std::string> wayToAMonsterIn(const TownScreen& t, int row, int column, int lastRow,
                                           int lastColumn) {
    auto at = [&](int r, int c) { return monsterInAt(row, column, lastRow, lastColumn, r, c); };
    // Only monsters inside the area make a goal; under KeepAway, monsters outside it still stop
    // the search beside them.
    auto besideOne = [&](int r, int c) {
        return at(r - 1, c) || at(r + 1, c) || at(r, c - 1) || at(r, c + 1);
    };
    return wayTo(t, besideOne, Monsters::KeepAway);
}

std::string lastLogLine(const TownScreen& t) {
    std::string text = t.TxtText.text();
    const std::string end = G.NL + G.NL;
    // Each entry ends with two NLs, so a log that does not end that way yields "".
    if (text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0) return "";
    text.resize(text.size() - end.size());
    // With NL written as S, the log "A" S S "B" S S is cut to "A" S S "B", and the text after the
    // last S S, "B", is returned.
    const std::size_t start = text.rfind(end);
    return start == std::string::npos ? text : text.substr(start + end.size());
}

std::vector<std::string> itemsOnView(const TownScreen& t) {
    std::vector<std::string> out;
    // lblfind comes first when it exists and is visible, then each visible item in the town's
    // order.
    if (t.lblfind && t.lblfind->visible()) out.push_back("lblfind");
    for (const auto& p : t.items) {
        if (p->visible()) out.push_back(p->name());
    }
    return out;
}

// The figures that move over a town by themselves (Peromatica's wind token, Tyrolia's gate
// guard, the stone circle's thrown guard) and the escorts that follow the character.
#include "town_screen.h"

#include "cells.h"
#include "monsters.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "platform/random.h"

#include <algorithm>
#include <iterator>

char TownScreen::escortLetter() const {
    for (const EscortStage& e : data_.escorts) {
        if (G.QuestItem == e.stage) return e.letter;
    }
    return '\0';
}

// Whether the figure variables hold a follower that stands where they say. After a load they
// may still name the follower of an earlier visit.
bool TownScreen::followerPlaced(char letter) const {
    return !I_Previous.empty() && cellAt(I_Y, I_X) == letter;
}

// A follower that no talk has placed in this visit (a game continued during an escort, or a
// stage typed on the developer screen) is the one such letter on the map, if it stands there;
// what it covered was not saved, so the ground its cell shows under a figure takes its place
// when it moves (the floor of a hall stays floor).
void TownScreen::findFollower() {
    const char letter = escortLetter();
    if (!letter || followerPlaced(letter)) return;
    for (int row = 0; row < kMapRows; ++row) {
        std::int64_t column = findInRow(row, letter);
        if (column == 0) continue;
        store(I_Y, row);
        store(I_X, column);
        I_Previous = std::string(1, view.groundUnder(row, static_cast<int>(column)));
        return;
    }
}

// Whether the follower of the escort stage stands on that cell.
bool TownScreen::followerStandsAt(int row, int column) {
    const char letter = escortLetter();
    if (!letter) return false;
    findFollower();
    return followerPlaced(letter) && row == I_Y && column == I_X;
}

// The follower of an escort stage takes the cell the character is about to leave; a step
// onto the follower swaps the two. Off the map (walking through walls past a row's end) the
// character leaves no cell to take, and the follower waits where it stands.
void TownScreen::escortStep() {
    const char letter = escortLetter();
    if (!letter) return;
    findFollower();
    if (charCell() == '\0') return;
    // A follower found nowhere on the map starts behind the character and erases nothing.
    if (followerPlaced(letter)) setCell(I_Y, I_X, I_Previous[0]);
    I_Previous = cellText(charRow(0), charColumn(0));
    setCell(charRow(0), charColumn(0), letter);
    store(I_Y, static_cast<std::int64_t>(G.Char_Y) + 1);
    store(I_X, static_cast<std::int64_t>(G.Char_X) + 1);
}

void TownScreen::tmrmover_Timer() {
    switch (data_.figure) {
    case MovingFigure::WindToken:
        windTokenTick();
        break;
    case MovingFigure::GateGuard:
        gateGuardTick();
        break;
    case MovingFigure::ThrownGuard:
        thrownGuardTick();
        break;
    case MovingFigure::None:
        break;
    }
}

// One step of a figure: the covered letter goes back, the figure moves one cell, remembers
// what it now covers and stands there. The wind token keeps its place one row and one
// column short of its cell, as the character does.
void TownScreen::moveFigure(char letter, int rowStep, int columnStep, bool tokenCells) {
    const int shift = tokenCells ? 1 : 0;
    if (!I_Previous.empty()) setCell(I_Y + shift, I_X + shift, I_Previous[0]);
    addTo(I_Y, rowStep);
    addTo(I_X, columnStep);
    I_Previous = cellText(I_Y + shift, I_X + shift);
    setCell(I_Y + shift, I_X + shift, letter);
}

void TownScreen::windTokenTick() {
    struct Way {
        int row, column, rowStep, columnStep;
    };
    const Way ways[4] = {
        {I_Y, I_X + 1, -1, 0},    // 1 up
        {I_Y + 2, I_X + 1, 1, 0}, // 2 down
        {I_Y + 1, I_X, 0, -1},    // 3 left
        {I_Y + 1, I_X + 2, 0, 1}, // 4 right
    };
    // Hemmed in on every side, the token waits for a later tick.
    if (std::none_of(std::begin(ways), std::end(ways),
                     [](const Way& w) { return isGroundLetter(cellAt(w.row, w.column)); }))
        return;
    for (;;) {
        const Way& w = ways[platform::randomInt(1, 4) - 1];
        if (!isGroundLetter(cellAt(w.row, w.column))) continue;
        moveFigure('Q', w.rowStep, w.columnStep, true);
        Draw_Position();
        return;
    }
}

void TownScreen::gateGuardTick() {
    if (I_Y > 19)
        moveFigure('$', -1, 0, false);
    else if (I_X > 20)
        moveFigure('$', 0, -1, false);
    else if (tmrmover)
        tmrmover->setEnabled(false);
    Draw_Position();
}

void TownScreen::thrownGuardTick() {
    if (!I_Previous.empty()) setCell(I_Y, I_X, I_Previous[0]);
    addTo(I_X, 1);
    I_Previous = cellText(I_Y, I_X);
    static const char frames[4] = {'3', '4', '5', '6'};
    const int frame = (Rotate >= 0 && Rotate <= 3) ? Rotate : 0;
    setCell(I_Y, I_X, frames[frame]);
    Rotate = static_cast<std::int16_t>((frame + 1) % 4);
    if (I_X > 29) {
        if (!I_Previous.empty()) setCell(I_Y, I_X, I_Previous[0]);
        if (tmrmover) tmrmover->setEnabled(false);
    }
    Draw_Position();
}

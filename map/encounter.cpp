// The encounter check after each step: a monster beside the character starts a battle.
#include "cells.h"
#include "monsters.h"

#include "core/fight_start.h"
#include "core/game_state.h"

namespace {

struct Neighbour {
    int row;
    int column;
};

} // namespace

void Check_For_Enemies() {
    // Up, left, down, right: the first monster among them is fought.
    const Neighbour neighbours[] = {
        {charRow(-1), charColumn(0)},
        {charRow(0), charColumn(-1)},
        {charRow(1), charColumn(0)},
        {charRow(0), charColumn(1)},
    };
    for (const Neighbour& n : neighbours) {
        char letter = G.Invisible ? 'A' : cellAt(n.row, n.column);
        const char* name = monsterName(letter);
        if (!name) continue;

        startFight({.enemy = name, .encounterX = n.column, .encounterY = n.row, .announce = true});
        return;
    }
}

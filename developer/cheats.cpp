// The "Cheats" menu, the switches of the "Map Cheats" menu and the way into the Underworld.
// The battle and the towns read the switches; this screen only sets them.
#include "developer_screen.h"

#include "core/game_state.h"
#include "core/screen_names.h"

#include "platform/dialogs.h"
#include "platform/screens.h"

#include <array>

using namespace platform;

namespace {

struct Switch {
    MenuItem Developer::*item;
    bool GameState::*flag;
};

const std::array<Switch, 4> kSwitches = {{
    {&Developer::mnugod, &GameState::GodMode},
    {&Developer::mnuinvisible, &GameState::Invisible},
    {&Developer::mnuwtw, &GameState::WalkThroughWalls},
    {&Developer::mnuforge, &GameState::ForgePath},
}};

// An item decides by its own check mark: checked, it turns its switch off; else on.
// True when the switch was turned on.
bool toggle(MenuItem& item, bool& flag) {
    bool on = !item.checked();
    item.setChecked(on);
    flag = on;
    return on;
}

} // namespace

// A switch left on from an earlier opening of the screen shows its check mark, so one
// click always turns it off.
void Developer::markSwitches() {
    for (const Switch& s : kSwitches)
        (this->*s.item).setChecked(G.*s.flag);
}

void Developer::mnugod_Click() {
    if (toggle(mnugod, G.GodMode)) refillToClassMaximum();
}

void Developer::mnuinvisible_Click() {
    toggle(mnuinvisible, G.Invisible);
}

void Developer::mnuwtw_Click() {
    toggle(mnuwtw, G.WalkThroughWalls);
}

void Developer::mnuforge_Click() {
    if (toggle(mnuforge, G.ForgePath)) msgBox("Press F to forge a path above your character.");
}

void Developer::mnuegain_Click() {
    msgBox("Look on the battle screen. Experience Gain: Click to the bottom right of the Exit button. It's "
           "above the "
           "place where it shows your experience.");
    msgBox("Big Experience Gain: Click on the top left of the place where it shows combat results, but below "
           "the "
           "menus.");
    msgBox("Huge Experience Gain: click on the bottom right corner.");
}

void Developer::mnuscode_Click() {
    msgBox(
        "Words to activate Swords: Belorin-Activates Gladonthard, Durnos-Activates Uthler, Palve-Activates "
        "Valrath");
}

// Opens the Underworld beside the screen in front (a fresh visit unless it is open already).
void Developer::mnuunderworld_Click() {
    if (Form* underworld = findScreen(screens::Underworld)) underworld->show();
}

// Free battles: each "Enemies" menu item finds an enemy of its class.
#include "battle_screen.h"

#include "core/arithmetic.h"
#include "core/game_state.h"

#include "platform/dialogs.h"

#include <string>

using namespace platform;

namespace {

struct Find {
    const char* item;
    int upTo; // the highest roll that finds this enemy
    const char* enemy;
    const char* message;
};

// Each item's rows are listed with rising upTo, so the first row whose upTo is at least the roll
// wins. For mnursoldiers, a roll of 6 passes 2 and 5 and stops at the Knight's 7. Each item's last
// row has upTo 9.
const Find kFinds[] = {
    {"mnuweak", 3, "Wolf", "You find a Wolf"},
    {"mnuweak", 6, "Big Lizard", "You find a Big Lizard"},
    {"mnuweak", 9, "Golem", "You find a Golem"},
    {"mnucommon", 3, "Orc", "You find an Orc"},
    {"mnucommon", 6, "Skeleton", "You find a Skeleton"},
    {"mnucommon", 9, "Zombie", "You find a Zombie"},
    {"mnustrong", 3, "Sword Wraith", "You find a Sword Wraith"},
    {"mnustrong", 6, "Nightwalker", "You find a Nightwalker"},
    {"mnustrong", 9, "Haft", "You find a Haft"},
    {"mnursoldiers", 2, "Elven Blade Warrior",
     "You come across an Elven Blade Warrior sharpening his weapons."},
    {"mnursoldiers", 5, "Heq",
     "You meet up with an Executioner Heq, and it seems the wrong one since he is the height of a man."},
    {"mnursoldiers", 7, "Knight", "You find a Knight, who seems to be prepared for battle."},
    {"mnursoldiers", 9, "Wizard", "You meet up with a Wizard."},
    {"mnudeadly", 3, "Reaper", "You find a Reaper"},
    {"mnudeadly", 6, "Dragon", "You find a Dragon"},
    {"mnudeadly", 9, "Death Knight", "You find a Death Knight"},
};

const char* kQuoronaRises =
    "The ground in front of you begins to shake, then tears wide open. Out of the hole rises the most feared "
    "demon "
    "in the world, a Quorona, and the land around it is scorched and ruined. It notices you and hisses. "
    "Because "
    "the Quorona comes from the depths of the world, your instant death attacks are negated.";

} // namespace

void Battle::pickEnemy(const char* item) {
    if (deathBeforeLeaving()) return;
    int r = drawBelow(10);
    for (const Find& f : kFinds) {
        // item is copied to a std::string for the exact comparison with each row's item name.
        if (std::string(item) == f.item && r <= f.upTo) {
            G.EnemyName = f.enemy;
            msgBox(f.message);
            break;
        }
    }
    tmrbattle.setEnabled(true);
    cmdgotown.setEnabled(false);
    mnuenemies.setEnabled(false);
}

void Battle::mnuweak_Click() {
    pickEnemy("mnuweak");
}
void Battle::mnucommon_Click() {
    pickEnemy("mnucommon");
}
void Battle::mnustrong_Click() {
    pickEnemy("mnustrong");
}
void Battle::mnursoldiers_Click() {
    pickEnemy("mnursoldiers");
}
void Battle::mnudeadly_Click() {
    pickEnemy("mnudeadly");
}

// No draw is made here because the enemy is always the Quorona. After the message, the same menu
// and timer steps as in pickEnemy follow.
void Battle::mnuquorona_Click() {
    if (deathBeforeLeaving()) return;
    G.EnemyName = "Quorona";
    msgBox(kQuoronaRises);
    tmrbattle.setEnabled(true);
    cmdgotown.setEnabled(false);
    mnuenemies.setEnabled(false);
}

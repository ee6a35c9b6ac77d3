// Potions cost no turn; after a defeat a Death Fairy revives the character or the
// Underworld takes him; the double knock-out watch sees that nobody wins by dying.
#include "battle_screen.h"

#include "core/arithmetic.h"
#include "core/character_class.h"
#include "core/game_state.h"
#include "core/screen_names.h"

#include "platform/dialogs.h"
#include "platform/screens.h"

using namespace platform;

namespace {

const char* kLifePotionText = "Pulling the cap off the bottle, you frantically pour the contents down your "
                              "throat. Instantly, you feel a warm "
                              "sensation spread throughout your body. You stand up. You glare at the area "
                              "around you, feeling ready to take "
                              "on any new challenges.";
const char* kMagicPotionText = "Pulling the cap off the bottle, you frantically pour the contents down your "
                               "throat. Instantly, you feel a warm "
                               "sensation spread throughout your body. You seize your staff and stand up. "
                               "You glare at the area around you, "
                               "your mind clear.";
const char* kRefillingPotionText = "Pulling the cap off the bottle, you frantically pour the contents down "
                                   "your throat. Instantly, you feel a warm "
                                   "sensation spread throughout your body. Feeling the strength and power "
                                   "flow through you, you seize your staff "
                                   "and stand. You glare at the area around you, your mind clear and your "
                                   "body ready to move at an instant's "
                                   "notice.";
const char* kDeathFairyText = "The Death Fairy swirls around you, and finally goes into you. The breath of "
                              "life is restored, and you rise "
                              "from the ground to battle again.";

bool knightOrWizard() {
    return G.CharType == "Knight" || G.CharType == "Wizard";
}

} // namespace

// One potion (or Death Fairy) used: its text, what it refills, and one fewer left.
void Battle::usePotion(ScaledNumber& count, const char* text, const std::function<void()>& refill) {
    appendLog(text + G.NL);
    refill();
    addTo(count, -1);
}

void Battle::mnulifepotion_Click() {
    if (G.LifePotions <= 0) {
        msgBox("You're out of Life Potions.");
        mnulifepotion.setEnabled(false);
    } else if (knightOrWizard()) {
        usePotion(G.LifePotions, kLifePotionText, [this] {
            G.HP = Max_HP();
            showLife();
        });
    }
    appendLog(G.NL);
}

void Battle::mnumagicpotion_Click() {
    if (G.MagicPotions <= 0) {
        mnumagicpotion.setEnabled(false);
    } else {
        usePotion(G.MagicPotions, kMagicPotionText, [this] {
            G.MP = maxMP(kWizard);
            showMagic();
        });
    }
    appendLog(G.NL);
}

void Battle::mnurefillingpotion_Click() {
    if (G.RefillingPotions <= 0) {
        mnurefillingpotion.setEnabled(false);
    } else {
        usePotion(G.RefillingPotions, kRefillingPotionText, [this] {
            G.HP = maxHP(kWizard);
            showLife();
            G.MP = maxMP(kWizard);
            showMagic();
        });
    }
    appendLog(G.NL);
}

void Battle::mnudfairy_Click() {
    if (G.DeathFairies <= 0) {
        msgBox("You have no Death Fairies!");
    } else if (knightOrWizard()) {
        usePotion(G.DeathFairies, kDeathFairyText, [this] {
            G.HP = Max_HP();
            showLife();
        });
        tmranticheat.setEnabled(true);
        tmrdfairy.setEnabled(true);
    }
    appendLog(G.NL);
    mnudfairy.setEnabled(false);
}

// Right after a Death Fairy: the lost fight ends without a reward.
void Battle::tmrdfairy_Timer() {
    mnuuworld.setEnabled(false);
    tmrdfairy.setEnabled(false);
    G.EnemyLife = 0;
    if (G.FreeBattle == free_battle::On) mnuenemies.setEnabled(true);
    mnulifepotion.setEnabled(true);
    mnumagicpotion.setEnabled(true);
    mnurefillingpotion.setEnabled(true);
    cmdgotown.setEnabled(true);
}

void Battle::mnuuworld_Click() {
    enterUnderworld();
    mnuuworld.setEnabled(false);
    mnudfairy.setEnabled(false);
    unload();
}

// The watch ticks once a second; a click in the meantime must not carry a dead character
// out of the fight (to the town, or into the next free fight).
bool Battle::deathBeforeLeaving() {
    if (G.EnemyLife > 0 || G.HP > 0) return false;
    tmranticheat_Timer();
    return true;
}

// The double knock-out rule: when both lie at 0 or below, the character has died.
void Battle::tmranticheat_Timer() {
    if (G.EnemyLife > 0 || G.HP > 0) return;
    msgBox("You die.");
    lbllife.setCaption("Life:0");
    lblehp.setCaption("Enemy Life:0");
    disablePotions();
    tmrbattle.setEnabled(false);
    tmranticheat.setEnabled(false);
    mnudfairy.setEnabled(true);
    mnuuworld.setEnabled(true);
    cmdgotown.setEnabled(false);
    mnuenemies.setEnabled(false);
}

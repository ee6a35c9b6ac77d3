// The enemy's turn: it answers every blow of the player's, also the one that beat it.
#include "battle_end.h"
#include "battle_screen.h"
#include "enemy_attacks.h"
#include "enemy_catalogue.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/screen_names.h"

using namespace platform;

void Battle::tmreattack_Timer() {
    tmreattack.setEnabled(false);
    if (!applyEnemyAttack()) return;

    // The talismans soften the blow; the armor takes what it can.
    if (G.RingOfValor) store(G.EnemyDamage, productInDouble(G.EnemyDamage, 0.75, Rounding::Down));
    if (G.DragonStone) store(G.EnemyDamage, productInDouble(G.EnemyDamage, 0.75, Rounding::Down));
    if (G.ArmorStrength < G.EnemyDamage) {
        store(G.HP, static_cast<std::int64_t>(G.HP) - G.EnemyDamage + G.ArmorStrength);
        showLife();
    }
    appendLog(Attacktext + G.NL + Eattacktext + " The enemy deals " + std::to_string(G.EnemyDamage) +
              " damage." + G.NL + G.NL);

    if (G.EnemyLife <= 0) bookGains();
    godModeRefill();

    if (G.EnemyLife <= 0) {
        if (!bookVictory()) return;
    } else if (G.HP < 1) {
        bookDefeat();
    }

    bool protectedByTalisman = G.DragonStone || G.RingOfValor || G.XenirSword;
    if (isDarkEnemy(G.EnemyName) && G.HP < 1 && !protectedByTalisman) {
        mnudfairy.setEnabled(false);
        mnuuworld.setEnabled(false);
        G.EnemyName = "";
        goToUnderworld();
        return;
    }

    int k = drawBelow(11);
    if (G.EnemyLife <= 0) {
        appendLog(victoryText(k) + G.NL);
        lblehp.setCaption("Enemy Life:0");
    }
    if (G.FreeBattle == free_battle::On && G.EnemyLife <= 0 && G.Level > 30) mnuquorona.setVisible(true);
    appendLog(G.NL);
}

// Rolls and applies the enemy's attack. False when the battle screen has been left.
bool Battle::applyEnemyAttack() {
    int roll = drawBelow(10);
    if (rollsOfAHundred(G.EnemyName)) roll = drawBelow(100);
    G.EnemyAttackRoll = roll;

    const EnemyAttack* row = findEnemyAttack(G.EnemyName, roll);
    if (!row) return true; // no such enemy: the last attack stands
    Eattacktext = row->text;
    store(G.EnemyDamage, enemyAttackDamage(*row));

    switch (row->special) {
    case Special::None:
        break;
    case Special::Drain:
    case Special::DrainNoBlank:
        addTo(G.EnemyLife, G.EnemyDamage);
        showEnemyLife(row->special == Special::Drain);
        break;
    case Special::InstantDeath:
        if (G.GodMode || G.DragonStone || G.RingOfValor || G.XenirSword) {
            Eattacktext = row->warded;
            G.EnemyDamage = 0;
            break;
        }
        G.HP = 0;
        lbllife.setCaption("Life:0");
        disableActions();
        disablePotions();
        clearEnemyPicture();
        G.EnemyLife = 1;
        G.EnemyName = "";
        goToUnderworld();
        return false;
    case Special::Escape:
        G.EnemyDamage = 0;
        stopMusic();
        disableActions();
        Refresh_Battle();
        cmdgotown.setEnabled(true);
        clearEnemyPicture();
        break;
    }
    return true;
}

// God Mode keeps the character standing whatever the enemy did.
void Battle::godModeRefill() {
    if (!G.GodMode) return;
    refillToClassMaximum();
    showLife();
    showMagic();
}

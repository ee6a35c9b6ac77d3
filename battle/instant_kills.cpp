// Death Shock, Death Slash and Time Erase settle the fight in the click itself; the enemy
// does not answer them.
#include "battle_screen.h"
#include "enemy_catalogue.h"
#include "player_attacks.h"

#include "core/arithmetic.h"
#include "core/game_state.h"

#include "platform/dialogs.h"
#include "platform/random.h"

using namespace platform;

namespace {

const char* kDeathShockText = "You feel the coldness of death around you, and immediatly shock your opponent "
                              "with it. However, it seems you "
                              "were hurt from it.";
const char* kDeathSlashText = "You feel the coldness of death around you, and immediatly use your sword to "
                              "absorb it. You slash the enemy, "
                              "and send death plunging into their heart.";
const char* kTimeEraseText =
    "Putting your hand out in the air, you start to bend the dimension of time, and focus it on the enemy. "
    "The "
    "enemy strikes at you several times, but his special abilities are neutralized due to time. Since you "
    "are "
    "concentrating intently, the time erase seems to make your armor disappear until you are finished.";

constexpr int kDeathShockCost = 20000, kDeathShockPendantCost = 11000;
constexpr int kTimeEraseCost = 1500, kTimeErasePendantCost = 800;

} // namespace

void Battle::cmddshock_Click() {
    int cost = spellCost(kDeathShockCost, kDeathShockPendantCost);
    if (G.MP < cost) {
        msgBox("Not enough MP to cast!");
        return;
    }
    instantKill("Death attack.wav", kDeathShockText, cost);
}

void Battle::cmddslash_Click() {
    instantKill("death attack.wav", kDeathSlashText, 0);
}

// The enemy falls at once and the character loses half his life; a spell's MP is paid once
// the enemy is down.
void Battle::instantKill(const char* sound, const char* text, int cost) {
    stopMusic();
    playSound(sound);
    appendLog(text + G.NL);
    G.EnemyLife = 0;
    showEnemyLife(false);
    store(G.HP, productInDouble(G.HP, 0.5, Rounding::HalfEven));
    showLife();
    killFirstSteps();
    if (cost > 0) {
        addTo(G.MP, -cost);
        showMagic();
    }
    if (!killLastSteps()) return;
    appendLog(G.NL);
    godModeRefill();
}

// Time Erase rolls both blows once and repeats them until one side falls. The four
// bosses stand it for one exchange only. The enemy's damage comes from its plain range,
// and the character's armor is gone while the spell lasts, as its text tells him. An
// exchange that brings neither life down would repeat for ever, so it ends the spell.
void Battle::cmdterase_Click() {
    int cost = spellCost(kTimeEraseCost, kTimeErasePendantCost);
    if (G.MP < cost) {
        msgBox("Not enough MP to cast!");
        return;
    }
    playSound("Time Erase.wav");
    // floor(r x (2 x Max - Min) + 1.3 x Min), worked in double precision
    const double max = G.DamageMax;
    const double min = G.DamageMin;
    std::int64_t damage = floorWhole(rnd() * (2 * max - min) + 1.3 * min);
    if (G.CrystalStaff) damage = boosted(damage);
    store(G.PlayerDamage, damage);
    store(G.EnemyDamage,
          floorWhole(rnd() * (static_cast<double>(G.EnemyDamageMax) - G.EnemyDamageMin) + G.EnemyDamageMin));
    appendLog(kTimeEraseText + G.NL);

    while (G.EnemyLife > 0 && G.HP > 0) {
        std::int32_t enemyBefore = G.EnemyLife;
        std::int32_t lifeBefore = G.HP;
        addTo(G.EnemyLife, -static_cast<std::int64_t>(G.PlayerDamage) - G.WeaponPower);
        addTo(G.HP, -static_cast<std::int64_t>(G.EnemyDamage));
        godModeRefill();
        bool quorona = G.EnemyName == "Quorona";
        if (quorona) Qexp();
        if (!quorona && isSingleExchangeBoss(G.EnemyName)) break;
        if (G.EnemyLife >= enemyBefore && G.HP >= lifeBefore) break;
    }

    showEnemyLife(false);
    showLife();
    addTo(G.MP, -cost);
    showMagic();

    if (G.EnemyLife <= 0) {
        stopMusic();
        msgBox("The enemy stops and looks at you, his eyes shimmering. Suddenly, he screams in agony and "
               "disappears "
               "from time.");
        lblehp.setCaption("Enemy Life:0");
        killFirstSteps();
        if (!killLastSteps()) return;
    } else if (G.HP <= 0) {
        stopMusic();
        msgBox("You are dead.");
        msgBox("Good job! Now you might have erased YOURSELF instead and saved some TIME.");
        disableActions();
        cmdxenir.setEnabled(false);
        disablePotions();
        mnudfairy.setEnabled(true);
        mnuuworld.setEnabled(true);
        lbllife.setCaption("Life:0");
        clearEnemyPicture();
        if (isTimeEraseDarkEnemy(G.EnemyName)) {
            mnudfairy.setEnabled(false);
            mnuuworld.setEnabled(false);
            G.EnemyName = "";
            goToUnderworld();
            return;
        }
    }
    appendLog(G.NL);
}

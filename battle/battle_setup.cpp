// The set-up of a fight: the enemy from the catalogue, its music, the thief's mischief,
// the enemy's introduction, the level-ups earned since the last fight, the actions of
// the character's class and level and the player's damage range.
#include "battle_screen.h"
#include "enemy_catalogue.h"

#include "core/arithmetic.h"
#include "core/game_state.h"

#include "platform/dialogs.h"

using namespace platform;

namespace {

// The riddle is shown in a message box when the enemy is the thief, before he robs the player.
const char* kThiefRiddle = "Take the word that sends a man into exile,\r\n"
                           "add a gambler's die, but its last letter leave a while,\r\n"
                           "then the first of the drink that is poured in the afternoon:\r\n"
                           "put them together and you will know me soon.\r\n"
                           "I am a BANDIT!";

// One enemy introduction: its log text and the factors the enemy's values are multiplied by.
struct Introduction {
    const char* text;
    double life;
    // This factor scales the enemy's damage minimum and maximum and its experience reward.
    double others; // damage range and reward
};

// Deadlier 4 or 5, 6 or 7, 8 or 9.
const Introduction kIntroductions[] = {
    {"Your opponent is a veteran of many fights. He slides easily into a defensive stance and waits for you "
     "to "
     "make the first move.",
     1.25, 1.1},
    {"A strange green aura hangs about your opponent, and a Commander's medal glints at his neck. You brace "
     "yourself for a great battle and think hard about how to attack.",
     1.66, 1.3},
    {"Your foe grins at you, a black aura flickering around his weapon. You know the sign: he has joined the "
     "Dark "
     "Side, and with it he has gained incredible power.",
     1.5, 1.5},
};

// Deadlier values 0 to 3, 10 and 11 give no introduction. applyCatalogueRow sets 11 for enemies
// marked noIntro.
const Introduction* introductionFor(int deadlier) {
    if (deadlier == 4 || deadlier == 5) return &kIntroductions[0];
    if (deadlier == 6 || deadlier == 7) return &kIntroductions[1];
    if (deadlier == 8 || deadlier == 9) return &kIntroductions[2];
    return nullptr;
}

} // namespace

// Sets up one fight. It runs once each time the timer is switched on.
void Battle::tmrbattle_Timer() {
    // One set-up per switching-on; its message boxes hold no further tick.
    tmrbattle.setEnabled(false);

    txtmain.setText("");
    cmdgotown.setEnabled(false);

    int m = drawBelow(2);
    const EnemyEntry* enemy = findEnemy(G.EnemyName);
    // An enemy missing from the catalogue gets no music, life, damage or picture here, but the
    // rest of the set-up still runs.
    if (enemy) {
        bmidiplayer.fileName = battleMusicFile(enemy->music, m);
        bmidiplayer.command("Open");
        bmidiplayer.command("Play");
        applyCatalogueRow(*enemy);
    }

    // The introduction must follow the catalogue row, because it scales the values that row set.
    // levelUp runs before enableActions so that a newly reached level unlocks its actions in this
    // fight.
    introduceEnemy();
    levelUp();

    mnulifepotion.setEnabled(true);
    enableActions();

    if ((G.EnemyName == "WPolyform" || G.EnemyName == "KPolyform") && G.XenirSword) cmdxenir.setVisible(true);

    // For example, Strength 20 at Level 10 gives 700 to 1200. With the Golden Gloves this becomes
    // 875 to 1500.
    std::int64_t low = (static_cast<std::int64_t>(G.Strength) + 50) * G.Level;
    std::int64_t high = (static_cast<std::int64_t>(G.Strength) + 100) * G.Level;
    if (G.GoldenGloves) {
        low = productInDouble(low, 1.25, Rounding::Down);
        high = productInDouble(high, 1.25, Rounding::Down);
    }
    store(G.DamageMin, low);
    store(G.DamageMax, high);

    // Bosses cannot be killed instantly. This runs after enableActions so that it overrides the
    // unlock.
    if (enemy && enemy->boss) {
        cmddslash.setEnabled(false);
        cmddshock.setEnabled(false);
    }
    appendLog(G.NL);
}

void Battle::applyCatalogueRow(const EnemyEntry& enemy) {
    // The multiplier is the level for enemies marked timesLevel, and 1 otherwise.
    std::int64_t times = enemy.timesLevel ? std::int64_t{G.Level} : 1;
    // For example, base 30 with spread 10 at level 5 gives (30 plus a draw below 10) x 5, so at
    // least 150.
    std::int64_t life = enemy.lifeBase + (enemy.lifeSpread > 0 ? drawBelow(enemy.lifeSpread) : 0);
    store(G.EnemyLife, life * times);
    showEnemyLife(true);
    switch (enemy.reward) {
    case RewardRule::Drawn: {
        std::int64_t reward = enemy.rewardBase + (enemy.rewardSpread > 0 ? drawBelow(enemy.rewardSpread) : 0);
        store(G.EnemyExpReward, reward * times);
        break;
    }
    case RewardRule::EqualsLife:
        // The reward copies the life before any introduction. The introduction then scales the
        // reward by its second factor, not the life factor.
        G.EnemyExpReward = G.EnemyLife;
        break;
    case RewardRule::None:
        break;
    }
    store(G.EnemyDamageMin, enemy.damageMin * times);
    store(G.EnemyDamageMax, enemy.damageMax * times);
    if (G.EnemyName == "Thief") msgBox(kThiefRiddle);
    imgload.loadPicture(enemy.picture);
    // Setting 11 blocks the roll in introduceEnemy, which rolls only when Deadlier is 0.
    if (enemy.noIntro) Deadlier = 11;
    if (G.EnemyName == "Thief") robPlayer();
}

// The thief takes a share of the money or of the Life potions. From nothing, or from a
// debt, he takes nothing.
void Battle::robPlayer() {
    Takex = static_cast<std::int16_t>(drawBelow(2));
    // For example, a draw of 27 gives a share of 0.37.
    const double share = (10 + drawBelow(50)) / 100.0; // 10 % to 59 %, as a double
    ScaledNumber& purse = Takex == 0 ? G.Money : G.LifePotions;
    // A purse of 200 with share 0.37 loses 74. A purse of zero or below loses nothing.
    Takeamount = purse > 0 ? productInDouble(purse, share, Rounding::Down) : 0;
    addTo(purse, -Takeamount);
    msgBox(Takex == 0 ? "The thief runs off with some of your money!"
                      : "The thief runs off with some of of your Life potions!");
    // The money label is refreshed even when potions were taken.
    showMoney(true);
}

void Battle::introduceEnemy() {
    // The level limits the roll. Below 6 there is none. From 6 to 11 a draw below 6 reaches only
    // the veteran (4 or 5). From 12 to 24 a draw below 8 adds the commander. From 25 on, a draw
    // below 10 allows all three.
    if (!G.EnemyName.empty() && Deadlier == 0) {
        Deadlier = static_cast<std::int16_t>(drawBelow(10));
        if (G.Level < 6)
            Deadlier = 0;
        else if (G.Level <= 11)
            Deadlier = static_cast<std::int16_t>(drawBelow(6));
        else if (G.Level <= 24)
            Deadlier = static_cast<std::int16_t>(drawBelow(8));
    }
    if (const Introduction* intro = introductionFor(Deadlier)) {
        appendLog(intro->text + G.NL);
        // For example, life 1000 under the commander's 1.66 becomes 1660.
        store(G.EnemyLife, productInDouble(G.EnemyLife, intro->life, Rounding::Down));
        store(G.EnemyDamageMin, productInDouble(G.EnemyDamageMin, intro->others, Rounding::Down));
        store(G.EnemyDamageMax, productInDouble(G.EnemyDamageMax, intro->others, Rounding::Down));
        store(G.EnemyExpReward, productInDouble(G.EnemyExpReward, intro->others, Rounding::Down));
        showEnemyLife(false);
    }
    // Deadlier is reset so that the next set-up rolls afresh.
    Deadlier = 0;
}

// Experience becomes levels here, at the start of the next fight. The loop stops when a
// value reaches the end of its range.
void Battle::levelUp() {
    bool knight = G.CharType == "Knight";
    bool wizard = G.CharType == "Wizard";
    // Only Knights and Wizards level up.
    if (!knight && !wizard) return;
    bool gained = false;
    // For example, Level 5, NextLevelExp 500 and Experience 1200 give level 6 with the next
    // threshold at 1100. Then level 7 with 1800, where the loop stops.
    while (G.Experience >= G.NextLevelExp) {
        gained = true;
        bool ok = addTo(G.Level, 1);
        // Life is refilled to the new level's maximum on each level gained.
        G.HP = Max_HP();
        showLife();
        if (wizard) {
            G.MP = Max_MP();
            showMagic();
            mnumagicpotion.setEnabled(true);
            mnurefillingpotion.setEnabled(true);
        }
        ok = addTo(G.NextLevelExp, static_cast<std::int64_t>(100) * G.Level) && ok;
        showLevel();
        // addTo returns false at the end of a range, and stopping there keeps the loop from
        // running forever.
        if (!ok) break;
    }
    if (!gained) return;
    if (knight) {
        msgBox("You have gained enough experience and leveled up!");
        msgBox("You are now Level " + std::to_string(G.Level) + ".");
    } else {
        msgBox("You have gained enough experienced and leveled up! Your new level is " +
               std::to_string(G.Level) + ".");
    }
}

void Battle::enableActions() {
    struct Unlock {
        int above;
        Button* wizard;
        Button* knight;
    };
    // An action unlocks when Level is above its limit. For example, a level 15 Wizard gets
    // Lightning, Fireball, Energy Bolt and Time Erase.
    const Unlock unlocks[] = {
        {0, &cmdlightning, &cmdslash}, {0, &cmdfireball, &cmdarrows}, {4, &cmdebolt, &cmdmswing},
        {14, &cmdterase, &cmdscombo},  {24, &cmdaerir, &cmdspower},   {40, &cmddshock, &cmddslash},
    };
    bool wizard = G.CharType == "Wizard";
    bool knight = G.CharType == "Knight";
    // Wizards regain the Magic and Refilling potion menus at the start of each fight.
    if (wizard) {
        mnumagicpotion.setEnabled(true);
        mnurefillingpotion.setEnabled(true);
    }
    for (const Unlock& u : unlocks) {
        if (G.Level <= u.above) continue;
        if (wizard) u.wizard->setEnabled(true);
        if (knight) u.knight->setEnabled(true);
    }
}

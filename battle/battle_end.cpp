// The end of a fight: the points some enemies leave behind, the rewards of a victory,
// the defeat.
#include "battle_end.h"

#include "battle_screen.h"
#include "enemy_catalogue.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/screen_names.h"
#include "core/shared_procedures.h"

#include "platform/dialogs.h"

using namespace platform;

namespace {

// The flavour texts that victoryText hands out by index. There are eleven entries, so the indices
// run from 0 to 10.
const char* const kVictoryTexts[] = {
    "Your opponent falls to the ground with a thud, raising a cloud of dust. You gather up your belongings "
    "and "
    "go on your way.",
    "You bash in your foe's head to make sure he stays dead. You have heard tales of dark magic raising the "
    "fallen. You no longer believe such stories, but it does not hurt to make sure.",
    "You throttle your foe until he is dead, and wonder why you can never manage that in the middle of a "
    "battle, "
    "while the foes who choke you always let you go. The creator of your world must not have wished it.",
    "A quick flip and a kick to the head, and you toss your foe into a hole so that no other enemy finds him "
    "and "
    "seeks revenge. You wonder why martial arts was never offered to you as an attack.",
    "You stab your foe with a dagger and search him for money. Then you remember that robbery leads, penalty "
    "by "
    "penalty, to death, so you put everything back and hope that money turns up in your pocket after the "
    "battle, "
    "as it always does.",
    "You walk away, unaware that the very same thing once happened in a galaxy far away, where someone used "
    "a "
    "strange power to send his foes spinning into the sky.",
    "You laugh at anyone foolish enough to attack you. Then you are struck by the feeling that someone is "
    "controlling your every step, and you remember leading someone through a grand adventure when you were a "
    "child.",
    "You kick the fallen foe to be sure he is not faking his death. A game's programmer would only add such "
    "a "
    "feature for a boss, you muse. Then you remember that games are for fun, and you have a job to do.",
    "You wonder how many enemies you have killed by now. You remember your training, and the two Dark "
    "Wizards "
    "you defeated for all that is good, and you set off again.",
    "You think of your parents, and of your father drafted into the army. You wish for the glory of killing "
    "40 "
    "enemies before being slain, a goal only for those who work at it every day.",
    "Kicking the dirt, you wonder why you always think about morals after a win, and you get on with your "
    "arduous journey.",
};

} // namespace

// The death message. bookDefeat appends it to the log, followed by G.NL.
const char* const kDefeatText = "Gasping for breath, you fight against death, but in vain. Defeated, you "
                                "feel death pierce your body, and "
                                "blackness comes over your eyes. The enemy laughs and walks away.";

// k indexes the table directly, so it must lie from 0 to 10.
std::string victoryText(int k) {
    return kVictoryTexts[k];
}

// Some enemies leave armor and weapons behind.
void Battle::bookGains() {
    // findGains gives null for an enemy that leaves nothing behind. Such an enemy gives no points
    // and no message.
    const GainEntry* gains = findGains(G.EnemyName);
    if (!gains) return;
    std::string armorText;
    std::string weaponText;
    // A positive spread draws the reward as the base plus a draw below the spread. For example,
    // base 20 with spread 11 adds 20 to 30 points. The amount is kept in Armorreward and shown as
    // a number.
    if (gains->armorSpread > 0) {
        Armorreward = gains->armorBase + drawBelow(gains->armorSpread);
        addTo(G.ArmorStrength, Armorreward);
        armorText = "You gained " + std::to_string(Armorreward) + " Armor Points!";
    } else if (gains->fixedArmorText) {
        addTo(G.ArmorStrength, gains->armorBase);
        armorText = gains->fixedArmorText;
    }
    if (gains->weaponSpread > 0) {
        Weaponreward = gains->weaponBase + drawBelow(gains->weaponSpread);
        addTo(G.WeaponPower, Weaponreward);
        weaponText = "You gained " + std::to_string(Weaponreward) + " Weapon Points!";
    } else if (gains->fixedWeaponText) {
        addTo(G.WeaponPower, gains->weaponBase);
        weaponText = gains->fixedWeaponText;
    }
    // A message appears only when something was won. If one of the two texts is empty, the box
    // starts or ends with the joining space.
    if (!armorText.empty() || !weaponText.empty()) msgBox(armorText + " " + weaponText);
}

// False when After_Battle has opened the ending: nothing of this screen runs any more.
bool Battle::bookVictory() {
    // The music stops first. killFirstSteps books the kill, and killLastSteps may open the ending.
    stopMusic();
    killFirstSteps();
    // When the ending has begun, the enemy name stays as it is and the caller must stop at once.
    if (!killLastSteps()) return false;
    // Clearing the name leaves no current enemy. introduceEnemy rolls an introduction only for a
    // named enemy.
    G.EnemyName = "";
    return true;
}

void Battle::bookDefeat() {
    appendLog(kDefeatText + G.NL);
    // The Death Fairy and the Underworld menus are switched on here as the ways on from a defeat.
    mnudfairy.setEnabled(true);
    mnuuworld.setEnabled(true);
    disableActions();
    cmdxenir.setEnabled(false);
    clearEnemyPicture();
    G.EnemyLife = 1;
    lblehp.setCaption("Enemy Life:0");
    disablePotions();
    lbllife.setCaption("Life:0");
    stopMusic();
}

// The thief's loot comes back when he is beaten.
void Battle::giveBackLoot() {
    // Takex and Takeamount come from robPlayer: 0 means money, 1 means Life potions. Exactly the
    // amount he took is added back.
    if (Takex == 0) {
        addTo(G.Money, Takeamount);
        msgBox("You take back your money.");
    } else if (Takex == 1) {
        addTo(G.LifePotions, Takeamount);
        msgBox("You take back your potions.");
    }
}

// A beaten enemy: the count, the actions off, the thief's loot, experience and money.
void Battle::killFirstSteps() {
    // The kill is counted first, then the experience reward is added, and then money derived from
    // that reward.
    addTo(G.EnemiesKilled, 1);
    disableActions();
    if (G.EnemyName == "Thief") giveBackLoot();
    addTo(G.Experience, G.EnemyExpReward);
    showExperience();
    // Money + EnemyExpReward x 0.5, the sum rounded half to even.
    store(G.Money, roundHalfEven(G.Money + G.EnemyExpReward * 0.5));
    showMoney(false);
    clearEnemyPicture();
}

// The next fight, or what the win means for the town. False when the ending has begun.
bool Battle::killLastSteps() {
    // In a free battle the enemy menu picks the next fight. Otherwise After_Battle decides what
    // the win means for the town.
    if (G.FreeBattle == free_battle::On) {
        mnuenemies.setEnabled(true);
    } else {
        After_Battle();
        // If After_Battle unloaded this screen, nothing more of it may run.
        if (!loaded()) return false;
    }
    // "Go back" is offered in both cases.
    cmdgotown.setEnabled(true);
    return true;
}

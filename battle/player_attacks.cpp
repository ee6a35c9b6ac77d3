// The player's turn: each attack or spell deals its blow and hands over to the enemy.
#include "player_attacks.h"

#include "battle_screen.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/swords.h"

#include "platform/dialogs.h"
#include "platform/random.h"

#include <cctype>

using namespace platform;

namespace {

// With factors 1, 1 and 1 the roll is floor(r x (DamageMax - DamageMin) + DamageMin). For example,
// DamageMin 10, DamageMax 20 and r = 0.5 give floor(5 + 10) = 15.
const PlayerAction kSlash{
    "Drawing your sword, the ring from it being pulled out causes your enemy to halt hesitantly. During this "
    "moment, you take advantage of the enemy's surprise and bring your sword down upon his skull. You deal ",
    1,
    1,
    1,
    Boost::Sheath,
    0,
    0,
    "slash.wav"};
// Arrows widen the spread and lower the base. With 10 and 20, the spread is 1.1 x 20 - 10 = 12 and
// the base is 0.9 x 10 = 9, so r = 0.5 gives 15. Boost::Never keeps either talisman from raising
// it.
const PlayerAction kArrows{
    "Pulling out your bow, you quickly fit three arrows at once and loose them at the enemy. You deal ",
    1.1,
    1,
    0.9,
    Boost::Never,
    0,
    0,
    "arrow.wav"};
const PlayerAction kMagicSwing{"Using your sword, you call upon the magic in the air to power up your sword. "
                               "You unleash the magic in a wave "
                               "of fury at the enemy. You deal ",
                               1.3,
                               0.9,
                               1.2,
                               Boost::Sheath,
                               0,
                               0,
                               "Magic Swing.wav"};
const PlayerAction kSlashCombo{"Putting all the hours of sword practice to use, you use a series of slashes "
                               "and stabs to cut up the enemy into "
                               "little square pieces to be fed to the dogs. You deal ",
                               1.75,
                               1,
                               1.3,
                               Boost::Sheath,
                               0,
                               0,
                               "slash combo-1.wav"};
const PlayerAction kLightning{
    "Lightning blazes from your hands, striking into your opponent and shocking him. You deal ",
    1.1,
    1,
    0.8,
    Boost::Staff,
    0,
    0,
    "lightning.wav"};
// Fireball is the first action here with an MP cost: 90, or 50 with the Pendant of Channeling. The
// Crystal Staff boosts its damage.
const PlayerAction kFireball{"Your fireball slams into the enemy, throwing him back several feet. You deal ",
                             1.25,
                             1,
                             1,
                             Boost::Staff,
                             90,
                             50,
                             "fireball.wav"};
const PlayerAction kEnergyBolt{"Gathering up the energy in the air around, you concentrate it and strike "
                               "your enemy, feeling the shock of the "
                               "impact all the way through your arm. You deal ",
                               1.45,
                               0.9,
                               1.2,
                               Boost::Staff,
                               700,
                               400,
                               "Energy Bolt.wav"};
const PlayerAction kAerir{"Concentrating intently, intense golden light from the sun and the rage of a "
                          "thunderstorm gather in your hands. "
                          "You combine them together, and send a wave of fury at your opponent. You deal ",
                          3,
                          1,
                          2.5,
                          Boost::Staff,
                          6000,
                          3500,
                          "aerir.wav"};

// Sword Power by the sword.
struct SwordPower {
    const char* sword;
    PlayerAction action;
};
// Each sword's power is free and boosted by the Sheath. cmdspower_Click picks the entry by
// comparing the sword's name with `sword`.
const SwordPower kSwordPowers[] = {
    {"Gladonthard",
     {"Gladonthard blazes with blue fire, and you swing it, sending a sphere of fire at the enemy. You deal ",
      3, 1, 2, Boost::Sheath, 0, 0, "sword power.wav"}},
    {"Uthler",
     {"Uthler blazes with yellow fire, and you swing it down on the enemy with all your strength, trying to "
      "split "
      "the enemy in two. You deal ",
      2, 1, 3, Boost::Sheath, 0, 0, "sword power.wav"}},
    {"Valrath",
     {"Valrath blazes with black fire, and you send bolts of fire with the coldness of death at the enemy. "
      "You "
      "deal ",
      4, 1, 1, Boost::Sheath, 0, 0, "sword power.wav"}},
};

const char* kXenirText = "Holding the Xenir Sword high in the air, you swing it rapidly in circles around "
                         "your head. Streaming with "
                         "flames and bolts of power, you thrust it into Polyform's body. You deal ";

} // namespace

std::int64_t rollDamage(const PlayerAction& a) {
    const double spread = a.maxFactor * G.DamageMax - a.minFactor * G.DamageMin;
    // Reads the character's current DamageMin and DamageMax from G at every roll, so a change of
    // weapon shows at the next blow.
    return floorWhole(rnd() * spread + a.baseFactor * G.DamageMin);
}

std::int64_t boosted(std::int64_t damage) {
    return productInDouble(damage, 1.15, Rounding::Down);
}

int spellCost(int cost, int pendantCost) {
    // The pendant's cost replaces the plain cost; it is not taken off it.
    return G.PendantOfChanneling ? pendantCost : cost;
}

// Deals PlayerDamage: the log line, the enemy's life, and the enemy's answer to come.
void Battle::strike(const std::string& text) {
    // The log shows PlayerDamage alone, while the enemy also loses WeaponPower on the next line.
    Attacktext = text + std::to_string(G.PlayerDamage) + " damage.";
    // Widening to 64 bits before negating keeps PlayerDamage + WeaponPower from wrapping in int.
    addTo(G.EnemyLife, -static_cast<std::int64_t>(G.PlayerDamage) - G.WeaponPower);
    showEnemyLife(true);
    // The enemy's answer is left to this timer, so the blow returns before the enemy strikes back.
    tmreattack.setEnabled(true);
}

bool Battle::act(const PlayerAction& action) {
    // Free actions never reach spellCost, so a cost of 0 is neither checked against MP nor changed
    // by the pendant.
    int cost = action.cost > 0 ? spellCost(action.cost, action.pendantCost) : 0;
    if (cost > 0 && G.MP < cost) {
        msgBox("Not enough MP to cast!");
        return false;
    }
    // Damage is rolled only after the MP check has passed; a refused spell draws no random number.
    std::int64_t damage = rollDamage(action);
    // Boost::Never matches neither branch, so it is never boosted.
    bool boost = (action.boost == Boost::Sheath && G.SheathOfKingAster) ||
                 (action.boost == Boost::Staff && G.CrystalStaff);
    if (boost) damage = boosted(damage);
    store(G.PlayerDamage, damage);
    strike(action.text);
    // MP is taken after the blow has landed; on this path G.MP >= cost already holds.
    if (cost > 0) {
        addTo(G.MP, -cost);
        showMagic();
    }
    playSound(action.sound);
    return true;
}

// A blow carried out against the Quorona also teaches the character something.
void Battle::attack(const PlayerAction& action) {
    // When act refuses a spell for lack of MP, the Quorona teaches nothing.
    if (act(action) && G.EnemyName == "Quorona") Qexp();
}

void Battle::cmdslash_Click() {
    attack(kSlash);
}

void Battle::cmdarrows_Click() {
    attack(kArrows);
}

void Battle::cmdmswing_Click() {
    attack(kMagicSwing);
}

void Battle::cmdscombo_Click() {
    attack(kSlashCombo);
    // The combo's second sound plays when this timer ticks; the timer then turns itself off.
    tmrslashcombo.setEnabled(true);
}

// A sword word that names none of the three swords wakes no power: nothing happens.
void Battle::cmdspower_Click() {
    const Sword* sword = swordOf(G.SwordWord);
    // An unknown sword word leaves the turn untouched: no damage, no sound, no enemy answer.
    if (!sword) return;
    for (const SwordPower& p : kSwordPowers) {
        // Names are compared as text, not as pointers. A sword with no entry in kSwordPowers does
        // nothing.
        if (std::string(sword->name) == p.sword) attack(p.action);
    }
}

void Battle::cmdlightning_Click() {
    attack(kLightning);
}

void Battle::cmdfireball_Click() {
    attack(kFireball);
}

void Battle::cmdebolt_Click() {
    attack(kEnergyBolt);
}

void Battle::cmdaerir_Click() {
    attack(kAerir);
}

void Battle::cmdxenir_Click() {
    // Xenir rolls plainly between DamageMin and DamageMax, then multiplies by 20. With 10, 20 and
    // r = 0.5 that gives 15 x 20 = 300. It has no talisman boost, no MP cost and no Quorona
    // experience.
    double roll = rnd() * (static_cast<double>(G.DamageMax) - G.DamageMin) + G.DamageMin;
    store(G.PlayerDamage, floorWhole(roll) * 20);
    strike(kXenirText);
    playSound("seffect.wav");
}

void Battle::tmrslashcombo_Timer() {
    playSound("slash combo-2.wav");
    tmrslashcombo.setEnabled(false);
}

// Every blow against the Quorona teaches the character something.
void Battle::Qexp() {
    // Experience grows by PlayerDamage only; the WeaponPower the enemy also lost is not counted.
    addTo(G.Experience, G.PlayerDamage);
    showExperience();
}

/*
 * Turns an enemy's attack roll into battle text and a damage figure. kAttacks holds, for each
 * enemy, consecutive roll bands, and each band carries a damage rule, its factors, a multiplier, a
 * special effect and its text. findEnemyAttack picks the first row whose name matches exactly and
 * whose band holds the roll. The caller rolls 0–99 for the enemies that rollsOfAHundred names and
 * 0–9 for the rest, so that list must agree with the bands. enemyAttackDamage then reads the
 * current damage range from G, works out the row's rule in doubles and applies the multiplier,
 * drawing one random number only for the three rules that need one.
 */
#include "enemy_attacks.h"

#include "core/arithmetic.h"
#include "core/game_state.h"

#include "platform/random.h"

namespace {

// These aliases keep each table row short. FR, FA and RA draw a random number; MX, HW and NO do
// not.
constexpr DamageRule FR = DamageRule::FloorRandom;
constexpr DamageRule FA = DamageRule::FloorAll;
constexpr DamageRule RA = DamageRule::RoundAll;
constexpr DamageRule MX = DamageRule::Max;
constexpr DamageRule HW = DamageRule::HalfWidth;
constexpr DamageRule NO = DamageRule::Nothing;
// The multiplier acts after the rule's rounding, so X2 doubles a whole number and X25 rounds down
// once more.
constexpr Then T0 = Then::Nothing;
constexpr Then X2 = Then::Double;
constexpr Then X25 = Then::TwoAndAHalf;
// S0 and DR are the specials most rows use. InstantDeath, Escape and DrainNoBlank are written out
// in full in the few rows that have them.
constexpr Special S0 = Special::None;
constexpr Special DR = Special::Drain;

// enemy, rolls, rule, max factor, min factor, plus, scale, base factor, then, special, text, warded text
const EnemyAttack kAttacks[] = {
    {"Wolf", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Wolf lunges at you and rakes you with its claws as it runs past.", nullptr},
    {"Wolf", 3, 5, FA, 1.2, 0.5, 0, 1, 0.7, T0, S0,
     "The Wolf charges and sinks its teeth deep into your leg.", nullptr},
    {"Wolf", 6, 7, FA, 1.1, 1, 0, 1, 1.1, T0, S0,
     "The Wolf lunges and tears at your side with its teeth as it darts past.", nullptr},
    {"Wolf", 8, 9, MX, 0, 0, 0, 1, 0, T0, S0,
     "The Wolf springs at you, and its weight and speed knock you to the ground.", nullptr},

    {"Big Lizard", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Big Lizard rushes you and claws wildly. You back away with only a few scratches.", nullptr},
    {"Big Lizard", 3, 5, FA, 1.25, 1, 0, 1, 0.6, T0, S0,
     "The Big Lizard charges and bites down hard on your shoulder.", nullptr},
    {"Big Lizard", 6, 7, FA, 1.1, 0.9, 0, 1, 1.25, T0, S0,
     "The Big Lizard lunges at you, and its sheer weight forces you back.", nullptr},
    {"Big Lizard", 8, 9, FR, 1, 0.6, 0, 1, 1, T0, S0,
     "The Big Lizard runs at you and tears open your side with its teeth.", nullptr},

    {"Golem", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "The Golem punches you in the head. You get up again, dizzy.",
     nullptr},
    {"Golem", 3, 5, FR, 1.1, 0.9, 1, 1, 1, T0, S0,
     "The Golem seizes you, lifts you high over its head and slams you into the ground.", nullptr},
    {"Golem", 6, 7, HW, 0, 0, 0, 1, 0, T0, S0,
     "The Golem wraps its long arms around your neck and chokes you until you beat it off.", nullptr},
    {"Golem", 8, 9, FR, 1.3, 1, 0, 1, 1, T0, S0,
     "The Golem bashes you into the ground. You climb out of the hole just before it stomps on you.",
     nullptr},

    {"Orc", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "The Orc charges and punches you in the head.", nullptr},
    {"Orc", 3, 5, FR, 1.3, 1, 0, 1, 1, T0, S0,
     "The Orc draws its blade and slashes you before you can dodge.", nullptr},
    {"Orc", 6, 7, FA, 1.2, 0.8, 0, 1, 1.1, T0, S0,
     "The Orc steps back and fires an arrow at you from its bow.", nullptr},
    {"Orc", 8, 9, MX, 0, 0, 0, 1, 0, T0, S0,
     "The Orc grabs your throat and chokes you with great strength until you beat it off.", nullptr},

    {"Skeleton", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "The Skeleton slashes you with its rusty blade.", nullptr},
    {"Skeleton", 3, 5, HW, 0, 0, 0, 1, 0, T0, S0,
     "The Skeleton punches you with its bony fist. You fall, then get back up.", nullptr},
    {"Skeleton", 6, 7, FA, 1.3, 0.75, 0, 1, 0.75, T0, S0,
     "The Skeleton pulls off one of its bones and throws it at your head. The bone crumbles to ash.",
     nullptr},
    {"Skeleton", 8, 9, FA, 1.4, 1, 0, 1, 0.9, T0, S0,
     "The Skeleton grabs you, trips you and slams you into the dirt.", nullptr},

    {"Zombie", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "The Zombie moves surprisingly fast and bites your shoulder.",
     nullptr},
    {"Zombie", 3, 5, MX, 0, 0, 0, 1, 0, T0, S0,
     "The Zombie's fist hits you in the head, and you trip over a rock as you stagger back.", nullptr},
    {"Zombie", 6, 7, RA, 1, 1, 0, 1, 1.5, T0, S0, "The Zombie lifts you over its head and slams you down.",
     nullptr},
    {"Zombie", 8, 9, FR, 1.6, 1, 0, 1, 1, T0, S0,
     "The Zombie chokes you, grinning, until you manage to kick it off.", nullptr},

    {"Sword Wraith", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Sword Wraith casts a spell, and a piercing cold wind cuts through you.", nullptr},
    {"Sword Wraith", 3, 5, RA, 0.8, 0.5, 1, 1, 0.5, T0, DR,
     "A white light from the Sword Wraith freezes you in place while its Life Channel takes some of your "
     "life for itself.",
     nullptr},
    {"Sword Wraith", 6, 7, FA, 1, 0.9, 0, 1, 1.2, T0, S0,
     "The Sword Wraith sends electricity coursing through your body.", nullptr},
    {"Sword Wraith", 8, 9, FR, 1.25, 1, 0, 1, 1, T0, S0,
     "The Sword Wraith slashes down at you from above, and a terrible coldness spreads through you.",
     nullptr},

    {"Nightwalker", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Nightwalker lunges and rips into you with its claws.", nullptr},
    {"Nightwalker", 3, 5, FR, 1, 0.9, 0, 1, 1, T0, S0,
     "The Nightwalker chokes you until you black out for a moment.", nullptr},
    {"Nightwalker", 6, 7, FA, 1.25, 1, 0, 1, 1.3, T0, S0,
     "The Nightwalker raises its arms, the sky turns black, and a bolt of lightning strikes you.", nullptr},
    {"Nightwalker", 8, 9, FR, 1.7, 1, 0, 1, 1, T0, S0,
     "The Nightwalker breathes out a black Death Cloud that engulfs you.", nullptr},

    {"Haft", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "The Haft slashes your torso with its blade.", nullptr},
    {"Haft", 3, 5, FA, 1.2, 1, 0, 1, 0.7, X2, S0,
     "The Haft slashes you, and the other side of its weapon slashes you again on the way back.", nullptr},
    {"Haft", 6, 7, FA, 1.2, 0.95, 1, 1, 0.9, T0, S0,
     "The Haft stabs you in the torso and backs away, expecting you to die.", nullptr},
    {"Haft", 8, 9, FA, 1.5, 1, 0, 1, 1.5, T0, S0,
     "The Haft spins its weapon and slashes you more than fifteen times.", nullptr},

    {"Reaper", 0, 32, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Reaper sends the chill of death into you. Your will is stronger, but you are hurt.", nullptr},
    {"Reaper", 33, 56, FA, 1.3, 0.75, 0, 1, 0.5, T0, S0,
     "The Reaper swings its scythe to behead you. You duck, but it cuts deep into your side.", nullptr},
    {"Reaper", 57, 89, FA, 1.1, 0.75, 0, 1, 0.5, T0, DR,
     "The Reaper touches your shoulder and sucks away some of your life, absorbing it into itself.", nullptr},
    {"Reaper", 90, 99, NO, 0, 0, 0, 1, 0, T0, Special::InstantDeath,
     "A greenish light surrounds the Reaper's scythe. Death has come for you.",
     "A greenish light surrounds the Reaper's scythe as it swings at you, but the fatal blow is stopped by "
     "the power of your talisman."},

    {"Dragon", 0, 2, FR, 1.2, 1, 0, 1, 1, T0, S0,
     "The Dragon breathes fire that engulfs you. By some miracle you survive.", nullptr},
    {"Dragon", 3, 5, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Dragon swipes you with its claw and launches you through the air. You land with only some huge "
     "cuts.",
     nullptr},
    {"Dragon", 6, 7, FA, 1.3, 1, 0, 1, 1.25, T0, S0,
     "The Dragon dives into the ground, and the earthquake throws you thirty feet into the air.", nullptr},
    {"Dragon", 8, 9, FA, 1.5, 0.9, 0, 1, 1.2, T0, S0,
     "The Dragon swallows you whole. You stab its stomach with a sharp piece of wood, and it throws you back "
     "up.",
     nullptr},

    {"Death Knight", 0, 32, FR, 1, 1, 0, 1, 1, T0, S0, "The Death Knight slashes your torso with its axe.",
     nullptr},
    {"Death Knight", 33, 56, FA, 1.2, 0.75, 0, 1, 0.5, T0, Special::DrainNoBlank,
     "The Death Knight grabs your shoulder and sucks out some of your life with a Life Channel.", nullptr},
    {"Death Knight", 57, 89, FA, 1.25, 1, 0, 1, 1.1, T0, S0,
     "The Death Knight fixes you with a piercing Death Stare.", nullptr},
    {"Death Knight", 90, 99, NO, 0, 0, 0, 1, 0, T0, Special::InstantDeath,
     "A greenish light surrounds the Death Knight's axe. Death has come for you.",
     "A greenish light surrounds the Death Knight's axe as it tries to kill you at once, but the attempt is "
     "stopped by the power of your talisman."},

    {"Quorona", 0, 2, FR, 1.5, 1, 0, 1, 1, T0, S0,
     "The Quorona breathes Demon Fire from its mouth. By some miracle you survive.", nullptr},
    {"Quorona", 3, 5, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Quorona swipes you with its claw and launches you through the air. You land with only some huge "
     "cuts.",
     nullptr},
    {"Quorona", 6, 7, RA, 2, 1.2, 1, 1, 1.2, T0, S0,
     "The Quorona pounds the ground, and the earthquake throws you a hundred feet into the air.", nullptr},
    {"Quorona", 8, 9, FR, 4, 1, 0, 1, 1, T0, S0,
     "The Quorona blasts the ground beneath you into the air, then engulfs you in Demon Fire.", nullptr},

    {"Thief", 0, 30, FR, 1, 1, 0, 1, 1, T0, S0, "The Thief shoots you with an arrow.", nullptr},
    {"Thief", 31, 55, RA, 1.25, 0.5, 0, 1, 0.5, X2, S0,
     "The Thief shoots you with a drugged arrow. While you are paralysed, he slashes you twice.", nullptr},
    {"Thief", 56, 89, FR, 1.2, 1, 0, 1, 1, X2, S0,
     "The Thief's drugged arrow puts you to sleep. You wake up with two fresh cuts.", nullptr},
    {"Thief", 90, 99, NO, 0, 0, 0, 1, 0, T0, Special::Escape,
     "The Thief throws down a small explosion of dust. When it clears, he is gone, and so are your "
     "belongings.",
     nullptr},

    {"Elven Blade Warrior", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Elven Blade Warrior dodges your punch, slashes your torso and spins away.", nullptr},
    {"Elven Blade Warrior", 3, 5, FA, 1.2, 1, 0, 1, 0.7, X2, S0,
     "The Elven Blade Warrior whirls in close, and both of his blades cut you.", nullptr},
    {"Elven Blade Warrior", 6, 7, FA, 1.3, 0.9, 0, 1, 1.2, T0, S0,
     "The Elven Blade Warrior parries with one blade and stabs you with the other.", nullptr},
    {"Elven Blade Warrior", 8, 9, FA, 1, 1, 0, 1, 0.8, X25, S0,
     "The Elven Blade Warrior becomes a spinning fury of blades, and slash after slash finds you.", nullptr},

    {"Heq", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Heq throws you down by your hair. You barely roll away before the executioner's blow falls.",
     nullptr},
    {"Heq", 3, 5, FR, 1.2, 1, 0, 1, 1, T0, S0, "The Heq feints with his weapon, then slashes you.", nullptr},
    {"Heq", 6, 7, FA, 1.25, 1, 0, 1, 1.15, T0, S0, "The Heq punches you and sends you flying fifteen feet.",
     nullptr},
    {"Heq", 8, 9, FA, 1.3, 1, 0, 1, 1.2, T0, S0, "The Heq throttles you until you throw dirt in his face.",
     nullptr},

    {"Knight", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Knight slashes at you, and the sword catches you across the back.", nullptr},
    {"Knight", 3, 5, FR, 1.2, 1, 0, 1, 1, T0, S0, "The Knight punches you with his iron-clad hand.", nullptr},
    {"Knight", 6, 7, FA, 1.25, 1, 0, 1, 1.2, T0, S0,
     "The Knight attacks you with a series of skilled slashes and stabs.", nullptr},
    {"Knight", 8, 9, FA, 1.4, 0.8, 0, 1, 1.1, T0, S0,
     "The Knight stabs you through the stomach. Somehow you still get back up.", nullptr},

    {"Wizard", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "The Wizard sends bolts of lightning from his hands.",
     nullptr},
    {"Wizard", 3, 5, FR, 1.2, 1, 0, 1, 1, T0, S0, "The Wizard's fireball throws you back several feet.",
     nullptr},
    {"Wizard", 6, 7, FA, 1.25, 1, 0, 1, 1.3, T0, S0,
     "The Wizard gathers energy from the air into a bolt and strikes you with it.", nullptr},
    {"Wizard", 8, 9, FA, 1.5, 0.9, 0, 1, 1.2, T0, S0,
     "The Wizard draws in the sunlight and the fury of a storm. When it is over, the land around you lies "
     "barren.",
     nullptr},

    {"Chicken", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Chicken squawks and scratches you. You kick it, and it lands on its head.", nullptr},
    {"Chicken", 3, 5, FR, 1, 1, 10, 1, 1, T0, S0,
     "The Chicken flaps up and scratches your face. You hope nobody saw that.", nullptr},
    {"Chicken", 6, 7, RA, 1.1, 1, 0, 1, 1.2, T0, S0, "The Chicken rushes you and pecks you several times.",
     nullptr},
    {"Chicken", 8, 9, FR, 2, 1.1, 0, 1, 2, T0, S0,
     "The Chicken crows, and a whole flock attacks you. You hide behind a fence until they leave.", nullptr},

    {"Peasant", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "The Peasant punches you with all his might.", nullptr},
    {"Peasant", 3, 5, FR, 1.5, 1, 0, 1, 1, T0, S0,
     "The Peasant kicks you in the head with surprising flexibility.", nullptr},
    {"Peasant", 6, 7, RA, 1.3, 1, 0, 1, 1.1, T0, S0,
     "The Peasant beats you with a plow until you snap it in half.", nullptr},
    {"Peasant", 8, 9, RA, 2, 1, 0, 1, 1.2, T0, S0,
     "The Peasant screams for help, and a mob of villagers attacks you.", nullptr},

    {"Priest", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Priest says a prayer, and a magical force slaps you across the head.", nullptr},
    {"Priest", 3, 5, FR, 1.2, 1, 0, 1, 1, T0, S0,
     "The Priest says a prayer, and a bolt of lightning strikes you.", nullptr},
    {"Priest", 6, 7, FA, 1.3, 1, 0, 1, 1.25, T0, S0,
     "The Priest charges at you in anger. A light blinds you, and you are hurled to the ground.", nullptr},
    {"Priest", 8, 9, FA, 1.5, 0.9, 0, 1, 1.3, T0, S0,
     "The Priest calls on the Ten Gods. They appear, and each of them hits you.", nullptr},

    {"Royal Guard", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "The Royal Guard slashes you with his sword.", nullptr},
    {"Royal Guard", 3, 5, FR, 1.2, 1, 0, 1, 1, T0, S0,
     "The Royal Guard tackles you and slashes you several times.", nullptr},
    {"Royal Guard", 6, 7, FA, 1.3, 1, 0, 1, 1.15, T0, S0,
     "The Royal Guard throws an apple to distract you and stabs you.", nullptr},
    {"Royal Guard", 8, 9, FA, 1.2, 0.9, 0, 1, 1.25, T0, S0,
     "The Royal Guard breaks your guard, trips you, stabs you and punches you.", nullptr},

    {"Eretharr", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "Eretharr slashes you with his flaming sword.", nullptr},
    {"Eretharr", 3, 4, FR, 1.25, 1, 0, 1, 1, T0, S0, "Eretharr raises a wall of flame that rolls over you.",
     nullptr},
    {"Eretharr", 5, 6, FA, 1.1, 1, 0, 1, 1.4, T0, S0, "Eretharr sends lightning flame from his hands.",
     nullptr},
    {"Eretharr", 7, 8, FA, 1.5, 1, 0, 1, 1.2, T0, S0,
     "Eretharr draws a circle of flame around you and closes it.", nullptr},
    {"Eretharr", 9, 9, FA, 1, 1, 0, 0.75, 0.5, T0, DR, "Fire leaps up around Eretharr and heals his wounds.",
     nullptr},

    {"Skeleton Commander", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0,
     "The Skeleton Commander stabs you in the stomach.", nullptr},
    {"Skeleton Commander", 3, 4, FR, 1.2, 1, 0, 1, 1, T0, S0,
     "The Skeleton Commander blocks your blow and smacks you in the head with a skull.", nullptr},
    {"Skeleton Commander", 5, 6, FA, 1.1, 1, 0, 1, 1.25, T0, S0,
     "The Skeleton Commander seizes your throat, and you feel the icy chill of death.", nullptr},
    {"Skeleton Commander", 7, 8, FA, 1.3, 1, 0, 1, 1.4, T0, S0,
     "The Skeleton Commander's blade glows with energy, and he strikes you with wave after wave of slashes.",
     nullptr},
    {"Skeleton Commander", 9, 9, FA, 1.5, 0.95, 0, 1, 1.1, T0, S0,
     "The Skeleton Commander raises several skeletons from the ground. You win the skirmish, but not unhurt.",
     nullptr},

    {"KPolyform", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "Polyform rides by and gashes your shoulder.", nullptr},
    {"KPolyform", 3, 4, FR, 1.25, 1, 0, 1, 1, T0, S0, "Polyform tramples you with his horse.", nullptr},
    {"KPolyform", 5, 6, FA, 1.1, 1, 0, 1, 1.4, T0, S0, "Polyform stabs you with his lightning-charged sword.",
     nullptr},
    {"KPolyform", 7, 8, FA, 1.5, 1, 0, 1, 1.5, T0, S0,
     "Polyform calls down his Dark Birds, and they peck through your armor.", nullptr},
    {"KPolyform", 9, 9, FR, 1, 1, 0, 0.75, 1, T0, DR,
     "Polyform raises his fist and sucks in energy from all around him.", nullptr},

    {"WPolyform", 0, 2, FR, 1, 1, 0, 1, 1, T0, S0, "Polyform sends a crackling blast of lightning at you.",
     nullptr},
    {"WPolyform", 3, 4, FR, 1.25, 1, 0, 1, 1, T0, S0, "Polyform hurls a ball of dark energy at you.",
     nullptr},
    {"WPolyform", 5, 6, FA, 1.1, 1, 0, 1, 1.4, T0, S0,
     "Polyform sends swarms of locusts, scarabs and vampire bats at you.", nullptr},
    {"WPolyform", 7, 8, FA, 1.5, 1, 0, 1, 1.5, T0, S0, "Polyform twists your soul with the Dark Arts.",
     nullptr},
    {"WPolyform", 9, 9, FR, 1, 1, 0, 0.75, 1, T0, DR,
     "Polyform raises his fist and sucks in energy from all around him.", nullptr},
};

} // namespace

// Returns the first row in table order whose name equals enemy exactly, with case and spaces
// counting, and whose band from..to holds roll. An unknown name gives nullptr. So does a roll
// outside every band of that enemy, such as 10 for a Wolf or -1 for anyone. A 0–9 roll for the
// Reaper always lands in its 0–32 band.
const EnemyAttack* findEnemyAttack(const std::string& enemy, int roll) {
    // The scan is linear over the whole table on every call. It does not stop at the end of the
    // enemy's group of rows.
    for (const EnemyAttack& a : kAttacks) {
        // Both ends of the band are inclusive, so Eretharr's band 9..9 matches only a roll of 9.
        if (enemy == a.enemy && roll >= a.from && roll <= a.to) return &a;
    }
    // nullptr means no row applies, and enemyAttackDamage needs a row, so it cannot be called in
    // this case.
    return nullptr;
}

// Names the three enemies whose bands run up to 99: Reaper, Death Knight and Thief. Every other
// enemy's bands stop at 9, so this list and the table must name the same enemies.
bool rollsOfAHundred(const std::string& enemy) {
    return enemy == "Death Knight" || enemy == "Reaper" || enemy == "Thief";
}

// The rules are worked in double precision, the factors being the decimals the rows write.
std::int64_t enemyAttackDamage(const EnemyAttack& row) {
    // Min and Max are read from G on every call, so one row gives damage in proportion to whatever
    // range is stored there at the time.
    const double max = G.EnemyDamageMax;
    const double min = G.EnemyDamageMin;
    // Example with Min 10, Max 70 and the Wolf's 3–5 row (1.2, 0.5, plus 0): spread = 84 - 5 + 0 =
    // 79. A nonzero plus widens the spread by a flat amount before the draw scales it; the Golem,
    // Chicken and Sword Wraith rows, among others, use this.
    const double spread = row.maxFactor * max - row.minFactor * min + row.plus;
    // Starts at 0, which is what a rule value outside the switch would leave.
    std::int64_t damage = 0;
    switch (row.rule) {
    case DamageRule::FloorRandom:
        // The draw times spread times scale is floored first, then base x Min is added and the sum
        // is floored again. Example: Min 10, Max 70, the Wolf's 0–2 row with all factors 1, and R
        // = 0.5. The spread is 60, floor(30) = 30, and adding 10 gives 40.
        damage = floorWhole(floorWhole(platform::rnd() * spread * row.scale) + row.baseFactor * min);
        break;
    case DamageRule::FloorAll:
        // A single floor covers the whole sum, so a fractional base x Min can combine with the
        // random part before rounding. Continuing the 3–5 example with R = 0.5: 0.5 x 79 = 39.5,
        // plus 0.7 x 10 = 7, gives floor(46.5) = 46.
        damage = floorWhole(platform::rnd() * spread * row.scale + row.baseFactor * min);
        break;
    // This rule ignores scale. It floors the random part, adds base x Min and rounds the sum with
    // halves going to even. Example: the Thief's 31–55 row with Min 21 and Max 45 gives spread =
    // 56.25 - 10.5 = 45.75. With R = 0.5, floor(22.875) = 22, and adding 10.5 makes 32.5, which
    // rounds to 32. X2 then makes 64.
    case DamageRule::RoundAll:
        damage =
            roundHalfEven(static_cast<double>(floorWhole(platform::rnd() * spread)) + row.baseFactor * min);
        break;
    case DamageRule::Max:
        // No draw is made; the top of the range is used as it is, so the Wolf's 8–9 row with Max
        // 70 deals 70.
        damage = G.EnemyDamageMax;
        break;
    case DamageRule::HalfWidth:
        // Half the width of the range, rounded down, with no draw; the subtraction is done in
        // int64 first. Min 50 and Max 140 give 45, and a width of 91 gives 45.5 and so 45.
        damage = productInDouble(G.EnemyDamageMax - std::int64_t{G.EnemyDamageMin}, 0.5, Rounding::Down);
        break;
    // Used by the instant-death and escape rows, whose effect lies in their Special. rnd is not
    // called for these rows.
    case DamageRule::Nothing:
        damage = 0;
        break;
    }
    switch (row.then) {
    case Then::Nothing:
        break;
    case Then::Double:
        // Exact integer doubling, so 32 becomes 64.
        damage *= 2;
        break;
    case Then::TwoAndAHalf:
        // Multiplies in double and rounds down, so 41 x 2.5 = 102.5 gives 102. Only the Elven
        // Blade Warrior's 8–9 row uses this.
        damage = productInDouble(damage, 2.5, Rounding::Down);
        break;
    }
    // Only the number is returned. The caller handles the row's Special, such as the drain that
    // heals the enemy.
    return damage;
}

// The final room: one object taken from Pelositpr's table, with a random effect on the
// character that stays for good.
#include "underworld_screen.h"

#include "core/arithmetic.h"
#include "core/game_state.h"

#include "platform/dialogs.h"

#include <algorithm>
#include <array>

using platform::msgBox;

namespace {

// What an object says and does.
struct Outcome {
    // The text put on the main label. It is nullptr only in the sword and bow placeholder rows,
    // which lstmain_Click never reads.
    const char* narration;
    // Run right after the narration is set on the label; its change to the game state stays for
    // good.
    void (*effect)();
};

// The effect of the block of ice and the stone, which change nothing.
void nothing() {}
// Takes `amount` away, and holds the field at 0 when it would go below.
void loseDownTo0(std::int32_t& field, std::int64_t amount) {
    // The subtraction is done in 64 bits so it cannot wrap before the clamp. With Strength 1 and
    // an amount of 2, max(-1, 0) stores 0.
    store(field, std::max<std::int64_t>(static_cast<std::int64_t>(field) - amount, 0));
}
void losePotionsAndHalfTheMoney() {
    G.LifePotions = 0;
    G.MagicPotions = 0;
    G.RefillingPotions = 0;
    // Money is halved and rounded down, so 7 gold becomes 3.
    store(G.Money, productInDouble(G.Money, 0.5, Rounding::Down));
}
void multiplyArms(double factor) {
    // Both values are scaled by the same factor and rounded down. With a factor of 1.25, a weapon
    // power of 10 becomes 12.
    store(G.WeaponPower, productInDouble(G.WeaponPower, factor, Rounding::Down));
    store(G.ArmorStrength, productInDouble(G.ArmorStrength, factor, Rounding::Down));
}

// The objects by their place in the list; the draw c chooses the favourable outcome (0) or
// the other (1). The sword and the bow have draws of their own.
struct RoomObject {
    Outcome favourable;
    Outcome unfavourable;
};

// Rows follow the list positions 0 to 7. kSword and kBow must keep pointing at the two placeholder
// rows, because lstmain_Click branches on them before it reads this table. For the ice and the
// stone both outcomes are the same, so the draw makes no difference there.
const std::array<RoomObject, 8> kObjects = {{
    // Apple
    {{"Pelositpr says, 'Strength and wisdom are commonly associated with the apple. You gain 2 Strength!",
      [] { addTo(G.Strength, 2); }},
     {"Pelositpr says, 'Apparently, you have been judged as a weak being. The apple, a symbol of strength, "
      "must lie "
      "out of your grasp. You lose 2 strength!'",
      [] { loseDownTo0(G.Strength, 2); }}},
    // Orange
    {{"Pelositpr says, 'You are good, and have chosen the orange. The orange is rich with juice, the "
      "foundation of "
      "health. You gain a Life Potion!",
      [] { addTo(G.LifePotions, 1); }},
     {"Pelositpr says, 'Your poor health prevents you from enjoying the treasures of the orange. You must "
      "sacrifice "
      "a Life Potion.",
      [] {
          // With no Life Potion left, the unfavourable orange takes nothing and the count stays at
          // 0.
          if (G.LifePotions > 0) addTo(G.LifePotions, -1);
      }}},
    // Sword with Ruby: its own draw
    {{nullptr, nothing}, {nullptr, nothing}},
    // Bottle with Blue Fire
    {{"Pelositpr says, 'This bottle contains the freezing flame! May it increase your weapon power with the "
      "power "
      "of icy fire.",
      [] { multiplyArms(1.25); }},
     {"Pelositpr says, 'This flame enhances your weapons and armor. However, it dislikes you and will harm "
      "them "
      "instead.",
      [] { multiplyArms(0.7); }}},
    // Block of Ice
    {{"Pelositpr says, 'Why, you must be thirsty! Excuse me poor manners as a host. Please take this block "
      "of ice to "
      "quench your thirst.'",
      nothing},
     {"Pelositpr says, 'Why, you must be thirsty! Excuse me poor manners as a host. Please take this block "
      "of ice to "
      "quench your thirst.'",
      nothing}},
    // Pen
    {{"Pelositpr says, 'The pen stands for intelligence. As a result, you gain experience.",
      [] { addTo(G.Experience, 20); }},
     {"Pelositpr says, 'The pen stands for intelligence. However, you are not qualified to use such a tool. "
      "Therefore, you lose experience.",
      [] { addTo(G.Experience, -20); }}},
    // Bow: a hint of its own draw
    {{nullptr, nothing}, {nullptr, nothing}},
    // Stone
    {{"Pelositpr says, 'Why in the name of Polyform did you pick this stone??? Don't you know it means "
      "nothing?!? "
      "Begone with you!",
      nothing},
     {"Pelositpr says, 'Why in the name of Polyform did you pick this stone??? Don't you know it means "
      "nothing?!? "
      "Begone with you!",
      nothing}},
}};

// The positions of the sword and the bow, both in the list box and in kObjects.
constexpr int kSword = 2;
constexpr int kBow = 6;

// The Great Sword Laqver decides for itself.
const std::array<Outcome, 10> kSwordOutcomes = {{
    {"The sword flashes, and you feel electricity surge through you. Your Strength has been decreased by 1!",
     [] {
         // Strength that is already at 0 stays at 0 rather than going negative.
         if (G.Strength > 0) addTo(G.Strength, -1);
     }},
    {"The sword flashes, and you feel nothing! Pelositpr says, 'I am afraid to inform you of this, but it "
     "seems the "
     "sword has just taken away 50000 gold away from you!",
     [] { addTo(G.Money, -50000); }},
    {"The sword flashes, and you feel a shock go through. You have gained 10 Strength!",
     [] { addTo(G.Strength, 10); }},
    {"The sword flashes, and you feel nothing. Pelositpr says, 'The sword has given you 100000 gold!",
     [] { addTo(G.Money, 100000); }},
    {"The sword flashes, and you feel sick. Pelositpr says, 'I'm afraid the sword has taken away a level "
     "from you!",
     [] {
         // A level above 1 drops by one. At 1 or below, a message says nothing happened and the
         // level is set to 1, after the caption has already announced the loss.
         if (G.Level > 1) {
             addTo(G.Level, -1);
         } else {
             msgBox("Ah, I was mistaken! Nothing happened to you");
             G.Level = 1;
         }
     }},
    {"The sword flashes, and you feel more knowledgeable! You have gained 2000 Experience!",
     [] { addTo(G.Experience, 2000); }},
    {"The sword flashes, and you feel nothing! Pelositpr says, 'Aha! It seems the sword called a thief upon "
     "your "
     "body, and you have lost all your potions and half your money!",
     losePotionsAndHalfTheMoney},
    {"The sword flashes, and you feel nothing! Pelositpr says, 'It seems the sword has taken a liking to "
     "you. It has "
     "multiplied the strength of your armor and weapons by 1.5!",
     [] { multiplyArms(1.5); }},
    {"The sword flashes, and you feel a strange feeling, but you don't think it is bad. Pelositpr says, 'Ah, "
     "this is "
     "very rare. The sword has given you strength, money, weapons, armor, and experience!",
     [] {
         // The one all-good outcome: arms are multiplied by 1.1, then fixed amounts of experience,
         // strength and money are added.
         multiplyArms(1.1);
         addTo(G.Experience, 2000);
         addTo(G.Strength, 10);
         addTo(G.Money, 20000);
     }},
    {"The sword flashes, and you stumble from the feeling you get. Pelositpr says, 'Alas! It seems the sword "
     "dislikes "
     "you this time! I'm afraid you lost quite a few things...",
     [] {
         // The all-bad outcome: the thief's loss, then 10 Strength taken with a floor at 0, then
         // 200 experience taken.
         losePotionsAndHalfTheMoney();
         loseDownTo0(G.Strength, 10);
         addTo(G.Experience, -200);
     }},
}};

// Shown in a message box before the sword's outcome is drawn and put on the label.
const char* const kSwordIntroduction =
    "Pelositpr says, 'This is the Great Sword Laqver. Quitalrop, the God of Strength, brought it into the "
    "Underworld. It holds the power of the Three Great Swords, and more. The sword decides what happens to "
    "you, "
    "usually at random.'";

// The bow changes no stat; picking it only shows one of these six hints, chosen by drawBelow(6).
const std::array<const char*, 6> kBowHints = {
    "The bow whispers, 'The higher your strength, the more challenges you can get through, and the more "
    "power your "
    "attacks will have. Train your strength well.'",
    "The bow whispers, 'Cheating is bad, but there is one way. When you save your game, a file is made that "
    "opens "
    "in a plain text editor. It shows a long list of numbers, and changing them changes your Life, Level, "
    "Magic and "
    "other things. Whoever can tell which number is which can become very powerful.'",
    "The bow whispers, 'Each time you return from the Underworld, you start with a fourth of your maximum "
    "life. "
    "Choosing one of these objects before you leave usually brings something good, with some luck.'",
    "The bow whispers, 'Some monsters are found only in the towns. They usually give much more experience "
    "and money "
    "than the usual monsters of their level of difficulty.'",
    "The bow whispers, 'Once your level is high enough, fight the Quorona. Even when the fight ends here in "
    "the "
    "Underworld, the damage you dealt comes back to you as experience: 5000 damage gives 5000 experience.'",
    "The bow whispers, 'Cheating by changing your saved file is not as safe as it sounds. The file holds "
    "checks "
    "that catch changes, and only those who beat them get by.'",
};

} // namespace

void Underworld::lstmain_Click() {
    // A negative index means nothing is selected. An index past the last row of kObjects is also
    // ignored. In both cases the method returns before anything is drawn and the list stays
    // visible.
    const int position = lstmain.listIndex();
    if (position < 0 || position >= static_cast<int>(kObjects.size())) return; // no object picked
    // Drawn on every pick, though only the plain objects use it: 0 chooses the favourable outcome
    // and 1 the other.
    const int c = drawBelow(2);
    if (position == kSword) {
        msgBox(kSwordIntroduction);
        // The sword ignores c and takes one of its ten outcomes by a draw of its own.
        const Outcome& o = kSwordOutcomes[static_cast<std::size_t>(drawBelow(10))];
        lblmain.setCaption(o.narration);
        // The effect runs after the caption is set, so any message box the effect opens appears
        // with the outcome already on the label.
        o.effect();
    } else if (position == kBow) {
        msgBox("The bow stands for strength and intelligence. It will give you advice on your adventure.");
        lblmain.setCaption(kBowHints[static_cast<std::size_t>(drawBelow(6))]);
    } else {
        const RoomObject& object = kObjects[static_cast<std::size_t>(position)];
        const Outcome& o = c == 0 ? object.favourable : object.unfavourable;
        lblmain.setCaption(o.narration);
        o.effect();
    }
    // Hiding the list once an object is taken leaves only the leave button, so one visit gives a
    // single pick.
    lstmain.setVisible(false);
    cmdleave.setVisible(true);
}

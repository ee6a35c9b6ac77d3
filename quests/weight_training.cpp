// The weight man's strength training.
#include "weight_training.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "platform/dialogs.h"
#include "platform/keys.h"

#include <string>

namespace {
// The whole fee in coins. The money check and the deduction both use it, while the offer's text
// spells the amount out separately.
constexpr std::int32_t kPrice = 7500;
} // namespace

// Each exit before the deduction leaves money and training state untouched. Declining and being
// short of money each end with one line from the weight man.
void offerWeightTraining(TownScreen& town) {
    // A second offer would charge again and throw the running count away.
    if (town.ATraining) return;
    if (!platform::askYesNo(
            "Hey there! Looks like you could use some strength training. Want to train? It costs "
            "7500 coins.",
            "Weight Man")) {
        town.say("The weight man says, 'Ehehe... You think you are strong, huh?'");
        return;
    }
    // Only a strict shortfall is refused, so a player holding exactly 7500 coins pays and is left
    // with 0.
    if (G.Money < kPrice) {
        town.say("The weight man says, 'What are you trying to pull?? I sure ain't no dumbbell!'");
        return;
    }
    addTo(G.Money, -kPrice);
    // Set before the timer starts, so countPush counts keys from the moment the instruction box
    // appears.
    town.ATraining = true;
    // Cleared so a new training never adds to the previous one's pushes.
    town.Pushes = 0;
    platform::msgBox(
        "Okay, push against me as many times as you can in 5 seconds using the '8' key. Get ready... go!");
    // The five seconds start once the box is closed.
    if (town.tmrweight) town.tmrweight->setEnabled(true);
}

// Keys released outside a training do nothing here. During one, keypad 8 adds a push, Return and
// Separator pass silently, and any other key brings the scolding box without costing a push.
void countPush(TownScreen& town, int keyCode, int /*shift*/) {
    if (!town.ATraining) return;
    if (keyCode == platform::keys::Numpad8)
        addTo(town.Pushes, 1);
    else if (keyCode != platform::keys::Return && keyCode != platform::keys::Separator)
        platform::msgBox("Hey! You've gotta push if you want to develop your muscles! Strain = gain!");
}

void endWeightTraining(TownScreen& town) {
    // Cleared before the messages, so countPush ignores any key released from here on.
    town.ATraining = false;
    // Dividing by 10.0 keeps the fraction for rounding. For example, 25 pushes give 2.5 before
    // roundHalfEven, and 4 pushes give 0.4, which leads to the gain-of-0 message.
    const std::int64_t gain = roundHalfEven(town.Pushes / 10.0);
    addTo(G.Strength, gain);
    if (gain == 0) {
        town.say(
            "The weight man says, 'What were you doing?? Sleeping? You have to put in some effort to get "
            "something!'");
    } else {
        town.say("The weight man says, 'Not bad... you pushed " + std::to_string(town.Pushes) +
                 " times. Try again sometime!' You gained " + std::to_string(gain) + " Strength!");
    }
    // Counted, but never cleared here: only a talk clears the log.
    town.TxtText.caretToEnd();
    addTo(town.Mtextclear, 1);
    // Stops tmrweight so its tick does not end the same training a second time. A town without the
    // timer skips this step.
    if (town.tmrweight) town.tmrweight->setEnabled(false);
}

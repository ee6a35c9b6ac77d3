// The Death Fairy shop: a riddle for each click, and a Death Fairy for every fifth right
// answer of a visit.
#include "riddles.h"
#include "underworld_screen.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/text.h"

#include "platform/dialogs.h"

#include <algorithm>

using platform::msgBox;

namespace {
constexpr std::int16_t kFree = 101; // the slot the next riddle fills
} // namespace

void Underworld::cmdriddle_Click() {
    // None of the last nineteen riddles comes again; a slot never written excludes riddle 0.
    int r = 0;
    do {
        r = drawBelow(100);
    } while (std::find(Riddler.begin(), Riddler.end(), r) != Riddler.end());

    const Riddle& riddle = Riddles()[static_cast<std::size_t>(r)];
    if (lowerCase(platform::inputBox(riddle.text)) == riddle.answer) {
        msgBox("The spirit smiles! 'You've gotten this riddle correct! Congratulations.");
        ++Rriddle;
    } else {
        msgBox("You are incorrect. Crestfallen, you wonder if you should try again or just walk out.");
    }

    // Remember the riddle in the ring, right or wrong: slot k is filled at Time 2k - 1.
    ++Time;
    if (Time % 2 == 1 && Time <= 39) {
        const int k = (Time + 1) / 2;
        std::int16_t& slot = Riddler[static_cast<std::size_t>(k - 1)];
        if (slot == kFree) {
            slot = static_cast<std::int16_t>(r);
            if (k < 20) {
                ++Time;
                Riddler[static_cast<std::size_t>(k)] = kFree;
            } else {
                Time = 0;
                Riddler[0] = kFree;
            }
        }
    }

    if (Rriddle == 5) {
        msgBox("The spirit hands you a jar! The jar disappears, and the spirit says, 'The jar now rests in "
               "your body, "
               "providing the birds haven't eaten you yet...");
        addTo(G.DeathFairies, 1);
        Rriddle = 0;
    }
}

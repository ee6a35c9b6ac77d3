// The test of the gods in the Hall of the Gods: name the god of each symbol shown. Three
// right answers pass; three wrong cost levels; six wrong doom the character.
#include "gods.h"
#include "underworld_screen.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/text.h"

#include "platform/dialogs.h"

#include <algorithm>

using platform::msgBox;

void Underworld::cmdtest_Click() {
    int right = 0;
    int wrong = 0;
    for (;;) {
        if (right >= 3) {
            clearSymbol();
            cmdtest.setVisible(false);
            cmdgo3.setVisible(true);
            lblmain.setCaption("");
            return;
        }
        if (wrong == 3) {
            store(G.Level, std::max<std::int64_t>(productInDouble(G.Level, 0.8, Rounding::Down), 1));
            msgBox("Pelositpr says, 'What is wrong? Haven't you paid respect to the Gods?? They take anger "
                   "at your "
                   "purported knowledge. Try again!' You've lost a few levels!");
            wrong = 4;
        } else if (wrong == 7) {
            lblmain.setCaption(
                "Pelositpr says, 'The Gods take offense to your apparent lack of faith. You are doomed "
                "to stay in the Underworld for eternity...'");
            cmdtest.setVisible(false);
            clearSymbol();
            return;
        }

        const int g = drawBelow(10);
        Gods = static_cast<std::int16_t>(g);
        showSymbol(g);
        // The box stands beside the symbol it asks about.
        const std::string answer = platform::inputBoxClearOf(
            imgload, "Type in the name of the God/Goddess this symbol represents", "Test of the Gods");
        if (upperCase(answer) == GodSymbols()[static_cast<std::size_t>(g)].name) {
            ++right;
            msgBox("You are correct! Congrats! You need to get " + std::to_string(3 - right) +
                   " more to pass the test!");
        } else {
            ++wrong;
            msgBox("Sorry, you are wrong! Here comes the next one!");
        }
    }
}

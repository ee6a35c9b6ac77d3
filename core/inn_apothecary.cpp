// Odelian's Inn and the apothecary, reached by talking to the innkeeper and the apothecary.
#include "amount.h"
#include "arithmetic.h"
#include "character_class.h"
#include "game_state.h"
#include "shared_procedures.h"

#include "platform/dialogs.h"

using namespace platform;

namespace {

constexpr std::int64_t kNightPrice = 500;
constexpr std::int64_t kPotionPrice = 500;

// One purchase at the apothecary: asks how many, and adds them to `potions`.
void Buy_Potions(const std::string& prompt, ScaledNumber& potions) {
    std::string entry = inputBox(prompt, "Apothecary");
    std::optional<std::int64_t> v = parseWholeAmount(entry);
    // Spending exactly all the coins is refused; so are more potions than can be carried.
    bool valid =
        v && *v > 0 && *v <= kInt32Max && *v * kPotionPrice < G.Money && ScaledNumber::fits(potions + *v);
    if (!valid) {
        msgBox("Hey! What are you trying to do?!?");
        return;
    }
    addTo(potions, *v);
    addTo(G.Money, -*v * kPotionPrice);
}

} // namespace

void Visit_Inn() {
    if (askYesNo("Hi! Welcome to Odelian's Inn. You can spend a night here to recover your health, or you "
                 "can save "
                 "your game. Would you like to spend a night? It costs 500 coins.")) {
        if (G.Money >= kNightPrice) {
            msgBox("Good Night!");
            msgBox(
                "Good Morning! Ok, maybe it's kinda hard to show night here, but you had a good sleep, no?");
            addTo(G.Money, -kNightPrice);
            // The inn's own refill: a Wizard gets 600 magic points a level, more than the
            // class maximum.
            if (G.CharType == kWizard.type) {
                store(G.MP, 600LL * G.Level);
                G.HP = maxHP(kWizard);
            } else {
                G.HP = maxHP(kKnight);
            }
        } else {
            msgBox("Sorry, it looks like you're a few coins short.");
        }
    }
    if (askYesNo("Would you like to save your game?")) Open_Save_Menu();
}

void Visit_Apothecary() {
    Buy_Potions("Enter in how many Life potions you wish to purchase. Each one is 500 coins.", G.LifePotions);
    if (G.CharType == "Wizard") {
        Buy_Potions("Enter in how many Magic potions you wish to purchase. Each one is 500 coins.",
                    G.MagicPotions);
    }
}

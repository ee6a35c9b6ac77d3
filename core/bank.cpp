#include "bank.h"

#include "amount.h"
#include "arithmetic.h"
#include "game_state.h"
#include "screen_names.h"

#include "platform/dialogs.h"

#include <array>

using namespace platform;

namespace {

// An amount goes from the source field to the destination field; the move then shows the
// new amounts in its two labels, the carried one and the account's.
struct Move {
    const char* title;
    const char* prompt;
    ScaledNumber GameState::*source;
    ScaledNumber GameState::*destination;
    const char* thanks;
    bool deposit; // the destination is the account
    bool money;   // coins, else Life potions
};

const std::array<Move, 4> kMoves = {{
    {"Deposit Money", "How much money do you wish to deposit?", &GameState::Money, &GameState::BankMoney,
     "Thank you for the deposit!", true, true},
    {"Deposit Potions", "How many potions do you wish to deposit?", &GameState::LifePotions,
     &GameState::BankPotions, "Thank you for the deposit!", true, false},
    {"Withdraw Money", "How much money do you wish to withdraw?", &GameState::BankMoney, &GameState::Money,
     "Use the money wisely.", false, true},
    {"Withdraw Potions", "How many potions do you wish to withdraw?", &GameState::BankPotions,
     &GameState::LifePotions, "Use the potions wisely.", false, false},
}};

const char* kScolding = "Hey! What are you trying to do here? Use the bank properly!";

} // namespace

Bank::Bank() : Form(screens::Bank) {
    cmddmoney.onClick = [this] { cmddmoney_Click(); };
    cmddpotions.onClick = [this] { cmddpotions_Click(); };
    cmdwmoney.onClick = [this] { cmdwmoney_Click(); };
    cmdwpotions.onClick = [this] { cmdwpotions_Click(); };
    cmdreturn.onClick = [this] { cmdreturn_Click(); };
}

void Bank::design() {
    setCaption("Cyter's Bank");
    setClientSize(312, 206);
    setPosition(473, 255);
    Label2.setGeometry(0, 0, 89, 17);
    Label2.setCaption("Current holdings:");
    lblmoney.setGeometry(0, 24, 145, 17);
    lblpotions.setGeometry(0, 48, 145, 17);
    Label1.setGeometry(0, 120, 73, 17);
    Label1.setCaption("Your account:");
    lbldmoney.setGeometry(0, 144, 145, 17);
    lbldpotions.setGeometry(0, 168, 145, 17);
    cmddmoney.setGeometry(160, 16, 97, 25);
    cmddmoney.setCaption("Deposit Money");
    cmddpotions.setGeometry(160, 48, 97, 25);
    cmddpotions.setCaption("Deposit Potions");
    cmdreturn.setGeometry(160, 88, 97, 33);
    cmdreturn.setCaption("Return");
    cmdwmoney.setGeometry(160, 136, 97, 25);
    cmdwmoney.setCaption("Withdraw Money");
    cmdwpotions.setGeometry(160, 168, 97, 25);
    cmdwpotions.setCaption("Withdraw Potions");
}

void Bank::Form_Load() {
    Caption_Money();
    Caption_Potions();
}

void Bank::Caption_Money() {
    lblmoney.setCaption("Money: " + std::to_string(G.Money));
    lbldmoney.setCaption("Money: " + std::to_string(G.BankMoney));
}

void Bank::Caption_Potions() {
    lblpotions.setCaption("Potions: " + std::to_string(G.LifePotions));
    lbldpotions.setCaption("Potions: " + std::to_string(G.BankPotions));
}

void Bank::cmddmoney_Click() {
    Bank_Move(0);
}
void Bank::cmddpotions_Click() {
    Bank_Move(1);
}
void Bank::cmdwmoney_Click() {
    Bank_Move(2);
}
void Bank::cmdwpotions_Click() {
    Bank_Move(3);
}

void Bank::Bank_Move(int row) {
    const Move& move = kMoves.at(row);
    std::optional<std::string> entry = inputBoxRaw(move.prompt, move.title);
    if (!entry) return; // Cancel: nothing at all
    ScaledNumber& source = G.*move.source;
    ScaledNumber& destination = G.*move.destination;
    // Whole amounts only, above 0, no more than the source holds, and never more than the
    // destination can hold: a move that would lose coins or potions is refused.
    std::optional<std::int64_t> v = parseWholeAmount(*entry);
    if (!v || *v <= 0 || *v > source || !ScaledNumber::fits(destination + *v)) {
        msgBox(kScolding);
        return;
    }
    // The account side first, then what the character carries.
    if (move.deposit) {
        addTo(destination, *v);
        addTo(source, -*v);
    } else {
        addTo(source, -*v);
        addTo(destination, *v);
    }
    msgBox(move.thanks);
    if (move.money)
        Caption_Money();
    else
        Caption_Potions();
}

void Bank::cmdreturn_Click() {
    Show_Location();
    unload();
}

// The bank, the inn and the apothecary: what each typed amount does.
#include "stand_ins.h"

#include "core/amount.h"
#include "core/bank.h"
#include "core/save_file.h"
#include "core/shared_procedures.h"

#include <map>
#include <optional>

using platform::screen;

namespace {

// The bank shows this text in an OK box whenever it refuses an amount. The cases below queue it as
// the expected box text, so any change in wording must be made here too.
const char* kBankScolding = "Hey! What are you trying to do here? Use the bank properly!";
const char* kApothecaryScolding = "Hey! What are you trying to do?!?";
// These two prompts are what the queued input boxes must show, one for the Life question and one
// for the Magic question. Each potion costs 500 coins.
const char* kLifePrompt = "Enter in how many Life potions you wish to purchase. Each one is 500 coins.";
const char* kMagicPrompt = "Enter in how many Magic potions you wish to purchase. Each one is 500 coins.";

class BankTest : public CoreScreensTest {
  protected:
    // Starts a game, enters Dalmuth and calls Go_To_Bank, so the bank loads from whatever G holds
    // at that moment. The game begun here carries 10000 coins, as the load test's captions show,
    // so the cases below set G.Money only after this call.
    Bank& openBank() {
        beginGame();
        enterTown("Dalmuth");
        Go_To_Bank();
        return platform::screenAs<Bank>("Bank");
    }
};

// Holdings compares the four amounts the bank moves as one value, so a failing case prints all
// four through the operator below.
struct Holdings {
    int money, potions, bankMoney, bankPotions;
    bool operator==(const Holdings&) const = default;
};
// The fields are read from G in the same order as the struct declares them.
Holdings holdings() {
    return {G.Money, G.LifePotions, G.BankMoney, G.BankPotions};
}
// gtest uses this to print both sides of a failed Holdings comparison.
std::ostream& operator<<(std::ostream& o, const Holdings& h) {
    return o << "{" << h.money << ", " << h.potions << ", " << h.bankMoney << ", " << h.bankPotions << "}";
}

} // namespace

// Only an optional sign followed by decimal digits counts as an amount, and leading zeros are
// allowed: "007" gives 7. Blanks, separators, a decimal point, an exponent, hex and "&H" prefixes,
// and a bare sign all give nullopt.
TEST(AmountTest, OnlyPlainWholeNumbersAreAmounts) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"0", 0},   {"17", 17},  {"007", 7},    {"+5", 5},     {"-3", -3},    {"", {}},    {" ", {}},
        {" 5", {}}, {"5 ", {}},  {"1 000", {}}, {"1,000", {}}, {"1.000", {}}, {"1.5", {}}, {"2.0", {}},
        {".5", {}}, {"1e3", {}}, {"0x10", {}},  {"inf", {}},   {"nan", {}},   {"-", {}},   {"+", {}},
        {"5a", {}}, {"\t5", {}}, {"--5", {}},   {"&H10", {}},
    };
    // The text is quoted in the failure message so that empty and blank inputs can still be told
    // apart.
    for (const Case& c : cases) {
        EXPECT_EQ(parseWholeAmount(c.text), c.value) << '"' << c.text << '"';
    }
    // Far too many digits still reads as more than any field holds.
    EXPECT_GT(*parseWholeAmount("99999999999999999999999999999"), INT32_MAX);
}

// The load copies G into the captions without any check, so an account balance of -5 shows as
// "Money: -5". Return brings Dalmuth back into view and leaves the bank unloaded.
TEST_F(BankTest, LoadCaptionsTheAmountsAndReturnShowsTheTownAgain) {
    G.BankMoney = -5;
    G.BankPotions = 2;
    Bank& bank = openBank();
    EXPECT_EQ(bank.caption(), "Cyter's Bank");
    EXPECT_EQ(bank.lblmoney.caption(), "Money: 10000");
    EXPECT_EQ(bank.lblpotions.caption(), "Potions: 0");
    EXPECT_EQ(bank.lbldmoney.caption(), "Money: -5");
    EXPECT_EQ(bank.lbldpotions.caption(), "Potions: 2");
    EXPECT_EQ(onView(), "Bank");
    bank.cmdreturn.click();
    EXPECT_EQ(onView(), "Dalmuth");
    EXPECT_FALSE(bank.loaded());
}

// Each row types one answer into the box behind one button. Deposit "30" moves 30 of the 100 coins
// carried into the 40 held, giving {70, 5, 70, 3}. "101", "6", "41" and "4" each ask for more than
// the giving side holds, so they are scolded. "+3" is accepted because a sign is allowed. Cancel
// shows no message and changes nothing.
TEST_F(BankTest, EachAmountTypedAtTheBank) {
    struct Case {
        const char* button;
        std::optional<std::string> typed; // nullopt: Cancel
        Holdings after;
        const char* message; // nullptr: no message at all
    };
    // Before each case: 100 coins and 5 potions carried, 40 coins and 3 potions in the account.
    const Case cases[] = {
        {"cmddmoney", std::nullopt, {100, 5, 40, 3}, nullptr},
        {"cmddmoney", "", {100, 5, 40, 3}, kBankScolding},
        {"cmddmoney", "0", {100, 5, 40, 3}, kBankScolding},
        {"cmddmoney", "-10", {100, 5, 40, 3}, kBankScolding},
        {"cmddmoney", "2.5", {100, 5, 40, 3}, kBankScolding},
        {"cmddmoney", "1,000", {100, 5, 40, 3}, kBankScolding},
        {"cmddmoney", "1.5", {100, 5, 40, 3}, kBankScolding},
        {"cmddmoney", "1e1", {100, 5, 40, 3}, kBankScolding},
        {"cmddmoney", "101", {100, 5, 40, 3}, kBankScolding},
        {"cmddmoney", "100", {0, 5, 140, 3}, "Thank you for the deposit!"},
        {"cmddmoney", "30", {70, 5, 70, 3}, "Thank you for the deposit!"},
        {"cmddpotions", "0.4", {100, 5, 40, 3}, kBankScolding},
        {"cmddpotions", "6", {100, 5, 40, 3}, kBankScolding},
        {"cmddpotions", "5", {100, 0, 40, 8}, "Thank you for the deposit!"},
        {"cmdwmoney", std::nullopt, {100, 5, 40, 3}, nullptr},
        {"cmdwmoney", "41", {100, 5, 40, 3}, kBankScolding},
        {"cmdwmoney", "40", {140, 5, 0, 3}, "Use the money wisely."},
        {"cmdwpotions", "", {100, 5, 40, 3}, kBankScolding},
        {"cmdwpotions", "4", {100, 5, 40, 3}, kBankScolding},
        {"cmdwpotions", "+3", {100, 8, 40, 0}, "Use the potions wisely."},
    };
    // Each button maps to its input box's prompt, which is checked when the answer is queued, and
    // to its title, which is checked against the first box shown.
    const std::map<std::string, std::pair<const char*, const char*>> boxFor = {
        {"cmddmoney", {"How much money do you wish to deposit?", "Deposit Money"}},
        {"cmddpotions", {"How many potions do you wish to deposit?", "Deposit Potions"}},
        {"cmdwmoney", {"How much money do you wish to withdraw?", "Withdraw Money"}},
        {"cmdwpotions", {"How many potions do you wish to withdraw?", "Withdraw Potions"}},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE attaches the button and the typed text to every failure in this iteration.
        SCOPED_TRACE(startCase(std::string(c.button) + " " + c.typed.value_or("(Cancel)")));
        // These fields are set before openBank so that the bank's load reads them.
        G.LifePotions = 5;
        G.BankMoney = 40;
        G.BankPotions = 3;
        Bank& bank = openBank();
        // Set after the load so that it replaces the fresh game's 10000 coins.
        G.Money = 100;
        // Every label is marked "stale" after the load, so afterwards only the captions the click
        // rewrote read differently.
        for (platform::Label* l : {&bank.lblmoney, &bank.lblpotions, &bank.lbldmoney, &bank.lbldpotions})
            l->setCaption("stale");
        // Boxes are queued in the order the game must show them: the input first, then the message
        // if the case has one.
        boxes().input(c.typed, boxFor.at(c.button).first);
        if (c.message) boxes().ok(c.message);
        bank.button(c.button).click();
        EXPECT_EQ(holdings(), c.after);
        // The first box shown is always the input; when the case has a message, the last one is
        // titled "Varnholm".
        ASSERT_FALSE(boxes().shown.empty());
        EXPECT_EQ(boxes().shown.front().title, boxFor.at(c.button).second);
        if (c.message) {
            EXPECT_EQ(boxes().shown.back().title, "Varnholm");
        }
        // A move shows the new amounts in its own two labels only; a refused one changes none.
        const bool moved = c.message && c.after != Holdings{100, 5, 40, 3};
        // Buttons whose names contain "money" update the money labels, and the others update the
        // potion labels.
        const bool money = std::string(c.button).find("money") != std::string::npos;
        auto shows = [](bool updated, const std::string& text) {
            return updated ? text : std::string("stale");
        };
        EXPECT_EQ(bank.lblmoney.caption(), shows(moved && money, "Money: " + std::to_string(c.after.money)));
        EXPECT_EQ(bank.lbldmoney.caption(),
                  shows(moved && money, "Money: " + std::to_string(c.after.bankMoney)));
        EXPECT_EQ(bank.lblpotions.caption(),
                  shows(moved && !money, "Potions: " + std::to_string(c.after.potions)));
        EXPECT_EQ(bank.lbldpotions.caption(),
                  shows(moved && !money, "Potions: " + std::to_string(c.after.bankPotions)));
    }
}

// The account holds no more than a saved game can carry.
TEST_F(BankTest, AMoveThatTheOtherSideCannotHoldIsRefused) {
    // Depositing 11 onto most - 10 would go one past the most a saved game carries, so it is
    // refused. 10 reaches exactly the most and is accepted, taking the fresh game's 10000 coins
    // down to 9990.
    const auto most = static_cast<std::int32_t>(kScaledMost);
    G.BankMoney = most - 10;
    Bank& bank = openBank();
    boxes().input("11").ok(kBankScolding);
    bank.cmddmoney.click();
    EXPECT_EQ(G.Money, 10000);
    EXPECT_EQ(G.BankMoney, most - 10);
    boxes().input("10").ok("Thank you for the deposit!");
    bank.cmddmoney.click();
    EXPECT_EQ(G.Money, 9990);
    EXPECT_EQ(G.BankMoney, most);
}

// A Knight is asked only about Life potions, and a Wizard about Life and then Magic. A purchase
// must cost strictly less than the coins carried: 20 × 500 = 10000 of 10000 is refused, and 19
// leaves 500. With 500 coins even one is refused, and 501 buys one and leaves 1. In the Wizard
// "19", "1" case, the 500 coins left equal the price of one Magic potion, so that answer is
// refused.
TEST_F(BankTest, Apothecary) {
    struct Case {
        const char* charType;
        int money;
        std::vector<std::optional<std::string>> typed; // one answer per question asked
        int life, magic, moneyAfter;
        int scoldings;
    };
    // Before each case: 2 Life and 1 Magic potion.
    const Case cases[] = {
        {"Knight", 10000, {"3"}, 5, 1, 8500, 0},
        {"Knight", 10000, {std::nullopt}, 2, 1, 10000, 1},
        {"Knight", 10000, {""}, 2, 1, 10000, 1},
        {"Knight", 10000, {"0"}, 2, 1, 10000, 1},
        {"Knight", 10000, {"-2"}, 2, 1, 10000, 1},
        {"Knight", 10000, {"1.5"}, 2, 1, 10000, 1},
        {"Knight", 10000, {"1,000"}, 2, 1, 10000, 1},
        {"Knight", 10000, {"20"}, 2, 1, 10000, 1}, // exactly all the coins: refused
        {"Knight", 10000, {"19"}, 21, 1, 500, 0},  // one coin's worth short of all of them
        {"Knight", 500, {"1"}, 2, 1, 500, 1},
        {"Knight", 501, {"1"}, 3, 1, 1, 0},
        {"Knight", 10000, {"99999999999999999999"}, 2, 1, 10000, 1},
        {"Wizard", 10000, {"2", "3"}, 4, 4, 7500, 0},
        {"Wizard", 10000, {"x", "3"}, 2, 4, 8500, 1},  // asked twice, even after a rejected answer
        {"Wizard", 10000, {"19", "1"}, 21, 1, 500, 1}, // the second question sees the coins left
        {"Wizard", 10000, {std::nullopt, std::nullopt}, 2, 1, 10000, 2},
    };
    for (const Case& c : cases) {
        // The trace names only the first answer given.
        SCOPED_TRACE(startCase(std::string(c.charType) + " " + c.typed.front().value_or("(Cancel)")));
        G.CharType = c.charType;
        G.Money = c.money;
        G.LifePotions = 2;
        G.MagicPotions = 1;
        int scoldings = 0;
        // One input box is queued per answer, each followed by a scolding box when that answer
        // must be rejected.
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            boxes().input(c.typed[i], i == 0 ? kLifePrompt : kMagicPrompt);
            // A rejected answer is scolded before the next question.
            bool accepted = (i == 0) ? (c.life != 2) : (c.magic != 1);
            if (!accepted) {
                boxes().ok(kApothecaryScolding);
                ++scoldings;
            }
        }
        Visit_Apothecary();
        EXPECT_EQ(G.LifePotions, c.life);
        EXPECT_EQ(G.MagicPotions, c.magic);
        EXPECT_EQ(G.Money, c.moneyAfter);
        EXPECT_EQ(scoldings, c.scoldings);
        // Every input box shown, including the second question, must be titled "Apothecary".
        for (const auto& box : boxes().shown) {
            if (box.kind == platform::ShownBox::Input) {
                EXPECT_EQ(box.title, "Apothecary");
            }
        }
    }
}

// A night costs 500 coins: with exactly 500 the player ends with 0, and with 499 the night is
// refused and nothing changes. At level 3 a Knight wakes with 1800 hit points and keeps 7 magic
// points, while a Wizard gets 900 hit points and 1800 magic points.
TEST_F(BankTest, Inn) {
    const char* welcome =
        "Hi! Welcome to Odelian's Inn. You can spend a night here to recover your health, or you can "
        "save your game. Would you like to spend a night? It costs 500 coins.";
    const char* morning =
        "Good Morning! Ok, maybe it's kinda hard to show night here, but you had a good sleep, no?";
    const char* short_ = "Sorry, it looks like you're a few coins short.";
    const char* save = "Would you like to save your game?";
    struct Case {
        const char* charType;
        int money;
        bool night;
        int moneyAfter, hp, mp;
    } cases[] = {
        {"Wizard", 10000, true, 9500, 900, 1800}, // 600 magic points a level, beyond the class maximum
        {"Knight", 500, true, 0, 1800, 7},
        {"Knight", 499, true, 499, 1, 7},
        {"Wizard", 10000, false, 10000, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.charType) + " " + std::to_string(c.money)));
        beginGame(c.charType);
        enterTown("Ogrin");
        G.Level = 3;
        G.Money = c.money;
        G.HP = 1;
        G.MP = 7;
        // The queued boxes follow the path each case takes: declining the welcome, sleeping with a
        // good night and a morning message, or being turned away as short of coins.
        if (!c.night)
            boxes().no(welcome);
        else if (c.money >= 500)
            boxes().yes(welcome).ok("Good Night!").ok(morning);
        else
            boxes().yes(welcome).ok(short_);
        // Every path ends with the save question; declining it leaves Ogrin on view.
        boxes().no(save);
        Visit_Inn();
        EXPECT_EQ(G.Money, c.moneyAfter);
        EXPECT_EQ(G.HP, c.hp);
        EXPECT_EQ(G.MP, c.mp);
        EXPECT_EQ(onView(), "Ogrin");
    }
}

// With no coins the night is refused, but the save question still follows, and answering yes
// brings the Quit screen to the front. The first yes() names no text.
TEST_F(BankTest, InnOffersTheSaveScreenEvenWithoutANight) {
    beginGame();
    enterTown("Ogrin");
    G.Money = 0;
    boxes()
        .yes()
        .ok("Sorry, it looks like you're a few coins short.")
        .yes("Would you like to save your game?");
    Visit_Inn();
    EXPECT_EQ(onView(), "Quit");
}

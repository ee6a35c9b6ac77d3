// What the talks of all seven towns share: the services of the banker, the innkeeper and the
// apothecary, the doors, the exit vortex, and the town log with its count of entries.
#include "quest_fixture.h"

#include "core/quest_stages.h"

#include "platform/files.h"
#include "platform/random.h"

#include <vector>

namespace {

const char* const kBankOffer = "Welcome to Cyter's Bank! Would you like to manage your account?";
const char* const kInnOffer =
    "Hi! Welcome to Odelian's Inn. You can spend a night here to recover your health, or "
    "you can save your game. Would you like to spend a night? It costs 500 coins.";
const char* const kBusiness = "The banker says, 'Thank you for doing business with Cyter's Bank.'";
const char* const kComeAgain = "The banker says, 'Thank you! Please visit us again! Have a good day, sir'";

struct TownFolk {
    const char* town;
    char banker, innkeeper, apothecary; // '\0': none
    const char* bankThanks;
    const char* doorLine;  // nullptr: "G" is no ordinary door
    const char* noteTells; // what the banker's note on the town's name speaks of
};

const TownFolk kTowns[] = {
    {"Dalmuth", '7', '8', '9', kBusiness,
     "The door opens easily. It must be well oiled, since it makes no noise. You see the mayor standing "
     "inside.",
     "fantasy towns end in 'th'"},
    {"Osgaloth", '6', '3', '8', kComeAgain, "The door opens. It was really heavy, must be solid wood.",
     "province"},
    {"Peromatica", '8', '9', '\0', kComeAgain,
     "You use your incredible strength to open the door. You wonder why there isn't a doorman.", "Spanish"},
    {"Palleth", '8', '9', '\0', kComeAgain,
     "You kick the door open with your foot. What else would you use, your ear??", "'appalled'"},
    {"Tyrolia", '8', '9', '7', kBusiness, "You open the door. Just like a normal person.",
     "'tyrant' inspired the name, and its ending"},
    {"SCircle", '8', '9', '\0', kComeAgain, nullptr, nullptr}, // its banker's own farewell
    {"Ogrin", '8', '9', '7', kBusiness, "The doors opens silently. Strange.", "dragon"},
};

class TalkTest : public QuestTest {
  protected:
    // Puts the letter north of the character and talks to it.
    static void talkToLetter(TownScreen& town, char letter) {
        setCell(G.Char_Y, G.Char_X + 1, letter);
        talk(town);
    }
};

} // namespace

TEST_F(TalkTest, EveryTownsBankerInnkeeperApothecaryAndDoorsServeByTalk) {
    beginKnightGame();
    for (const TownFolk& f : kTowns) {
        SCOPED_TRACE(f.town);
        TownScreen& town = travelTo(f.town);
        ASSERT_TRUE(town.visible());

        // The bank: the town is hidden at once, and thanks the player in its log meanwhile.
        boxes().yes(kBankOffer);
        talkToLetter(town, f.banker);
        EXPECT_EQ(boxes().shown.back().title, "Cyter's Bank");
        EXPECT_TRUE(onView("Bank"));
        EXPECT_FALSE(town.visible());
        EXPECT_EQ(lastLine(town), f.bankThanks);
        ASSERT_TRUE(platform::screen("Bank").button("cmdreturn").click());
        EXPECT_TRUE(town.visible());
        boxes().no(kBankOffer);
        talk(town);
        if (f.town == std::string("SCircle")) {
            EXPECT_EQ(lastLine(town),
                      "The banker says, 'Come again! Have a good day, sir.' Naming of Town Info: "
                      "Stonehenge sound familiar?");
        } else {
            EXPECT_EQ(lastLine(town).rfind("The banker says, '", 0), 0u);
            EXPECT_NE(lastLine(town).find(G.NL + "Naming of Town Info: "), std::string::npos);
            EXPECT_NE(lastLine(town).find(f.noteTells), std::string::npos) << lastLine(town);
        }

        // The inn, and the game saved from it.
        const std::string file = tempDir() + "/" + f.town + ".vrh";
        boxes().yes(kInnOffer).ok("Good Night!").ok().yes("Would you like to save your game?");
        G.HP = 1;
        talkToLetter(town, f.innkeeper);
        EXPECT_EQ(G.HP, 600);
        EXPECT_TRUE(onView("Quit"));
        boxes().saveFile(file).ok("Status saved");
        ASSERT_TRUE(platform::screen("Quit").button("cmdsave").click());
        EXPECT_TRUE(platform::fileExists(file));
        ASSERT_TRUE(platform::screen("Quit").button("cmdgoback").click());
        EXPECT_TRUE(town.visible());
        EXPECT_EQ(lastLine(town), "The innkeeper says, 'Thank you for visiting Odelian's Inn.'");

        // The apothecary, in the four towns that have one.
        if (f.apothecary) {
            const std::int32_t potions = G.LifePotions, money = G.Money;
            boxes()
                .yes("Would you like to purchase some potions?")
                .input("2", "Enter in how many Life potions you wish to purchase. Each one is 500 coins.");
            talkToLetter(town, f.apothecary);
            EXPECT_EQ(G.LifePotions, potions + 2);
            EXPECT_EQ(G.Money, money - 1000);
            EXPECT_EQ(lastLine(town), "The apothecary says, 'Nice doing business with you.'");
            boxes().no("Would you like to purchase some potions?");
            talk(town);
            EXPECT_EQ(
                lastLine(town),
                "The apothecary says, 'Perhaps another time. Good luck on your journey, Supreme Knight.'");
            EXPECT_EQ(G.LifePotions, potions + 2);
        }

        // An ordinary door opens for good.
        if (f.doorLine) {
            talkToLetter(town, 'G');
            EXPECT_EQ(cellAt(G.Char_Y, G.Char_X + 1), 'R');
            EXPECT_EQ(lastLine(town), f.doorLine);
        }
        EXPECT_EQ(boxes().pending(), 0u);

        // Home through a vortex written here, as the award writes it.
        talkToLetter(town, 'V');
        EXPECT_FALSE(town.loaded());
        EXPECT_TRUE(onView("Townselection"));
    }
}

TEST_F(TalkTest, TheLogEmptiesWhenATalkBeginsWithSevenEntriesOrMore) {
    TownScreen& town = arriveIn("Palleth");
    town.say("The festival is near.");
    for (int i = 1; i <= 7; ++i)
        talkToLetter(town, 'W'); // a wall: no answer, still an entry
    EXPECT_EQ(town.Mtextclear, 7);
    EXPECT_EQ(lastLine(town), "The festival is near.");
    talk(town);
    EXPECT_EQ(town.TxtText.text(), "");
    EXPECT_EQ(town.Mtextclear, 1);

    // Entries that are no talk count past seven; the next talk still empties the log.
    town.say("You feel stronger.");
    town.Mtextclear = 9;
    talk(town);
    EXPECT_EQ(town.TxtText.text(), "");
    EXPECT_EQ(town.Mtextclear, 1);
    town.Mtextclear = INT16_MAX;
    talk(town);
    EXPECT_EQ(town.Mtextclear, 1);
}

TEST_F(TalkTest, TheTalkCellIsNorthWhicheverWayTheCharacterFacesAndOffTheMapIsNoAnswer) {
    TownScreen& town = arriveIn("Ogrin");
    for (int facing : {1, 3, 4}) {
        G.Facing = facing;
        boxes().no(kBankOffer);
        talkToLetter(town, '8');
        EXPECT_EQ(lastLine(town).rfind("The banker says, '", 0), 0u);
    }

    // Rows and columns no map has: nothing answers, and the talk is counted all the same.
    const std::string log = town.TxtText.text();
    town.Mtextclear = 0;
    for (auto [x, y] : {std::pair{3, -1},
                        {3, 51},
                        {3, 70},
                        {-5, 4},
                        {90, 4},
                        {INT32_MAX, INT32_MAX},
                        {INT32_MIN, INT32_MIN}}) {
        G.Char_X = x;
        G.Char_Y = y;
        talk(town);
    }
    EXPECT_EQ(town.TxtText.text(), log);
    EXPECT_EQ(town.Mtextclear, 7);
}

TEST_F(TalkTest, TheExitVortexLeavesWithoutATail) {
    beginKnightGame();
    G.PendantOfChanneling = true;
    TownScreen& town = travelTo("Dalmuth");
    clearMonsters(0, 50, 1, 60);
    EXPECT_EQ(cellAt(3, 4), 'V') << "a finished town starts on its vortex";
    walk(town, "2");
    town.say("Farewell, Dalmuth.");
    G.QuestItem = stages::dalmuth::Done;
    const std::int16_t count = town.Mtextclear;
    talk(town);
    EXPECT_EQ(townMusicCommands().back(), "Close");
    EXPECT_TRUE(onView("Townselection"));
    EXPECT_FALSE(town.loaded());
    EXPECT_EQ(G.Location, "Townselection");
    EXPECT_EQ(G.QuestItem, stages::NotBegun);
    EXPECT_EQ(town.Mtextclear, count);
    EXPECT_EQ(lastLine(town), "Farewell, Dalmuth.");
}

TEST_F(TalkTest, OnlyDalmuthAndOsgalothTakeANewRandomSeedAfterATalk) {
    beginKnightGame();
    for (const TownFolk& f : kTowns) {
        SCOPED_TRACE(f.town);
        TownScreen& town = travelTo(f.town);
        setCell(G.Char_Y, G.Char_X + 1, 'W');
        platform::seedRandom(99);
        talk(town);
        const double afterTalk = platform::rnd();
        platform::seedRandom(99);
        if (std::string(f.town) == "Peromatica") platform::rnd(); // its talks draw the dowsing roll
        const bool reseeded = afterTalk != platform::rnd();
        EXPECT_EQ(reseeded, std::string(f.town) == "Dalmuth" || std::string(f.town) == "Osgaloth");
        setCell(G.Char_Y, G.Char_X + 1, 'V');
        talk(town);
    }
}

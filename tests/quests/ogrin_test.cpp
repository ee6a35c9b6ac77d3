// Ogrin from arrival to the Dragon Stone, played with the number pad and the talk key: the
// scythe and the shrubs, three villagers led home on foot, the fighter's door that wants the
// weight man's training, the goddess and the dragon. The same journey saved at the inn and
// continued at every stage on the way, escorts included.
#include "quest_fixture.h"

#include "core/quest_stages.h"
#include "platform/keys.h"

#include <string>
#include <vector>

namespace {

namespace st = stages::ogrin;

struct Cell {
    int row, column;
    char letter;
};

enum class Act {
    Talk,       // walk below the cell and talk to it
    Train,      // talk to the weight man below the cell, pay, and push sixty times
    FightBeside // walk onto the cell, where a monster beside starts a fight, and win it
};

struct Step {
    Act act;
    int row, column;
    const char* answer; // how the log's last line begins; nullptr: not looked at
    const char* stage;
    std::vector<std::string> items;
    std::vector<Cell> cells;
    const char* once; // letters that stand exactly once on the map afterwards
};

const char* const kOffer =
    "Hey there! Looks like you could use some strength training. Want to train? It costs 7500 coins.";
const char* const kGo =
    "Okay, push against me as many times as you can in 5 seconds using the '8' key. Get ready... go!";

// The follower's cells beside the man, given back their ground when he sends a villager home.
const std::vector<Cell> kGroundBesideTheMan = {{9, 10, 'A'}, {9, 11, 'B'}, {9, 12, 'C'}, {10, 11, 'C'}};

std::vector<Cell> plus(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Step> kJourney = {
    {Act::Talk, 8, 15, "The doors opens silently. Strange.", stages::NotBegun, {}, {{8, 15, 'R'}}, "46"},
    {Act::Talk,
     8,
     18,
     "The writing reads, 'Only the one with true fire inside",
     st::MeetMysteryMan,
     {},
     {{8, 11, '1'}},
     "1"},
    {Act::Talk, 8, 18, "The writing reads,", st::MeetMysteryMan, {}, {{8, 11, '1'}}, "1"},
    {Act::Talk, 8, 11, "The man says, 'Show your goodwill", st::ClearShrubs, {"imgscythe"}, {}, ""},
    {Act::Talk,
     8,
     11,
     "The man says, 'A beautiful day clouded over by evil.'",
     st::ClearShrubs,
     {"imgscythe"},
     {{3, 43, 'E'}},
     ""},
    // The column of shrubs, each cut from below.
    {Act::Talk, 8, 43, nullptr, st::ClearShrubs, {"imgscythe"}, {{8, 43, 'A'}, {7, 43, 'E'}}, ""},
    {Act::Talk, 7, 43, nullptr, st::ClearShrubs, {"imgscythe"}, {{7, 43, 'A'}}, ""},
    {Act::Talk, 6, 43, nullptr, st::ClearShrubs, {"imgscythe"}, {{6, 43, 'A'}}, ""},
    {Act::Talk, 5, 43, nullptr, st::ClearShrubs, {"imgscythe"}, {{5, 43, 'A'}}, ""},
    {Act::Talk, 4, 43, nullptr, st::ClearShrubs, {"imgscythe"}, {{4, 43, 'A'}}, ""},
    {Act::Talk, 3, 43, nullptr, st::ClearShrubs, {"imgscythe"}, {{3, 43, 'A'}}, ""},
    {Act::Talk, 8, 11, "The man says, 'Well done", st::RescueWeightlifter, {"imgscythe"}, {}, ""},
    {Act::Talk, 27, 7, nullptr, st::RescueWeightlifter, {"imgscythe"}, {{27, 7, 'A'}}, "6"},
    {Act::Talk,
     26,
     7,
     "The weight man says, 'Let's go back to the house! Thanks for the rescue.'",
     st::GotWeightlifter,
     {"imgscythe"},
     {{26, 7, 'C'}},
     ""},
    {Act::Talk,
     8,
     11,
     "The man says, 'Thank you for bringing him home.",
     st::HelpVillager2,
     {},
     plus({{4, 15, '6'}}, kGroundBesideTheMan),
     "6"},
    {Act::Talk,
     31,
     42,
     "The villager says, 'Ummm... yeah. I could have handled it, but I was surprised.'",
     st::GotVillager2,
     {},
     {{31, 42, '2'}},
     "2"},
    {Act::Talk,
     8,
     11,
     "The man says, 'The goddess of fire has taken an interest in you.",
     st::HelpVillager3,
     {},
     plus({{4, 17, '2'}}, kGroundBesideTheMan),
     "2"},
    // The fighter's door does not give to a Strength of 0; the weight man gives 6.
    {Act::Talk, 20, 41, "The door is locked.", st::HelpVillager3, {}, {{20, 41, 'H'}}, ""},
    {Act::Train,
     4,
     15,
     "The weight man says, 'Not bad... you pushed 60 times. Try again sometime!' You gained 6 Strength!",
     st::HelpVillager3,
     {},
     {},
     ""},
    {Act::Talk, 20, 41, "You kick down the door.", st::HelpVillager3, {}, {{20, 41, 'R'}}, ""},
    {Act::Talk, 18, 41, "The fighter says, 'You could have knocked", st::NotifiedVillager3, {}, {}, ""},
    {Act::Talk, 8, 11, "The man says, 'The land stirs", st::HelpVillager4, {}, {}, ""},
    {Act::Talk, 5, 21, "The old villager says, 'In my old age", st::SeeApothecary, {}, {{5, 21, '4'}}, "4"},
    {Act::Talk, 28, 37, "The old villager says, 'I have my prescription now.", st::Flowers, {}, {}, "4"},
    {Act::Talk, 20, 15, "The old villager says, 'What beautiful flowers!", st::SeeMysteryMan, {}, {}, "4"},
    {Act::Talk,
     8,
     11,
     "The man says, 'It is time to see the goddess",
     st::SeeGoddess,
     {},
     plus({{5, 21, '4'}, {19, 15, '5'}, {20, 15, 'A'}}, kGroundBesideTheMan),
     "45"},
    {Act::Talk,
     19,
     15,
     "The goddess says, 'You are pure of heart",
     st::DefeatOgrin,
     {},
     {{23, 15, 'k'}},
     "5"},
    {Act::Talk,
     19,
     15,
     "The goddess says, 'Let purity spread throughout the land.'",
     st::DefeatOgrin,
     {},
     {},
     ""},
    {Act::FightBeside, 22, 15, nullptr, st::DefeatOgrin, {}, {{23, 15, 'A'}}, ""},
    {Act::Talk,
     19,
     15,
     "The goddess says, 'On behalf of the Town of Ogrin",
     st::Done,
     {},
     {{8, 11, 'A'}, {3, 4, 'V'}, {19, 15, 'I'}},
     "246"},
};

int standing(char letter) {
    int n = 0;
    for (int row = 0; row <= 35; ++row) {
        for (char c : mapRow(row))
            n += c == letter;
    }
    return n;
}

class OgrinTest : public QuestTest {
  protected:
    void play(TownScreen& town, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const Step& s = kJourney[i];
            SCOPED_TRACE("step " + std::to_string(i) + ": " + (s.answer ? s.answer : "(silent)"));
            switch (s.act) {
            case Act::Talk:
                talkTo(town, s.row, s.column);
                break;
            case Act::Train:
                train(town, s.row, s.column);
                break;
            case Act::FightBeside:
                fightBeside(town, s.row, s.column);
                break;
            }
            expectQuestAfter(town, i);
        }
    }

    void train(TownScreen& town, int row, int column) {
        walkTo(town, row + 1, column);
        boxes().yes(kOffer).ok(kGo);
        town.keyDown('T'); // its release goes to the box
        town.keyPress('t');
        ASSERT_TRUE(town.ATraining);
        for (int push = 0; push < 59; ++push)
            town.keyUp(platform::keys::Numpad8);
        // While he trains the keys do nothing on the map: the keypad 8 is one more push and no
        // step, and the talk key's release only earns a warning.
        const std::string log = town.TxtText.text();
        walk(town, "8");
        boxes().ok("Hey! You've gotta push if you want to develop your muscles! Strain = gain!");
        town.typeKey('t');
        EXPECT_EQ(G.Char_Y + 1, row + 1);
        EXPECT_EQ(town.TxtText.text(), log);
        platform::advance(5000);
        EXPECT_EQ(G.Strength, 6);
    }

    // The dragon against a Knight made strong for it, who cannot die.
    void fightBeside(TownScreen& town, int row, int column) {
        G.Strength = 2000;
        G.GodMode = true;
        boxes().ok("Enemy encountered!");
        walkTo(town, row, column);
        ASSERT_TRUE(onView("Battle"));
        EXPECT_EQ(G.EnemyName, "Dragon");
        settle();
        boxes().acceptUnscriptedMessages = true;
        slashUntilTheFightEnds();
        boxes().acceptUnscriptedMessages = false;
        ASSERT_TRUE(battle().cmdgotown.click());
        ASSERT_TRUE(town.visible());
    }

    void expectQuestAfter(const TownScreen& town, std::size_t i) {
        const Step& s = kJourney[i];
        EXPECT_EQ(G.QuestItem, s.stage);
        EXPECT_EQ(itemsShown(town), s.items);
        if (s.answer) {
            EXPECT_EQ(lastLine(town).rfind(s.answer, 0), 0u) << lastLine(town);
        }
        for (const Cell& c : s.cells)
            EXPECT_EQ(cellAt(c.row, c.column), c.letter) << c.row << ", " << c.column;
        for (const char* c = s.once; *c; ++c)
            EXPECT_EQ(standing(*c), 1) << "letter " << *c;
        EXPECT_EQ(G.DragonStone, G.QuestItem == std::string(st::Done));
    }

    TownScreen& arrive() {
        TownScreen& ogrin = arriveIn("Ogrin");
        EXPECT_EQ(G.Strength, 0);
        return ogrin;
    }
};

} // namespace

TEST_F(OgrinTest, FromArrivalToTheDragonStone) {
    TownScreen& ogrin = arrive();
    EXPECT_EQ(cellAt(3, 4), 'A') << "no way out before the award";
    play(ogrin, 0, kJourney.size());
    EXPECT_TRUE(platform::screen("Status").picture("imgstone").visible());
    EXPECT_EQ(boxes().pending(), 0u);
    // The way out is on the start cell.
    boxes().acceptUnscriptedMessages = true;
    talkTo(ogrin, 3, 4);
    EXPECT_TRUE(onView("Townselection"));
}

// The game saved at the inn after each step that moved the quest on, continued in a new run
// of the program and played on to the Dragon Stone. The inn is talked to from (5, 22), which
// a follower shuts once he has come in behind the character: the way out swaps the two.
class OgrinSavedTest : public OgrinTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(OgrinSavedTest, ContinuedAtEveryStageTheQuestStillEnds) {
    const std::size_t savedAfter = GetParam();
    TownScreen& ogrin = arrive();
    play(ogrin, 0, savedAfter + 1);
    walkTo(ogrin, 5, 22);
    TownScreen& again = saveAtInnAndContinue(ogrin);
    play(again, savedAfter + 1, kJourney.size());
    EXPECT_TRUE(G.DragonStone);
}

std::vector<std::size_t> stagesMovedOn() {
    std::vector<std::size_t> out;
    std::string before = stages::NotBegun;
    for (std::size_t i = 0; i < kJourney.size(); ++i) {
        if (kJourney[i].stage != before && kJourney[i].stage != std::string(st::Done)) out.push_back(i);
        before = kJourney[i].stage;
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, OgrinSavedTest, ::testing::ValuesIn(stagesMovedOn()));

// What the townsfolk say away from their step of the chain: the stage stays, and only the
// shrub, the door and the old villager's apothecary act on what the character holds.
TEST_F(OgrinTest, TheTownsfolkOutsideTheirStep) {
    struct Case {
        const char* stage;
        char letter;
        std::int32_t strength;
        bool dragonStone;
        const char* box;  // answered No
        const char* line; // the whole answer; "" for none
        char cellAfter;
    };
    const char* const elderly =
        "The old villager says, 'The elderly always need the young to lend a helping hand. Respect your "
        "parents!'";
    const char* const training = "The weight man says, 'Ehehe... You think you are strong, huh?'";
    const Case cases[] = {
        {stages::NotBegun, 'E', 0, false, nullptr, "", 'E'},  // no scythe: no cut, no word
        {st::HelpVillager2, 'E', 0, false, nullptr, "", 'E'}, // the scythe went back with the weightlifter
        {st::HelpVillager3, 'H', 5, false, nullptr,
         "The door is locked. You kick it with all your might, but it does not give an inch. You are too "
         "weak.",
         'H'},
        {st::HelpVillager3, 'H', 6, false, nullptr, "You kick down the door.", 'R'},
        {st::GotWeightlifter, '6', 0, false, nullptr,
         "The weight man says, 'What are you waiting for? Let's go!'", '6'},
        {st::GotVillager2, '2', 0, false, nullptr, "The villager says, 'Get on with it!'", '2'},
        {st::HelpVillager3, '2', 0, false, nullptr,
         "The villager says, 'Once Ogrin is gone... I can adventure all day without worry.'", '2'},
        {stages::NotBegun, '2', 0, true, nullptr,
         "The villager says, 'Thank you for ridding us of Ogrin! I can adventure without worry now!'", '2'},
        {st::SeeApothecary, '4', 0, false, nullptr, elderly, '4'},
        {st::SeeMysteryMan, '4', 0, false, nullptr, elderly, '4'},
        {st::HelpVillager3, '4', 0, false, nullptr, elderly, '4'},
        {st::NotifiedVillager3, '3', 0, false, nullptr,
         "The fighter says, 'It is important to respect the gods, for they are omnipotent.'", '3'},
        {st::SeeGoddess, 'I', 0, false, nullptr,
         "You smell the flowers and are refreshed by the pleasant scent. Spring is the best season!", 'I'},
        {st::Done, '5', 0, false, nullptr, "The goddess says, 'Let purity spread throughout the land.'", '5'},
        {stages::NotBegun, '1', 0, false, nullptr, "The man says, 'A beautiful day clouded over by evil.'",
         '1'},
        {st::SeeGoddess, '1', 0, false, nullptr, "The man says, 'A beautiful day clouded over by evil.'",
         '1'},
        {st::Flowers, '7', 0, false, "Would you like to purchase some potions?",
         "The apothecary says, 'Perhaps another time. Good luck on your journey, Supreme Knight.'", '7'},
    };
    TownScreen& ogrin = arrive();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + c.letter);
        G.QuestItem = c.stage;
        ogrin.showItemsOfStage();
        G.Strength = c.strength;
        G.DragonStone = c.dragonStone;
        ogrin.TxtText.setText("");
        setCell(G.Char_Y, G.Char_X + 1, c.letter);
        if (c.box) boxes().no(c.box);
        talk(ogrin);
        EXPECT_EQ(lastLine(ogrin), c.line);
        EXPECT_EQ(G.QuestItem, c.stage);
        EXPECT_EQ(cellAt(G.Char_Y, G.Char_X + 1), c.cellAfter);
        EXPECT_EQ(boxes().pending(), 0u);
    }

    // The weight man trains at every stage but the two of his own rescue.
    G.Money = 0;
    for (const char* stage :
         {stages::NotBegun, st::MeetMysteryMan, st::ClearShrubs, st::RescueWeightlifter, st::GotWeightlifter,
          st::HelpVillager2, st::GotVillager2, st::HelpVillager3, st::NotifiedVillager3, st::HelpVillager4,
          st::SeeApothecary, st::Flowers, st::SeeMysteryMan, st::SeeGoddess, st::DefeatOgrin, st::Done}) {
        SCOPED_TRACE(stage);
        G.QuestItem = stage;
        const bool rescue = G.QuestItem == st::RescueWeightlifter || G.QuestItem == st::GotWeightlifter;
        setCell(G.Char_Y, G.Char_X + 1, '6');
        if (!rescue) boxes().no(kOffer);
        talk(ogrin);
        EXPECT_EQ(lastLine(ogrin) == training, !rescue) << lastLine(ogrin);
        EXPECT_EQ(boxes().pending(), 0u);
        G.QuestItem = stage;
    }
}

// The weightlifter walks into the hall behind the character, into the inn's corner at
// (5, 22), whose other ways are the innkeeper, a wall and the old villager at home: he takes
// the one way out, and the step back onto him swaps the two.
TEST_F(OgrinTest, TheFollowerInTheHallsDeadEndSwapsPlaces) {
    TownScreen& ogrin = arrive();
    play(ogrin, 0, 14); // the weightlifter follows
    ASSERT_EQ(G.QuestItem, st::GotWeightlifter);
    walkTo(ogrin, 5, 22);
    EXPECT_EQ(cellAt(6, 22), '6');
    EXPECT_EQ(cellAt(5, 21), '4');
    EXPECT_EQ(cellAt(4, 22), '9');
    walk(ogrin, "2");
    EXPECT_EQ(G.Char_Y + 1, 6);
    EXPECT_EQ(G.Char_X + 1, 22);
    EXPECT_EQ(cellAt(5, 22), '6');
    EXPECT_EQ(cellAt(6, 22), 'R');
    EXPECT_EQ(standing('6'), 1);
    play(ogrin, 14, 15); // and home with the man
    EXPECT_EQ(cellAt(4, 15), '6');
    EXPECT_EQ(standing('6'), 1);
}

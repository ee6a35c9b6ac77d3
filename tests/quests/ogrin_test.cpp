// Ogrin's townsfolk outside the road to the Dragon Stone (which roads_test.cpp plays), and
// the weight man, who holds the map keys while he trains.
#include "quest_fixture.h"

#include "core/quest_stages.h"
#include "platform/keys.h"

#include <string>

namespace {

namespace st = stages::ogrin;

const char* const kOffer =
    "Hey there! Looks like you could use some strength training. Want to train? It costs 7500 coins.";
const char* const kGo =
    "Okay, push against me as many times as you can in 5 seconds using the '8' key. Get ready... go!";

class OgrinTest : public QuestTest {
  protected:
    TownScreen& arrive() {
        TownScreen& ogrin = arriveIn("Ogrin");
        EXPECT_EQ(G.Strength, 0);
        return ogrin;
    }
};

} // namespace

// The weight man home again below the old villager's house: while he trains the keys do
// nothing on the map: the keypad 8 is one more push and no step, and the talk key's release
// only earns a warning.
TEST_F(OgrinTest, TheWeightManHoldsTheMapKeysWhileHeTrains) {
    TownScreen& town = arrive();
    G.QuestItem = st::HelpVillager3;
    G.Money = 7500;
    setCell(4, 15, '6');
    G.Char_Y = 4;
    G.Char_X = 14; // below him
    boxes().yes(kOffer).ok(kGo);
    town.keyDown('T'); // its release goes to the box
    town.keyPress('t');
    ASSERT_TRUE(town.ATraining);
    for (int push = 0; push < 59; ++push)
        town.keyUp(platform::keys::Numpad8);
    const std::string log = town.TxtText.text();
    walk(town, "8");
    boxes().ok("Hey! You've gotta push if you want to develop your muscles! Strain = gain!");
    town.typeKey('t');
    EXPECT_EQ(G.Char_Y + 1, 5);
    EXPECT_EQ(town.TxtText.text(), log);
    platform::advance(5000);
    EXPECT_EQ(G.Strength, 6);
    EXPECT_EQ(
        lastLine(town),
        "The weight man says, 'Not bad... you pushed 60 times. Try again sometime!' You gained 6 Strength!");
}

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

// Ogrin's townsfolk and quest: the sign and the mystery man, the scythe and the shrubs, the
// villagers brought together one by one (three of them led home on foot), the old villager's
// prescription and flowers, the goddess of fire, the dragon Ogrin and the Dragon Stone.
#include "towns.h"

#include "quests/quest_steps.h"
#include "quests/talk.h"
#include "quests/weight_training.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "map/town_screen.h"
#include "platform/controls.h"

#include <cstdint>
#include <utility>
#include <vector>

using namespace stages::ogrin;

namespace {

// The column of shrubs is cut from below, so the top one, (3, 43), falls last.
bool shrubsCleared() {
    return cellAt(3, 43) == 'A';
}
bool strongEnough() {
    return G.Strength > 5;
}
bool dragonStoneWon() {
    return G.DragonStone;
}
bool dragonBeaten() {
    return cellAt(23, 15) == 'A';
}

// A shrub falls to the scythe, without a word; without the scythe nothing happens.
void cutShrub(TownScreen& town) {
    const platform::Control* scythe = town.item("imgscythe");
    if (!scythe || !scythe->visible()) return;
    setTalkCell('A');
    town.Draw_Position();
}

// An escort starts from the villager's own cell, which gets back the letter given here when
// he takes his first step behind the character.
void follow(TownScreen& town, int row, int column, const char* under) {
    town.I_X = static_cast<std::int16_t>(column);
    town.I_Y = static_cast<std::int16_t>(row);
    town.I_Previous = under;
}
void weightlifterFollows(TownScreen& town) {
    follow(town, 26, 7, "C");
}
void villager2Follows(TownScreen& town) {
    follow(town, 31, 42, "C");
}
void oldVillagerFollows(TownScreen& town) {
    follow(town, 5, 21, "R");
}

void giveDragonStone(TownScreen& town) {
    awardTalisman(
        town,
        "The goddess says, 'On behalf of the Town of Ogrin, thank you for your courage and kindness.' You "
        "receive the Dragon Stone!",
        Done);
}

// The mystery man is talked to from (9, 11), so a villager led to him stands on (9, 10),
// (9, 12) or (10, 11); sending him home gives those cells their ground again.
const MapEdit kFollowerGone[] = {{9, 10, "ABC"}, {10, 11, "C"}};

std::vector<MapEdit> homeAt(int row, int column, const char* villager) {
    return {{row, column, villager}, kFollowerGone[0], kFollowerGone[1]};
}

const std::vector<QuestStep>& steps() {
    static const std::vector<QuestStep> table = {
        // The writing on the town hall calls the mystery man, once.
        {.letter = 'S',
         .stages = {stages::NotBegun},
         .line = "The writing reads, 'Only the one with true fire inside can face the terrible Ogrin.' You "
                 "wonder what that means.",
         .next = MeetMysteryMan,
         .edits = {{8, 11, "1"}}},
        {.letter = 'S',
         .line = "The writing reads, 'Only the one with true fire inside can face the terrible Ogrin.' You "
                 "wonder what that means."},

        // The mystery man.
        {.letter = '1',
         .stages = {MeetMysteryMan},
         .line = "The man says, 'Show your goodwill by clearing the shrubs to the east.'",
         .next = ClearShrubs},
        {.letter = '1',
         .stages = {ClearShrubs},
         .when = shrubsCleared,
         .line = "The man says, 'Well done, you have a good heart. Now bring the villagers of Ogrin "
                 "together again, so that the town can prosper once more. Begin with the weightlifter: "
                 "find him and bring him here.'",
         .next = RescueWeightlifter},
        {.letter = '1',
         .stages = {GotWeightlifter},
         .line = "The man says, 'Thank you for bringing him home. Another villager needs your help: "
                 "monsters have captured him. Kill them and set him free.'",
         .next = HelpVillager2,
         .edits = homeAt(4, 15, "6"),
         .redraw = true},
        {.letter = '1',
         .stages = {GotVillager2},
         .line = "The man says, 'The goddess of fire has taken an interest in you. Go to the fighter in "
                 "his house and tell him of our plans.'",
         .next = HelpVillager3,
         .edits = homeAt(4, 17, "2"),
         .redraw = true},
        {.letter = '1',
         .stages = {NotifiedVillager3},
         .line = "The man says, 'The land stirs: Ogrin has sensed what you are doing. One villager is "
                 "left. Go and learn what he needs.'",
         .next = HelpVillager4},
        {.letter = '1',
         .stages = {SeeMysteryMan},
         .line = "The man says, 'It is time to see the goddess and to meet the dragon Ogrin. I wish you "
                 "success: many great knights and wizards have fallen before you.'",
         .next = SeeGoddess,
         // The old villager home, the goddess in the flower bed and its way in open.
         .edits = {{5, 21, "4"}, kFollowerGone[0], kFollowerGone[1], {19, 15, "5"}, {20, 15, "A"}},
         .redraw = true},
        {.letter = '1', .line = "The man says, 'A beautiful day clouded over by evil.'"},

        {.letter = 'E', .then = cutShrub},

        // The weight man, who is the weightlifter the town has lost.
        {.letter = '6',
         .stages = {RescueWeightlifter},
         .line = "The weight man says, 'Let's go back to the house! Thanks for the rescue.'",
         .next = GotWeightlifter,
         .talkCellBecomes = 'C',
         .then = weightlifterFollows},
        {.letter = '6',
         .stages = {GotWeightlifter},
         .line = "The weight man says, 'What are you waiting for? Let's go!'"},
        {.letter = '6', .then = offerWeightTraining},

        // The villager the monsters hold.
        {.letter = '2',
         .stages = {HelpVillager2},
         .line = "The villager says, 'Ummm... yeah. I could have handled it, but I was surprised.'",
         .next = GotVillager2,
         .then = villager2Follows},
        {.letter = '2', .stages = {GotVillager2}, .line = "The villager says, 'Get on with it!'"},
        {.letter = '2',
         .when = dragonStoneWon,
         .line =
             "The villager says, 'Thank you for ridding us of Ogrin! I can adventure without worry now!'"},
        {.letter = '2',
         .line = "The villager says, 'Once Ogrin is gone... I can adventure all day without worry.'"},

        // The fighter behind his locked door.
        {.letter = 'H',
         .when = strongEnough,
         .line = "You kick down the door.",
         .talkCellBecomes = 'R',
         .redraw = true},
        {.letter = 'H',
         .line = "The door is locked. You kick it with all your might, but it does not give an inch. You "
                 "are too weak."},
        {.letter = '3',
         .stages = {HelpVillager3},
         .line = "The fighter says, 'You could have knocked instead of breaking my door, you know! ... "
                 "Still, a plan to be rid of Ogrin is welcome. I will make an offering to the goddess of "
                 "fire.'",
         .next = NotifiedVillager3},
        {.letter = '3',
         .line = "The fighter says, 'It is important to respect the gods, for they are omnipotent.'"},

        // The old villager, his prescription and the flowers.
        {.letter = '4',
         .stages = {HelpVillager4},
         .line = "The old villager says, 'In my old age I cannot see very well. Would you take me to the "
                 "apothecary? My prescription needs refilling.'",
         .next = SeeApothecary,
         .then = oldVillagerFollows},
        {.letter = '4',
         .line = "The old villager says, 'The elderly always need the young to lend a helping hand. "
                 "Respect your parents!'"},
        {.letter = '7',
         .stages = {SeeApothecary}, // no potions now; at other stages he sells them
         .line = "The old villager says, 'I have my prescription now. Before we go back, is there "
                 "somewhere I could see some flowers?'",
         .next = Flowers},
        {.letter = 'I',
         .stages = {Flowers},
         .line = "The old villager says, 'What beautiful flowers! Thank you for leading me around, young "
                 "man. Now I am ready to see the man who told you how to restore our town.'",
         .next = SeeMysteryMan},
        {.letter = 'I',
         .line = "You smell the flowers and are refreshed by the pleasant scent. Spring is the best season!"},

        // The goddess of fire and the dragon.
        {.letter = '5',
         .stages = {SeeGoddess},
         .line = "The goddess says, 'You are pure of heart and determined in purpose. Ogrin is an old and "
                 "powerful dragon: be careful in the battle.'",
         .next = DefeatOgrin,
         .edits = {{23, 15, "k"}},
         .redraw = true},
        {.letter = '5',
         .stages = {DefeatOgrin},
         .when = dragonBeaten,
         // The man and the goddess leave; the flowers grow where she stood.
         .edits = {{8, 11, "A"}, {19, 15, "I"}},
         .then = giveDragonStone},
        {.letter = '5', .line = "The goddess says, 'Let purity spread throughout the land.'"},
    };
    return table;
}

bool ogrinAnswers(TownScreen& town, char letter) {
    return answerFromSteps(town, steps(), letter);
}

} // namespace

void registerOgrinQuest() {
    TownQuestHooks hooks;
    hooks.talk = [](TownScreen& town) { return talkInTown(town, ogrinAnswers); };
    hooks.weightTick = endWeightTraining;
    hooks.keyUp = countPush;
    setTownQuestHooks(screens::Ogrin, std::move(hooks));
}

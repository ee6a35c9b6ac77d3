// Ogrin's townsfolk and quest: the sign and the mystery man, the scythe and the shrubs, the
// villagers brought together one by one (three of them led home on foot), the old villager's
// prescription and flowers, the goddess of fire, the dragon Ogrin and the Dragon Stone.
#include "towns.h"

#include "quests/talk.h"
#include "quests/weight_training.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "map/town_screen.h"

#include <utility>

namespace {

namespace st = stages::ogrin;

// Fixed places of the quest on Ogrin's map (row, 1-based column).
constexpr int kManRow = 8, kManColumn = 11;           // west of the hall, where the sign calls him
constexpr int kTopShrubRow = 3, kTopShrubColumn = 43; // the last shrub of the eastern column
constexpr int kGoddessRow = 19, kGoddessColumn = 15;  // the middle of the flower bed
constexpr int kDragonRow = 23, kDragonColumn = 15;

bool scytheInHand(const TownScreen& town) {
    const platform::Control* scythe = town.item("imgscythe");
    return scythe && scythe->visible();
}

// The mystery man ends an escort: the villager stands at his home in the hall, and the cells
// about the man, where the follower stands now, get their ground back.
void villagerHome(int homeRow, int homeColumn, char villager) {
    setCell(homeRow, homeColumn, villager);
    setCells(9, 10, "ABC");
    setCell(10, 11, 'C');
}

// The follower of an escort starts from his own cell, covering `under`.
void startEscort(TownScreen& town, int row, int column, const char* under) {
    town.I_X = static_cast<std::int16_t>(column);
    town.I_Y = static_cast<std::int16_t>(row);
    town.I_Previous = under;
}

void mysteryMan(TownScreen& town) {
    const std::string& stage = G.QuestItem;
    if (stage == st::MeetMysteryMan) {
        enterStage(town, st::ClearShrubs); // the scythe
        town.say("The man says, 'Show your goodwill by clearing the shrubs to the east.'");
    } else if (stage == st::ClearShrubs && cellAt(kTopShrubRow, kTopShrubColumn) == 'A') {
        enterStage(town, st::RescueWeightlifter);
        town.say(
            "The man says, 'Well done, you have a good heart. Now bring the villagers of Ogrin together "
            "again, so that the town can prosper once more. Begin with the weightlifter: find him and bring "
            "him here.'");
    } else if (stage == st::GotWeightlifter) {
        villagerHome(4, 15, '6');
        town.Draw_Position();
        enterStage(town, st::HelpVillager2); // the scythe goes back
        town.say("The man says, 'Thank you for bringing him home. Another villager needs your help: monsters "
                 "have captured him. Kill them and set him free.'");
    } else if (stage == st::GotVillager2) {
        villagerHome(4, 17, '2');
        town.Draw_Position();
        enterStage(town, st::HelpVillager3);
        town.say("The man says, 'The goddess of fire has taken an interest in you. Go to the fighter in his "
                 "house and tell him of our plans.'");
    } else if (stage == st::NotifiedVillager3) {
        town.say(
            "The man says, 'The land stirs: Ogrin has sensed what you are doing. One villager is left. Go "
            "and learn what he needs.'");
        enterStage(town, st::HelpVillager4);
    } else if (stage == st::SeeMysteryMan) {
        enterStage(town, st::SeeGoddess);
        villagerHome(5, 21, '4');
        setCell(kGoddessRow, kGoddessColumn, '5');
        setCell(kGoddessRow + 1, kGoddessColumn, 'A'); // the way into the flower bed
        town.Draw_Position();
        town.say(
            "The man says, 'It is time to see the goddess and to meet the dragon Ogrin. I wish you success: "
            "many great knights and wizards have fallen before you.'");
    } else {
        town.say("The man says, 'A beautiful day clouded over by evil.'");
    }
}

void weightMan(TownScreen& town) {
    if (G.QuestItem == st::RescueWeightlifter) {
        enterStage(town, st::GotWeightlifter);
        town.say("The weight man says, 'Let's go back to the house! Thanks for the rescue.'");
        startEscort(town, 26, 7, "C");
        setTalkCell('C'); // he comes out behind the character at the first step
    } else if (G.QuestItem == st::GotWeightlifter) {
        town.say("The weight man says, 'What are you waiting for? Let's go!'");
    } else {
        offerWeightTraining(town);
    }
}

void capturedVillager(TownScreen& town) {
    if (G.QuestItem == st::HelpVillager2) {
        enterStage(town, st::GotVillager2);
        startEscort(town, 31, 42, "C");
        town.say("The villager says, 'Ummm... yeah. I could have handled it, but I was surprised.'");
    } else if (G.QuestItem == st::GotVillager2) {
        town.say("The villager says, 'Get on with it!'");
    } else if (G.DragonStone) {
        town.say(
            "The villager says, 'Thank you for ridding us of Ogrin! I can adventure without worry now!'");
    } else {
        town.say("The villager says, 'Once Ogrin is gone... I can adventure all day without worry.'");
    }
}

void fightersDoor(TownScreen& town) {
    if (G.Strength > 5) {
        setTalkCell('R');
        town.Draw_Position();
        town.say("You kick down the door.");
    } else {
        town.say("The door is locked. You kick it with all your might, but it does not give an inch. You are "
                 "too weak.");
    }
}

void fighter(TownScreen& town) {
    if (G.QuestItem == st::HelpVillager3) {
        enterStage(town, st::NotifiedVillager3);
        town.say(
            "The fighter says, 'You could have knocked instead of breaking my door, you know! ... Still, a "
            "plan to be rid of Ogrin is welcome. I will make an offering to the goddess of fire.'");
    } else {
        town.say("The fighter says, 'It is important to respect the gods, for they are omnipotent.'");
    }
}

void oldVillager(TownScreen& town) {
    if (G.QuestItem == st::HelpVillager4) {
        enterStage(town, st::SeeApothecary);
        town.say("The old villager says, 'In my old age I cannot see very well. Would you take me to the "
                 "apothecary? My prescription needs refilling.'");
        startEscort(town, 5, 21, "R");
    } else {
        town.say(
            "The old villager says, 'The elderly always need the young to lend a helping hand. Respect your "
            "parents!'");
    }
}

void goddess(TownScreen& town) {
    if (G.QuestItem == st::SeeGoddess) {
        enterStage(town, st::DefeatOgrin);
        setCell(kDragonRow, kDragonColumn, 'k');
        town.Draw_Position();
        town.say("The goddess says, 'You are pure of heart and determined in purpose. Ogrin is an old and "
                 "powerful dragon: be careful in the battle.'");
    } else if (G.QuestItem == st::DefeatOgrin && cellAt(kDragonRow, kDragonColumn) == 'A') {
        setCell(kManRow, kManColumn, 'A');         // the man leaves
        setCell(kGoddessRow, kGoddessColumn, 'I'); // and she leaves the flowers
        awardTalisman(town,
                      "The goddess says, 'On behalf of the Town of Ogrin, thank you for your courage and "
                      "kindness.' You receive the Dragon Stone!",
                      st::Done);
    } else {
        town.say("The goddess says, 'Let purity spread throughout the land.'");
    }
}

bool ogrinAnswers(TownScreen& town, char letter) {
    const std::string& stage = G.QuestItem;
    switch (letter) {
    case 'S':
        town.say(
            "The writing reads, 'Only the one with true fire inside can face the terrible Ogrin.' You wonder "
            "what that means.");
        if (stage == stages::NotBegun) {
            enterStage(town, st::MeetMysteryMan);
            setCell(kManRow, kManColumn, '1');
        }
        return true;
    case '1':
        mysteryMan(town);
        return true;
    case 'E':
        if (scytheInHand(town)) {
            setTalkCell('A');
            town.Draw_Position();
        }
        return true;
    case '6':
        weightMan(town);
        return true;
    case '2':
        capturedVillager(town);
        return true;
    case 'H':
        fightersDoor(town);
        return true;
    case '3':
        fighter(town);
        return true;
    case '4':
        oldVillager(town);
        return true;
    case '7':
        if (stage != st::SeeApothecary) return false; // the apothecary's potions
        town.say(
            "The old villager says, 'I have my prescription now. Before we go back, is there somewhere I "
            "could see some flowers?'");
        enterStage(town, st::Flowers);
        return true;
    case 'I':
        if (stage == st::Flowers) {
            enterStage(town, st::SeeMysteryMan);
            town.say(
                "The old villager says, 'What beautiful flowers! Thank you for leading me around, young man. "
                "Now I am ready to see the man who told you how to restore our town.'");
        } else {
            town.say(
                "You smell the flowers and are refreshed by the pleasant scent. Spring is the best season!");
        }
        return true;
    case '5':
        goddess(town);
        return true;
    default:
        return false;
    }
}

} // namespace

void registerOgrinQuest() {
    TownQuestHooks hooks;
    hooks.talk = [](TownScreen& town) { return talkInTown(town, ogrinAnswers); };
    hooks.weightTick = endWeightTraining;
    hooks.keyUp = countPush;
    setTownQuestHooks(screens::Ogrin, std::move(hooks));
}

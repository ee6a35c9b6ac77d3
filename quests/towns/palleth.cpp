// Palleth: Erxmenter's Festival. The player helps the festival's contestants to their gear,
// beats the orcs that hunt the second knight and the undead squad at the queen's door, and
// the queen gives the Golden Gloves of Combat.
#include "towns.h"

#include "quests/quest_steps.h"
#include "quests/talk.h"

#include "core/arithmetic.h"
#include "core/fight_start.h"
#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "map/town_screen.h"

#include <string>
#include <vector>

namespace {

namespace st = stages::palleth;

// The sign: the quest begins here, also in a finished town, where it leads nowhere.
void wonderWhereErxmenterLives(TownScreen&) {
    if (G.QuestItem == stages::NotBegun) G.QuestItem = st::OpenErxmentersHome;
}

std::string youngFighterLine() {
    return "The young fighter says, 'Aha! Even a Supreme " + G.CharType +
           " needs my services. Show me where this door is; I'll kick it down like it was a toothpick!";
}

// He follows from his own cell, whose ground he gives back at the first step.
void youngFighterFollows(TownScreen& t) {
    t.I_Previous = "D";
    t.I_X = 7;
    t.I_Y = 3;
}

// The young fighter kicks the door in, pushes the character one cell right (wherever that
// lands) and goes back to his place.
void doorKickedIn(TownScreen& t) {
    setTalkCell('R');
    if (!t.I_Previous.empty()) setCell(t.I_Y, t.I_X, t.I_Previous[0]);
    setCell(3, 7, '2');
    addTo(G.Char_X, 1);
    t.Draw_Position();
}

void putOnShirt(TownScreen&) {
    addTo(G.ArmorStrength, 50);
}

// The queen's guard stands before her door at (22, 23), or beside it at (22, 22).
bool guardBeforeDoor() {
    return cellAt(22, 23) == '6';
}
bool guardBeforeDoorWithoutGloves() {
    return guardBeforeDoor() && !G.GoldenGloves;
}
const MapEdit kGuardStepsAside = {22, 22, "6C"};

// The squad of undead around the cells below the guard: a U open to the north, with the
// commander in the middle of its bottom row. The guard steps back before the door and the
// character, who stood below him, is pushed along to stand below him again.
void undeadArrive(TownScreen& t) {
    setCell(22, 23, '6');
    setCell(22, 22, 'B');
    addTo(G.Char_X, 1);
    t.Draw_Position();
    for (int row = 22; row <= 24; ++row) {
        setCell(row, 20, 'e');
        setCell(row, 26, 'f');
    }
    setCells(25, 20, "eeezfff");
    t.Draw_Position();
}

std::string queenLine() {
    return "The queen says, 'Hello, " + G.CharName +
           ". I have heard much of your journey, but I cannot give away the Golden Gloves of Combat. I hold "
           "this "
           "festival in the hope that the gods will give them to our town, but so far it is a disaster: none "
           "of the "
           "contestants has all his equipment! If you help them, I will gladly present the gloves to you.'";
}

void giveGloves(TownScreen& t) {
    awardTalisman(
        t,
        "The queen says, 'Thank you for helping everybody! The festival will be a great success. You "
        "deserve the Golden Gloves of Combat.' You rejoice as you put on the Golden Gloves of Combat!",
        st::Finished);
}

// The second knight's orcs, south of his house.
bool orcsBeaten() {
    return cellsAre(32, 4, "AAAAA");
}
void giveSword(TownScreen&) {
    addTo(G.WeaponPower, 50);
}

// The twelve soldiers the commander counts: a cell counts while it holds its own undead; a
// beaten one's ground, or the other undead letter, does not.
int squadLeft() {
    struct Soldier {
        int row, column;
        char letter;
    };
    static const Soldier squad[] = {
        {22, 20, 'e'}, {23, 20, 'e'}, {24, 20, 'e'}, {25, 20, 'e'}, {25, 21, 'e'}, {25, 22, 'e'},
        {25, 24, 'f'}, {25, 25, 'f'}, {25, 26, 'f'}, {22, 26, 'f'}, {23, 26, 'f'}, {24, 26, 'f'},
    };
    int left = 0;
    for (const Soldier& s : squad)
        left += cellAt(s.row, s.column) == s.letter ? 1 : 0;
    return left;
}
bool squadOfEightOrMore() {
    return squadLeft() >= 8;
}
bool squadOfFiveOrMore() {
    return squadLeft() >= 5;
}

// The commander shoves the character two cells down, wherever that lands, and closes his
// ranks: the more soldiers he has, the more cells he fills.
void shoveAndFillThreeRows(TownScreen& t) {
    addTo(G.Char_Y, 2);
    setCells(24, 22, "eee");
    setCells(25, 22, "ezf");
    setCells(26, 22, "fff");
    t.Draw_Position();
}
void shoveAndFillTwoRows(TownScreen& t) {
    addTo(G.Char_Y, 2);
    setCells(25, 22, "ezf");
    setCells(26, 22, "eff");
    t.Draw_Position();
}

void commanderFight(TownScreen& t) {
    startFight({.enemy = "Skeleton Commander"}); // he never gets an introduction
    t.say("You engage in combat with the Skeleton Commander.");
}

const char* const kCommanderRefuses =
    "The Skeleton Commander laughs and shoves you away. His forces rearrange "
    "themselves. You better kill more of them before challenging him!";

const std::vector<QuestStep> kSteps = {
    {.letter = 'S',
     .line = "The sign reads, 'The Queen's Abode. Public Tours after Erxmenter's Festival.' Hm... you wonder "
             "where "
             "Erxmenter lives.",
     .then = wonderWhereErxmenterLives},
    // Erxmenter's house and the young fighter
    {.letter = 'J',
     .stages = {st::OpenErxmentersHome},
     .line = "Looking around, you quickly ram the door with your shoulder, only to hurt yourself! Erxmenter "
             "knew how "
             "to build a house.",
     .next = st::FindRam},
    {.letter = 'J',
     .stages = {st::BringToDoor},
     .line = "The young fighter pushes you aside and kicks down the door. He says, 'Well, that's that! I'll "
             "go back to "
             "my spot then.' That was awful quick!",
     .next = st::DoorOpened,
     .then = doorKickedIn},
    {.letter = 'J', .line = "It's a door. A big, heavy door. Nothing cheap."},
    {.letter = '2',
     .stages = {st::FindRam},
     .lineOf = youngFighterLine,
     .next = st::BringToDoor,
     .then = youngFighterFollows},
    {.letter = '2',
     .stages = {st::HelpFighter},
     .line =
         "The young fighter says, 'Ah, if only I had my belt! Only then will I be able to compete and win!'"},
    {.letter = '2',
     .stages = {st::GotBelt},
     .line = "The young fighter says, 'My belt! I'm so glad to have it back. You can only order these from a "
             "certain "
             "hotel, you know.'",
     .next = st::HelpOldFighter},
    {.letter = '2',
     .line = "The young fighter says, 'Hello! It's Erxmenter's Festival, with all sorts of contests to find "
             "the best "
             "in combat. I specialise in kicks. All kinds of kicks!'"},
    {.letter = 'I',
     .stages = {st::DoorOpened},
     .line = "You picked up Erxmenter's shirt! You gained 50 Armor Points!",
     .next = st::SeeQueen,
     .talkCellBecomes = 'R',
     .redraw = true,
     .then = putOnShirt},
    // The queen's guard
    {.letter = '6',
     .stages = {st::SeeQueen},
     .when = guardBeforeDoor,
     .line = "The guard says, 'Amazing! That is one of Erxmenter's shirts! Your family must have close ties "
             "with him. "
             "Go on through.'",
     .edits = {kGuardStepsAside},
     .redraw = true},
    {.letter = '6',
     .stages = {st::SeeQueen},
     .line = "The guard says, 'What are you waiting for? Go see the queen!'"},
    {.letter = '6',
     .stages = {st::HelpGuard},
     .line = "The guard says, 'I've heard you helped all the contestants, and the queen has received the "
             "gloves! But "
             "look, a squad of Polyform's undead soldiers! I must protect the queen!'",
     .next = st::KillUndead,
     .then = undeadArrive},
    {.letter = '6', .stages = {st::KillUndead}, .line = "The guard says, 'I must protect the Queen!'"},
    {.letter = '6', .stages = {st::CollectReward}, .line = "The guard stares at you in awe."},
    {.letter = '6',
     .when = guardBeforeDoorWithoutGloves,
     .line = "The guard says, 'I see no proof of your relationship with Erxmenter or this town. Why should "
             "you talk "
             "to the queen?'"},
    {.letter = '6',
     .when = guardBeforeDoor,
     .line = "The guard says, 'Welcome back!'",
     .edits = {kGuardStepsAside},
     .redraw = true},
    {.letter = '6', .line = "The guard says, 'Ah, I wish I could be a farmer like Erxmenter...'"},
    // The queen
    {.letter = '1', .stages = {st::SeeQueen}, .lineOf = queenLine, .next = st::HelpFighter},
    {.letter = '1',
     .stages = {st::HelpOldFighter},
     .line = "The queen says, 'Chalk? My maids have buckets for cleaning the floor; take this one, chalk "
             "could go in "
             "it. But I know nobody who uses chalk... except people who keep records.'",
     .next = st::GotBucket},
    {.letter = '1', .stages = {st::CollectReward}, .then = giveGloves},
    {.letter = '1',
     .line = "The queen says, 'Welcome to Palleth! I hope you have a good time here. Please, tell me more "
             "about your "
             "journey!'"},
    // The old fighter, and the banker's chalk (no bank that time)
    {.letter = '3',
     .stages = {st::HelpFighter},
     .line = "The old fighter says, 'A belt? I picked one up on my way home today. I have no use for it, "
             "take it.'",
     .next = st::GotBelt},
    {.letter = '3',
     .stages = {st::HelpOldFighter},
     .line =
         "The old fighter says, 'If only I had some chalk to dry up my hands... the dirt here is too wet!'"},
    {.letter = '3',
     .stages = {st::GotChalk},
     .line =
         "The old fighter says, 'Ah! That will be very helpful in my upcoming match. Thank you very much!'",
     .next = st::HelpKnight},
    {.letter = '3',
     .line =
         "The old fighter says, 'I may look too old to fight, but these fists still have plenty of smack in "
         "them! Do you dare test them?"
         "?'"},
    {.letter = '8',
     .stages = {st::GotBucket},
     .line = "The banker says, 'Why yes, I do have some spare chalk. I'll fill up that bucket for you.'",
     .next = st::GotChalk},
    // The knight and his stone
    {.letter = '4',
     .stages = {st::HelpKnight},
     .line = "The knight says, 'Since you are not in the competition, would you mind looking for a stone? My "
             "blade "
             "is quite dull.'"},
    {.letter = '4',
     .stages = {st::GotStone},
     .line = "The knight says, 'Ah, that stone will certainly help me! Best wishes to you on your journey.'",
     .next = st::HelpSKnight},
    {.letter = '4',
     .line = "The knight says, 'Hello there! I happen to be one of the best swordsmen around. If you ever "
             "want to "
             "duel, just let me know.'"},
    {.letter = 'K',
     .stages = {st::HelpKnight},
     .line = "You pick up the stone. Maybe it can be used to sharpen a blade?",
     .next = st::GotStone,
     .talkCellBecomes = 'A',
     .redraw = true},
    {.letter = 'K', .line = "A stone. A solitary stone. Certainly not a solitary sandstone!"},
    // The second knight and the orcs
    {.letter = '5',
     .stages = {st::HelpSKnight},
     .line = "The knight cries, 'On my way home I killed an orc, an important member of its clan, and now "
             "they have "
             "come for me! I can fight, but I cannot kill so many!'",
     .next = st::KillOrcs,
     .edits = {{32, 4, "ddddd"}},
     .redraw = true},
    {.letter = '5',
     .stages = {st::KillOrcs},
     .when = orcsBeaten,
     .line = "The knight says, 'You beat them all! Thank you, powerful one. Please, take this sword in "
             "gratitude.' "
             "You gained 50 Weapon Points!",
     .next = st::HelpGuard,
     .then = giveSword},
    {.letter = '5',
     .line = "The knight says, 'Uh... hi... it's probably not a good time to visit right now...'"},
    // The Skeleton Commander, at any stage
    {.letter = 'z', .when = squadOfEightOrMore, .line = kCommanderRefuses, .then = shoveAndFillThreeRows},
    {.letter = 'z', .when = squadOfFiveOrMore, .line = kCommanderRefuses, .then = shoveAndFillTwoRows},
    {.letter = 'z', .then = commanderFight},
    {.letter = 'L',
     .line = "The note reads, 'I have already given my belongings to the townspeople; that is why my house "
             "is empty. "
             "Great things lie ahead of you. Use the gloves well. - Erxmenter'"},
};

// Palleth's own letters; the innkeeper "9", the doors and the vortex are every town's, and
// so is the banker "8" but for his chalk. Farmland, ground and walls say nothing.
bool answers(TownScreen& t, char letter) {
    return answerFromSteps(t, kSteps, letter);
}

} // namespace

void registerPallethQuest() {
    TownQuestHooks hooks;
    hooks.talk = [](TownScreen& t) { return talkInTown(t, answers); };
    setTownQuestHooks(screens::Palleth, std::move(hooks));
}

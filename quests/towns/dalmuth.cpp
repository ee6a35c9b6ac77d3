// Dalmuth's townsfolk and the quest of the blue egg: the wife's apple for the son, the son's
// hay for the farmer's carrots, the carrots for the son's key, the key for the husband's egg,
// and the egg for the mayor's Pendant of Channeling.
#include "towns.h"

#include "quests/talk.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "map/town_screen.h"

#include <string>

namespace {

namespace st = stages::dalmuth;

// One talk of the chain: at `stage`, talking to `letter` says `line` and moves on to `next`.
struct ChainStep {
    const char* stage;
    char letter;
    const char* line;
    const char* next;
    void (*mapEdits)(TownScreen&); // nullptr: the map stays as it is
};

// The family house's door opens with the son's key.
void unlockDoor(TownScreen& town) {
    setTalkCell('R');
    town.Draw_Position();
}

const ChainStep kChain[] = {
    {stages::NotBegun, '5',
     "The mayor says, 'Welcome to Dalmuth, traveler! Long ago I beat the monster that held the Pendant of "
     "Channeling, and I have kept it ever since. I would trade it for a blue egg, if you can find me one.'",
     st::NG, nullptr},
    {st::NG, '2',
     "The wife says, 'A blue egg? I don't have any, but my husband at home does. Our son has the key to the "
     "house. Here, take this apple and give it to him, so he knows I sent you.'",
     st::Apple, nullptr},
    {st::Apple, '4',
     "The son says, 'An apple! I love apples! Mom sent you? I'll give you the key to our house, but only for "
     "some "
     "carrots. Here, take this bag of hay, maybe you can trade it for some.'",
     st::Hay, nullptr},
    {st::Hay, '3',
     "The farmer says, 'A bag of hay! Just what my horse needs. I'll trade you my carrots for it.'",
     st::Carrots, nullptr},
    {st::Carrots, '4', "The son says, 'Carrots! Yum! Thanks, mister. Here's the key to our house.'", st::Key,
     nullptr},
    {st::Key, 'J', "You unlock the door, and it creaks open. Must be old.", st::Complete, unlockDoor},
    {st::Complete, '1',
     "The husband says, 'My wife must have sent you. A blue egg? I have several of them. Here, take one.'",
     st::Egg, nullptr},
};

const char* const kAwardLine = "The mayor says, 'A blue egg! Splendid! As promised, here is the Pendant of "
                               "Chan...' Before he can finish, three "
                               "Thieves burst in and strike him down! You catch the Pendant of Channeling as "
                               "he falls. The Thieves turn to you. "
                               "It seems they want the Pendant too!";

// The egg for the Pendant: the mayor falls, his grave takes his place, three Thieves wait
// below his door, and the way home opens at the town's start, guarded by a Big Lizard and
// a Wolf.
void giveEgg(TownScreen& town) {
    setTalkCell('6');
    setCells(9, 39, "qqq");
    setCell(4, 4, 'a');
    setCell(4, 5, 'c');
    awardTalisman(town, kAwardLine, st::Done); // the vortex, and the redraw
}

// What each person says outside the chain.
std::string ordinaryLine(char letter) {
    switch (letter) {
    case '1':
        return "The husband says, 'How's it going, " + G.CharName +
               "? I heard you are quite the adventurer.'";
    case '2':
        return "The wife says, 'Hey there! Hope you enjoy the fresh air here.'";
    case '3':
        return "The farmer says, 'Farming is hard work, I tell you. Even Erxmenter became a farmer once he "
               "had no "
               "adventures left.'";
    case '4':
        return "The son says, 'Yeeha! Do you wanna play some catch, mister?'";
    case '5':
        return "The mayor says, 'How do you like our town? I hope it becomes a great city one day.'";
    case '6':
        return "The gravestone reads, 'Here rests the mayor of Dalmuth, 45 years in office. May his spirit "
               "bring good "
               "to the world.'";
    case 'J':
        return "The door is locked. Maybe you need a key?";
    case 'S':
        return "The sign reads, 'Welcome to Dalmuth! Few people live here; most are away visiting other "
               "parts of the "
               "world. The mayor's house is to the east.'";
    default:
        return "";
    }
}

bool dalmuthAnswers(TownScreen& town, char letter) {
    if (letter == '5' && G.QuestItem == st::Egg) {
        giveEgg(town);
        return true;
    }
    for (const ChainStep& step : kChain) {
        if (letter != step.letter || G.QuestItem != step.stage) continue;
        // A mayor who has given the Pendant away already has nothing more to trade.
        if (letter == '5' && G.PendantOfChanneling) break;
        town.say(step.line);
        enterStage(town, step.next);
        if (step.mapEdits) step.mapEdits(town);
        return true;
    }
    const std::string line = ordinaryLine(letter);
    if (line.empty()) return false;
    town.say(line);
    return true;
}

} // namespace

void registerDalmuthQuest() {
    setTownQuestHooks(screens::Dalmuth,
                      {.talk = [](TownScreen& town) { return talkInTown(town, dalmuthAnswers); }});
}

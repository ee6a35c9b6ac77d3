// Peromatica: the school of wizards. The head wizard sends the player to five teachers, one
// mission each, and gives the Crystal Staff when all five are content.
#include "towns.h"

#include "quests/quest_steps.h"
#include "quests/talk.h"

#include "core/arithmetic.h"
#include "core/fight_start.h"
#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "map/town_screen.h"
#include "platform/random.h"

#include <string>
#include <vector>

namespace {

namespace st = stages::peromatica;

void show(TownScreen& t, const char* name, bool visible) {
    if (platform::Control* c = t.item(name)) c->setVisible(visible);
}

// The dowsing roll, drawn at the start of every talk: 0 hints east or west, 1 south or north.
int dowsingRoll = 0;

// The sticks north-east of the gardener's house, the rod last, and the ground they lie on.
constexpr const char* kSticksRow3 = "NONNOO";
constexpr const char* kSticksRow5 = "ONOONL";
constexpr const char* kGroundRow3 = "CDABCD";
constexpr const char* kGroundRow5 = "ABCDAB";

// The fourth mission: undead in the north-east and the gardener's house grown smaller,
// without its banker and innkeeper until the town is next built.
const char* const kUndeadRows[] = {
    "ZZZABCDABCDABCDABCDWWWWWBCDABCDABCDAfCeAeCzZZZ", "ZZZBCDABCDABCDABCDAW!RRWCDABCDABCDAeCfAeCeAZZZ",
    "ZZZCDABCDABCDABCDABWRRRWDABCDABCDABCeAfCeAeZZZ", "ZZZDABCDABCDABCDABCWWWGWABCDABCDABCDAfCfAeCZZZ",
    "ZZZABCDABCDABCDABCDABSDABCDABCDABCDABCeAfCfZZZ", "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDAfCfAZZZ",
};

bool questNotBegun() {
    return G.QuestItem == stages::NotBegun && !G.CrystalStaff;
}
bool seekingWater() {
    return G.QuestItem == st::FindWater;
}

// The head wizard's welcome. The "Find" label waits for the Fire Wizard, who names the herb.
void firstMission(TownScreen&) {
    G.QuestItem = st::GetFirstMission;
}

void giveStaff(TownScreen& t) {
    awardTalisman(
        t,
        "The head wizard says, 'I have been informed that you have completed all of your missions. I "
        "present to you the Crystal Staff: may it serve you well in your fight against Polyform! Go "
        "forth, and may the wind be ever at your back!' He coughs. 'That wasn't my line, by the way.'",
        st::GetOutOfHere);
}

// The herb to look for.
void showFindHerb(TownScreen& t) {
    show(t, "lblfind", true);
    show(t, "imgffireherb", true);
}

void boneFight(TownScreen&) {
    startFight({.enemy = "Skeleton", .introduction = 4});
} // the veteran

// One step back from the hole, whatever lies there, and no encounter check.
void stepBackFromHole(TownScreen& t) {
    addTo(G.Char_Y, 1);
    t.Draw_Position();
}

// One hint of the rod: the water lies north of the cell Char_X 18, Char_Y 28.
void dowsingHint(TownScreen& t) {
    if (dowsingRoll == 0) {
        if (G.Char_X < 18)
            t.say("You feel the dowsing rod urging you to go east.");
        else if (G.Char_X > 18)
            t.say("You feel the dowsing rod urging you to go west.");
        else
            t.say("Hm... it seems the rod is urging you either north or south.");
    } else {
        if (G.Char_Y < 28)
            t.say("You feel the dowsing rod urging you to go south.");
        else if (G.Char_Y > 28)
            t.say("You feel the dowsing rod urging you to go north.");
        else
            t.say("Hm.... the dowsing rod is urging you either west or east.");
    }
}

std::string flamelLine() {
    return "Flamel says, 'Hello, " + G.CharName +
           "! It's good to see you, old friend. What news do you bring of the "
           "outer world?'";
}

// Seed and fertilizer go into the ground; the stage stays until the tree is pulled out.
void seedPlanted(TownScreen& t) {
    show(t, "imgseed", false);
    show(t, "imgfert", false);
}

void undeadRise(TownScreen& t) {
    for (int r = 0; r < 6; ++r)
        setCells(3 + r, 1, kUndeadRows[r]);
    t.Draw_Position();
}

void commanderFight(TownScreen& t) {
    startFight({.enemy = "Skeleton Commander"}); // he never gets an introduction
    t.say("You engage in combat with the Skeleton Commander.");
}

// From below the school's south door; the token's first tick puts it on the map.
void tokenRuns(TownScreen& t) {
    t.startWindToken();
}

// The token's own cell gets back what lay under it; its picture stays until the next redraw.
void catchToken(TownScreen& t) {
    t.tmrmover->setEnabled(false);
    if (!t.I_Previous.empty()) setCell(std::int64_t{t.I_Y} + 1, std::int64_t{t.I_X} + 1, t.I_Previous[0]);
}

const std::vector<QuestStep> kSteps = {
    // The head wizard
    {.letter = '6',
     .when = questNotBegun,
     .line = "The head wizard says, 'Welcome to Peromatica, where the greatest wizards of the land have "
             "studied! I "
             "suppose you have come for the Crystal Staff. You must prove yourself worthy of it first. My "
             "teachers "
             "will inform me when you are ready.'",
     .then = firstMission},
    {.letter = '6', .stages = {st::Finished}, .then = giveStaff},
    {.letter = '6',
     .line =
         "The head wizard says, 'I am glad there are people like you to defeat evil. Without you, we wizards "
         "would have a hard time fighting Polyform ourselves.'"},
    // The Fire Wizard and his herb
    {.letter = '1',
     .stages = {st::GetFirstMission},
     .line = "The Fire Wizard says, 'Ah, I have been expecting you. I teach the art of fire here. Your first "
             "mission "
             "is to find me a Fire Herb.'",
     .edits = {{4, 19, "J"}},
     .redraw = true,
     .then = showFindHerb}, // outside the gardener's west wall
    {.letter = '1',
     .stages = {st::ReturnFireHerb},
     .line =
         "The Fire Wizard says, 'You have good finding skills! I will send my approval to the head wizard.'",
     .next = st::GetSecondMission},
    {.letter = '1',
     .line = "The Fire Wizard says, 'I am the Fire Wizard. Are you up to date on the latest spells? Last "
             "week one of "
             "my pupils burnt off his own foot, and another set the grass outside on fire!'"},
    {.letter = 'J',
     .line = "You found a Fire Herb! Take it back to the Fire Wizard.",
     .next = st::ReturnFireHerb,
     .edits = {{4, 19, "A"}},
     .redraw = true},
    // The Water Wizard, Naxalaminfay, the hole, the rod and the water
    {.letter = '2',
     .stages = {st::GetSecondMission},
     .line = "The Water Wizard says, 'Your second mission is a little harder. Bring me a vial of water, and "
             "not just "
             "any vial: a Vial of Naxalaminfay!' Water? You wonder where there could be water in this "
             "dirt-filled "
             "land.",
     .next = st::GetVial},
    {.letter = '2',
     .stages = {st::ReturnWater},
     .line =
         "The Water Wizard says, 'Thank you! The water and the vial will serve my next class on storing "
         "water. "
         "You see, water keeps best when...' He rambles on and on. You slip away to get your third mission.",
     .next = st::GetThirdMission},
    {.letter = '2',
     .line = "The Water Wizard says, 'I am the Water Wizard. I teach my students to control water. Handy, "
             "really: "
             "you never become dehydrated!'"},
    {.letter = '0',
     .stages = {st::GetVial},
     .line = "Naxalaminfay says, 'A vial, you say? I can't just GIVE it to you... Bring me an undead's bone "
             "from the "
             "yawning hole to the west.'",
     .next = st::GetBone},
    {.letter = '0',
     .stages = {st::GetBone},
     .line = "Naxalaminfay says, 'I haven't got all day! Go get the bone already!'"},
    {.letter = '0',
     .stages = {st::ReturnBone},
     .line = "Naxalaminfay says, 'As promised, here is the vial.' It looks a bit strange to you. Now, how to "
             "find "
             "water here? A dowsing rod, maybe. Weren't there some sticks in the north?",
     .next = st::GetDowsingRod,
     .edits = {{3, 38, kSticksRow3}, {5, 38, kSticksRow5}}}, // seen at the next step
    {.letter = '0',
     .line = "Naxalaminfay says, 'I am Naxalaminfay. I am destined to stay on this land until The Dark "
             "Winter comes. "
             "I wait for the day I will be called upon to use my powers.' You wonder if he is crazy."},
    {.letter = 'K',
     .stages = {st::GetBone},
     .line = "A tougher battle than you imagined! All of this for a simple bone.",
     .then = boneFight},
    {.letter = 'K',
     .line = "You peer down the hole.... it is quite malodorous. You take a step away, you sure don't want "
             "to fall "
             "down!",
     .then = stepBackFromHole},
    {.letter = 'L',
     .line =
         "You found the right stick! Some magic made all the other sticks disappear. Now go and search for "
         "water.",
     .next = st::FindWater,
     .edits = {{3, 38, kGroundRow3}, {5, 38, kGroundRow5}},
     .redraw = true},
    {.letter = 'A', .when = seekingWater, .then = dowsingHint},
    {.letter = 'B', .when = seekingWater, .then = dowsingHint},
    {.letter = 'C', .when = seekingWater, .then = dowsingHint},
    {.letter = 'D', .when = seekingWater, .then = dowsingHint},
    {.letter = 'E',
     .when = seekingWater,
     .line = "Whaddayaknow.... that dowsing stick actually worked! You fill the vial with water. Take it "
             "back to the "
             "Water Wizard!",
     .next = st::ReturnWater,
     .talkCellBecomes = 'X',
     .redraw = true},
    // The Earth Wizard, Flamel, the gardener and the Dalar tree
    {.letter = '3',
     .stages = {st::GetThirdMission},
     .line = "The Earth Wizard says, 'You must be bored with missions this easy. Bring me back a root from a "
             "Dalar "
             "Tree.' A tree, in this land? Then you remember seeing a wizard who looks like Flamel in the "
             "next room.",
     .next = st::GetSeed},
    {.letter = '3',
     .stages = {st::ReturnRoot},
     .line = "The Earth Wizard says, 'You are adept at these missions. I agree with the other wizards: you "
             "have the "
             "skills to defeat Polyform. And with enough talismans, you will be unstoppable!'",
     .next = st::GetFourthMission},
    {.letter = '3',
     .line = "The Earth Wizard says, 'I am the Earth wizard. I teach my students to use nature as a weapon "
             "against "
             "evil: a bridge of dirt over a river, a wall to stop arrows...'"},
    {.letter = '7',
     .stages = {st::GetSeed},
     .line = "Flamel says, 'A Dalar tree must be planted, and here is a seed. It takes over 200 years to "
             "mature, so "
             "its growth must be sped up with a special fertilizer... where it is kept, I cannot remember.'",
     .next = st::GetFertilizer},
    {.letter = '7', .lineOf = flamelLine},
    {.letter = '!',
     .stages = {st::GetFertilizer},
     .line =
         "The gardener says, 'Henrit's has the finest gardening materials around! Fertilizer? Here you go, "
         "free "
         "of charge. Plant it at some water.' Suddenly he cries, 'The orcs are here!' You turn to see some "
         "mean-looking orcs. Maybe it's best to leave.",
     .next = st::PlantSeed,
     .edits = {{7, 23, "dd"}, {8, 23, "dd"}},
     .redraw = true}, // outside his door
    {.letter = '!',
     .line = "The gardener says, 'I've heard you are a good fighter. The orcs give me plenty of trouble "
             "nowadays. "
             "Come back sometime for gardening materials!'"},
    {.letter = 'X',
     .stages = {st::PlantSeed},
     .line =
         "You set the seed on the bank, press it into the dirt and put the fertilizer on it. You wait... and "
         "wait... and a Dalar tree has grown!",
     .talkCellBecomes = 'P',
     .redraw = true,
     .then = seedPlanted},
    {.letter = 'X',
     .line = "You see the water you found. Aren't you proud of your skills at using a dowsing/divining rod?"},
    {.letter = 'P',
     .line = "With mighty strength you pull a root out of the ground... and the whole tree comes up with it. "
             "Well, at "
             "least you have the root!",
     .next = st::ReturnRoot,
     .talkCellBecomes = 'A',
     .redraw = true},
    // The Light Wizard and the undead
    {.letter = '4',
     .stages = {st::GetFourthMission},
     .line = "The Light Wizard says, 'I hope you have built up your combat skills, or you will die... or "
             "come back "
             "more powerful than ever. The undead are rising in the north-east, with Polyform behind it, and "
             "perhaps the Undead King too. One skeleton coordinates them into an army. Your mission is to "
             "bring me "
             "back his Medallion.'",
     .next = st::GetMedallion,
     .then = undeadRise},
    {.letter = '4',
     .stages = {st::ReturnMedallion},
     .line = "The Light Wizard says, 'This medallion is the mark of Polyform and the Undead King: a mixture "
             "of the two "
             "symbols. You carried out the mission well. Get ready for your final mission.'",
     .next = st::GetFinalMission},
    {.letter = '4',
     .line = "The Light Wizard says, 'Let light be your strength. The undead fear nothing but light; they "
             "fall easily "
             "before its brilliance. Mortal weapons can slay them too, but with much more difficulty.' You "
             "take the "
             "advice to heart."},
    {.letter = 'z', .then = commanderFight},
    // The Wind Wizard and his token
    {.letter = '5',
     .stages = {st::GetFinalMission},
     .line = "The wizard says, 'Well, let's see how quickly you can complete this mission. You must bring me "
             "a Wind "
             "Token.",
     .next = st::GetToken,
     .then = tokenRuns},
    {.letter = '5',
     .stages = {st::GotToken},
     .line = "The wizard says, 'Amazing! Such quickness and power! You deserve our talisman. Go and talk to "
             "the Head "
             "Wizard.'",
     .next = st::Finished},
    {.letter = '5',
     .line =
         "The wizard says, 'I am the Wind wizard. I show students the power of air and flight. With a Vacuum "
         "spell, you can kill most creatures."},
    {.letter = 'Q',
     .stages = {st::GetToken},
     .line = "Phew! You finally got the token! That was quite a chase. Take it back to the wizard, you've "
             "finished "
             "the final mission!",
     .next = st::GotToken,
     .then = catchToken},
    {.letter = 'S',
     .line =
         "The sign reads, 'Henrit's Gardening Center: all you need for trees, plants, shrubs, bushes, grass, "
         "fruits, vegetables and anything else. Come on in!'"},
};

// Peromatica's own letters; the banker "8", the innkeeper "9", the doors and the vortex are
// every town's. Ground, water and the token say nothing at other stages, and the sticks
// never do.
bool answers(TownScreen& t, char letter) {
    dowsingRoll = platform::randomInt(0, 2);
    return answerFromSteps(t, kSteps, letter);
}

} // namespace

void registerPeromaticaQuest() {
    TownQuestHooks hooks;
    hooks.talk = [](TownScreen& t) { return talkInTown(t, answers); };
    setTownQuestHooks(screens::Peromatica, std::move(hooks));
}

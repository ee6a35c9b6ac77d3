// Osgaloth: King Aster gives his sheath to whoever kills the great Wolf. The wolf will not
// leave its cave, so the character trades a log, a deed and a cure for the meat that lures
// it out, and has it seasoned and cooked into a ham.
#include "towns.h"

#include "quests/quest_steps.h"
#include "quests/talk.h"

#include "map/cells.h"
#include "map/town_screen.h"

#include "core/arithmetic.h"
#include "core/fight_start.h"
#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "platform/random.h"

#include <string>
#include <vector>

using namespace stages::osgaloth;

namespace {

// The king's price for his land: always 10000 more than the character carries.
std::string kingsPrice() {
    // The price is always 10000 above the coins on hand, so it can never be met; with 2500 coins
    // the king asks for 12500. The money is widened to std::int64_t before the 10000 is added.
    return "The king says, 'WHAT? You just want me... to give away my land?? I tell you what, this land "
           "around "
           "here is worth a lot. If you can muster " +
           std::to_string(std::int64_t{G.Money} + 10000) +
           " coins, you can have it. I doubt you can do it though.' At this point, the king coughs. He must "
           "have "
           "some kind of cold.";
}

// One of the guards' fourteen lines, drawn at random.
std::string guardLine() {
    // The array is rebuilt on every call rather than kept static, because two of the lines splice
    // in the current G.CharType.
    const std::string lines[14] = {
        "The guard says, 'Welcome to Osgaloth! This was a great city until King Aster died. After that, many "
        "of the citizens left. Only a few of us remain.'",
        "The guard says, 'Eh... get along now. Don't cause any trouble.'",
        "The guard says, 'Watch yourself " + G.CharType +
            "! There are many monsters around these parts. However, I'm sure you can handle them.'",
        "The guard says, 'Say... do you have a doughnut? It certainly is boring watching the road.'",
        "The guard says, 'Ehehe... that whiskey was strong... Nevvver agin wilt I buy strong drinks from da "
        "apothecary'",
        "The guard says, 'The sheath is one of the best and most beautiful talismans there is. I wish I had "
        "it... "
        "but how could I ever kill such a terrifying monster?'",
        "The guard says, 'The Underworld? Nonsense! Once you die, you die. Those tales of heroes coming back "
        "are "
        "foolish.'",
        "The guard says, 'It's in the bag!' (A word from the programmer: that saying comes from a funny "
        "book.)",
        "The guard says, 'There is no spoon.' (A word from the programmer: yes, that's from a well-known "
        "film, "
        "although this game takes place long before it.)",
        "The guard says, 'I have this paranoid feeling that someone controls my every move... I think I'll "
        "go see "
        "a doctor.'",
        "The guard says, 'Yay! You're here! The sheath is very useful, I wish you luck in your battle "
        "against "
        "Polyform!",
        "The guard says, 'Guarding is so boring. I wish I were a farmer... or an adventurer like you! Maybe "
        "we'll "
        "meet again once I'm trained.'",
        "The guard says, 'Your majes... sorry! I thought you were the king. I was obviously mistaken, "
        "Supreme " +
            G.CharType + ". Please accept my apology.'",
        "The guard says, 'Odelian? Why, he owns the most famous inn in the land! There's one in every town. "
        "Haven't you heard of him?'",
    };
    return lines[platform::randomInt(0, 14)];
}

// This is the opening step's condition, so the king's quest offer is not the matching entry for a
// character who already holds the sheath.
bool sheathNotWon() {
    return !G.SheathOfKingAster;
}
bool canPayLogger() {
    // This threshold must stay equal to the 300 that payLogger deducts; a character with exactly
    // 300 coins passes and is left with 0.
    return G.Money >= 300;
}
// A shield for the sheath's owner who cannot pay for the log.
bool earnsShield() {
    // The armor check keeps woodenShield from lowering a stronger armor; at 140 no shield is
    // offered. That step has no next stage, so the quest stays at CutPaper. Once armor is set to
    // 100, this condition fails, so the shield is not handed out again.
    return G.ArmorStrength < 100 && G.SheathOfKingAster;
}

void payLogger(TownScreen&) {
    // This runs as the then-action of the step guarded by canPayLogger, which has already checked
    // for at least 300 coins.
    addTo(G.Money, -300);
}
void woodenShield(TownScreen&) {
    // The value is assigned rather than added, so armor ends at exactly 100 whatever it was below
    // that.
    G.ArmorStrength = 100;
}

// The wolf always comes out as the commander with the green aura.
void fightWolf(TownScreen&) {
    startFight({.enemy = "Wolf", .introduction = 6});
}

// awardTalisman receives the king's speech and Finished as the stage to move to, once the entry at
// ClaimReward is reached.
void sheathAward(TownScreen& town) {
    awardTalisman(
        town,
        "The king says, 'Hail the slayer of the great Wolf! As I promised, I present to you the Sheath of "
        "King Aster.' You received the Sheath of King Aster! 'Now get out of town, and go beat Polyform!'",
        Finished);
}

// The table is a function-local static, built once on the first call; every later call returns a
// reference to that same vector.
const std::vector<QuestStep>& steps() {
    // The chain entries are keyed to quest stages and come first. Several letters have more than
    // one entry for one stage: for '9' at CutPaper, the entries guarded by canPayLogger and
    // earnsShield come before the unguarded refusal. The entries with no stages, listed last, are
    // each letter's plain line. Some steps edit the map and set redraw so the change is shown. For
    // example, the man's step places the cave letter 'K' that the next step needs. The
    // apothecary's step places the leaf 'L', and the leaf's own step later replaces it with 'B'.
    static const std::vector<QuestStep> table = {
        // The chain, in its order.
        {.letter = '5',
         .stages = {stages::NotBegun},
         .when = sheathNotWon,
         .line = "The king says, 'Welcome, traveller! I am King Aster XXVII. You have come for my sheath? I "
                 "would "
                 "part with it only if the great Wolf that terrorizes our town were killed. One of my guards "
                 "knows "
                 "where it roams.'",
         .next = KillMonster},
        {.letter = '7',
         .stages = {KillMonster},
         .line = "The guard says, 'Oh, the wolf? Why would you want to go see it? It's killed many young "
                 "children and "
                 "chickens. But it was last spotted southeast of here terrorizing the folk.'",
         .next = FindLocation},
        {.letter = '1',
         .stages = {FindLocation},
         .line = "The man says, 'The wolf? It came right up to my house, but I drove it away! It went back "
                 "to its "
                 "den, west of here.'",
         .next = VerifyWolf,
         .edits = {{31, 5, "K"}},
         .redraw = true},
        {.letter = 'K',
         .stages = {VerifyWolf},
         .line =
             "You found the wolf's cave! But the wolf won't come out, and you are much too big to go in. You "
             "need some way to lure it out.",
         .next = GetLure},
        {.letter = '1',
         .stages = {GetLure},
         .line =
             "The man says, 'I could lend you my meat to lure it out, but I need it: I own no land to raise "
             "any more. A deed to some land would do! But I have no paper to write one on. The bank will.'",
         .next = GetPaper},
        {.letter = '6',
         .stages = {GetPaper},
         .line =
             "The banker says, 'Paper? I'm sorry, the bank has run out of paper. Here, take this log. The "
             "logger will cut it for you.'",
         .next = CutPaper},
        {.letter = '9',
         .stages = {CutPaper},
         .when = canPayLogger,
         .line = "The logger says, 'At last! Time to do some work, it'll cost you 300 coins. Thankee! Much "
                 "appreciated... here's your paper!'",
         .next = GetDeed,
         .then = payLogger},
        {.letter = '9',
         .stages = {CutPaper},
         .when = earnsShield,
         .line =
             "The logger says, 'Why, you earned the Sheath of King Aster! Congratulations! Here, take this "
             "wooden shield I made.' Your armor is now 100!",
         .then = woodenShield},
        {.letter = '9',
         .stages = {CutPaper},
         .line = "The logger says, 'You can't pay the 300 coins? Then I'll cut your log once you can.'"},
        {.letter = '5', .stages = {GetDeed, FindMedicine}, .lineOf = kingsPrice, .next = FindMedicine},
        {.letter = '8',
         .stages = {FindMedicine, FindLeaf},
         .line = "The apothecary says, 'A cough medicine? That's easy to make, but I've run out of what it "
                 "takes: "
                 "a cough leaf. Find me one, and I'll make the medicine.'",
         .next = FindLeaf,
         .edits = {{23, 4, "L"}},
         .redraw = true},
        {.letter = 'L',
         .line = "You found the leaf! Take it back to the apothecary for the medicine.",
         .next = GetMedicine,
         .edits = {{23, 4, "B"}},
         .redraw = true},
        {.letter = '8',
         .stages = {GetMedicine},
         .line =
             "The apothecary says, 'Ah, the smell of Caminorous, the Cough Leaf! Give me a moment...' You "
             "receive some Cough Medicine.",
         .next = GiveMedicine},
        {.letter = '5',
         .stages = {GiveMedicine},
         .line =
             "The king drinks the cough reliever. 'Why, I feel better already! You have my thanks. Here, I "
             "present you with a deed to my land.'",
         .next = GiveDeed},
        {.letter = '1',
         .stages = {GiveDeed},
         .line = "The man says, 'I can't believe you got a deed! Well, I'm true to my word. Here's my meat.'",
         .next = TestMeat},
        {.letter = 'K',
         .stages = {TestMeat, GetSeasoning},
         .line =
             "You drop the meat at the mouth of the cave and wait... but the wolf doesn't come out. Maybe it "
             "prefers a different taste. Where could you get some seasonings?",
         .next = GetSeasoning},
        {.letter = '8',
         .stages = {GetSeasoning},
         .line =
             "The apothecary says, 'Seasonings? I have some here that were about to go to waste. Take them, "
             "free of charge!' You coat the meat with the seasonings.",
         .next = TestSeasonings},
        {.letter = 'K',
         .stages = {TestSeasonings, CookMeat},
         .line = "The wolf sniffs at the seasoned meat, but turns away. Do these beasts eat cooked food?",
         .next = CookMeat},
        {.letter = '2',
         .stages = {CookMeat},
         .line = "The lady says, 'Cook it? Oh, I love to cook! Give it here...' She hands the meat back to "
                 "you as "
                 "a fine ham.",
         .next = Ham},
        {.letter = 'K',
         .stages = {Ham},
         .line = "Looks like the ham was accepted. What a battle!",
         .then = fightWolf},
        {.letter = '5', .stages = {ClaimReward}, .then = sheathAward},

        // Outside the chain.
        {.letter = '1',
         .line = "The man greets you, 'Hello! Welcome to Osgaloth, I hope you find your stay enjoyable! "
                 "Please take "
                 "the time to explore the town.'"},
        {.letter = '2',
         .line = "The lady says, 'Hello! I'm the banker's wife. I hope you trust my husband with your funds! "
                 "And if "
                 "you ever need help, come to me: I'm a great cook.'"},
        {.letter = '5',
         .line = "The king says, 'How do you like Osgaloth? Good luck in your battle against Polyform!'"},
        {.letter = '7', .lineOf = guardLine},
        {.letter = '9',
         .line = "The logger says, 'It's a small business, but I'm the only logger in town, so I handle all "
                 "of the "
                 "bank's work. Come back when you need my services!'"},
        {.letter = 'K',
         .line = "The lair of the wolf! You wonder if there are any other creatuers that live in a cave."},
        {.letter = 'J', .line = "The door doesn't budge. It must be locked."},
        {.letter = 'O',
         .line = "The door to the inn opens, and you see the innkeeper standing inside.",
         .talkCellBecomes = 'N',
         .redraw = true},
    };
    return table;
}

// If the character is standing on the leaf, the 'L' step is answered first and its result is
// discarded. The leaf is then picked up and the map edited before the talk for the requested
// letter runs.
bool answers(TownScreen& town, char letter) {
    // The fallen leaf is picked up from under the character too, before the talk goes on.
    if (charCell() == 'L') answerFromSteps(town, steps(), 'L');
    // The boolean from the talk for the requested letter is the one passed back to talkInTown.
    return answerFromSteps(town, steps(), letter);
}

} // namespace

// The hooks are built here and handed over, so Osgaloth's talk goes through answers once this
// function has run.
void registerOsgalothQuest() {
    TownQuestHooks hooks;
    // The lambda captures nothing and only forwards the town screen and this file's answers to
    // talkInTown.
    hooks.talk = [](TownScreen& town) { return talkInTown(town, answers); };
    // The hooks are moved into the registration keyed by screens::Osgaloth, so the local hooks
    // object is not used after this line.
    setTownQuestHooks(screens::Osgaloth, std::move(hooks));
}

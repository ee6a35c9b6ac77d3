// Tyrolia: the tyrant king is Polyform's servant in disguise. The cloaked man, leader of the
// townsfolk, sends the character through the palace and the prison until a pill in the
// king's soup shows his true form, the Death Knight; beating it earns the Ring of Valor.
#include "towns.h"

#include "quests/quest_steps.h"
#include "quests/talk.h"
#include "quests/weight_training.h"

#include "map/cells.h"
#include "map/town_screen.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"
#include "platform/random.h"

#include <string>
#include <vector>

using namespace stages::tyrolia;

namespace {

// The gate guard's cell, where he stands until the king grants an audience.
constexpr int kGateRow = 21, kGateColumn = 22;
// The palace, where his walk ends.
constexpr int kPalaceTop = 12, kPalaceBottom = 20, kPalaceLeft = 12, kPalaceRight = 32;

// Small talk for the '@' palace guards, picked by guardLine; the array size and the upper bound
// passed to randomInt in guardLine are both written as 7, so adding or removing a line means
// changing both together.
const char* const kGuardLines[7] = {
    "The guard says, 'Welcome to Tyrolia. Times may seem tough, but the king is a strong ruler. Be sure to "
    "follow "
    "the laws.'",
    "The guard says, 'Nice weather out today.'",
    "The guard says, 'Who do you think you are?? Carry on, don't bother me.'",
    "The guard says, 'Ah... if only I could get some of the royal food from that chef...'",
    "The guard says, '100 coins a day! What an outrageous minimum salary. I would petition the king, but the "
    "law "
    "forbids gathering.'",
    "The guard says, 'All the great warriors have left to fight Polyform. I hope they return one day, to a "
    "joyous celebration.'",
    "The guard says, 'I wonder how the king closed up the route to the prison. He must have some secret "
    "powers!'",
};

// Lines for the '#' chefs, picked by chefLine; the steps table lists the '#' pill step (stage
// GotPill) ahead of the step that uses these lines, so the random chatter stands in for it at
// every other stage.
const char* const kChefLines[6] = {
    "The chef says, 'Must... beat... eggs... Enormous omelette for the king!'",
    "You watch the chef slice two heads of cabbage into slivers in seconds. The chef says, 'A cook must know "
    "every cut: chop, slice, brunoise, chiffonade, julienne, mince and dice!'",
    "The chef says, 'Out of my way! I need to sauté!'",
    "The chef says, 'ACHH!!! My gravy has lumps! It's even clear, too!! The king will kill me!'",
    "You accidentally tip a salt shaker into a pot of soup. The chef screams, 'GET OUT OF MY KITCHEN!!!'",
    "The chef says, 'Coq au Vin... the supreme dish. The king would certainly enjoy that tonight!'",
};

// Builds a fresh std::string from a randomly drawn entry, so each conversation with an '@' guard
// can give a different line; it is wired in as that step's lineOf rather than a fixed line.
std::string guardLine() {
    return kGuardLines[platform::randomInt(0, 7)];
}
// Same scheme as guardLine over the six chef lines, with randomInt's upper bound written as 6 to
// match the array.
std::string chefLine() {
    return kChefLines[platform::randomInt(0, 6)];
}

// The when-test for the after-quest rows of the cloaked man, the gate guard and the daughter,
// which follow their staged rows so the stage-specific lines are listed first.
bool ringWon() {
    return G.RingOfValor;
}

// The gate guard walks from the gate into the palace (tmrmover moves him).
void gateGuardWalks(TownScreen& town) {
    // Starts the walk from the gate cell (row 21, column 22); the fields are set before the timer
    // is enabled so the mover's first tick already sees the starting cell, and the non-empty
    // I_Previous is what findWalkedGuard later reads as proof that the walk happened in this
    // visit.
    town.I_X = kGateColumn;
    town.I_Y = kGateRow;
    town.I_Previous = "A";
    // Without a tmrmover the guard does not move, but I_X, I_Y and I_Previous are still set.
    if (town.tmrmover) town.tmrmover->setEnabled(true);
}

// Where the guard who walked into the palace stands: where this visit saw him end his walk,
// or, in a continued game, the guard's letter inside the palace.
bool findWalkedGuard(const TownScreen& town, int& row, int& column) {
    // Only gateGuardWalks in this file sets I_Previous, so a non-empty value means I_Y and I_X
    // hold the row and column where the mover left the guard.
    if (!town.I_Previous.empty()) {
        row = town.I_Y;
        column = town.I_X;
        return true;
    }
    // Otherwise scans the palace box, rows 12 to 20 and columns 12 to 32 inclusive, row by row and
    // left to right, and stops at the first '$'; a guard at row 14, column 20 is found before one
    // at row 15, column 12, and the gate cell at row 21 lies outside the box so it never matches.
    for (row = kPalaceTop; row <= kPalaceBottom; ++row) {
        for (column = kPalaceLeft; column <= kPalaceRight; ++column) {
            if (cellAt(row, column) == '$') return true;
        }
    }
    // On false the loops leave row and column just past the box (row 21, column 33), so callers
    // must use them only when true comes back.
    return false;
}

// A guard stands at the gate again, and the one who walked in is gone from the palace.
void guardBackAtGate(TownScreen& town) {
    // The zero values only matter if findWalkedGuard fails; the walked guard's cell becomes 'R'
    // only when he is found, while the gate gets its '$' back in every case, so a guard stands at
    // the gate even if the walked one cannot be located.
    int row = 0, column = 0;
    if (findWalkedGuard(town, row, column)) setCell(row, column, 'R');
    setCell(kGateRow, kGateColumn, '$');
}

// Reached from the cloaked man's CollectReward step; awardTalisman gives the Ring of Valor message
// and moves the quest to Done.
void ringAward(TownScreen& town) {
    awardTalisman(
        town,
        "The cloaked man says, 'Thank you for your enormous help! The whole town is in your debt. Please, "
        "take this.' You received the Ring of Valor!",
        Done);
}

// Rows are grouped by the letter of the cell spoken to, and within each letter staged rows come
// first, then when-gated rows, with an unconditional row last as the catch-all. Edits give a row,
// a column and the cells to write from there: at Boom, "AAA" on rows 20 and 21 from column 21
// covers the gate cell at column 22, and at SeeKing the cell just above the gate is rewritten
// before the guard walks off.
const std::vector<QuestStep>& steps() {
    // A function-local static, so the table is built once on first use and every later call
    // returns the same vector by reference.
    static const std::vector<QuestStep> table = {
        // The cloaked man.
        {.letter = '1',
         .stages = {stages::NotBegun},
         .line =
             "The cloaked man says, 'Our king has become a tyrant! He drains the town of its wealth, and he "
             "threw my daughter in prison for her defiance. Visit the king to gain access to the prison, and "
             "bring him this staff. Come back to me when you are ready to visit the prison.'",
         .next = SeeKing},
        {.letter = '1',
         .stages = {TalkLeader},
         .line = "The cloaked man says, 'You must sneak my daughter out of prison. Take this invisible drink "
                 "to her!'",
         .next = SeePrisonGuard},
        {.letter = '1',
         .stages = {GetJewel},
         .line = "The cloaked man says, 'Only for the removal of the tyrant will I part with my jewel. Use "
                 "it well.'",
         .next = GotJewel},
        {.letter = '1',
         .stages = {FightDeathKnight},
         .line = "The cloaked man says, 'Please! You must kill the evil Death Knight and save Tyrolia!'"},
        {.letter = '1', .stages = {CollectReward}, .then = ringAward},
        {.letter = '1',
         .when = ringWon,
         .line = "The cloaked man says, 'May the Ring of Valor bring you success in your battles.'"},
        {.letter = '1',
         .line = "The cloaked man says, 'I trust that you will free us from the chains of slavery.'"},

        // The palace gate guard.
        {.letter = '$',
         .stages = {SeeKing},
         .line = "The guard says, 'You seek an audience with the king? Very well. He awaits your presence.'",
         .next = TalkKing,
         .edits = {{20, 22, "R"}},
         .redraw = true,
         .then = gateGuardWalks},
        {.letter = '$',
         .stages = {Boom},
         .line = "You throw the box down with a BOOM!!!",
         .next = GetPill,
         .edits = {{20, 21, "AAA"}, {21, 21, "AAA"}},
         .redraw = true},
        {.letter = '$',
         .when = ringWon,
         .line =
             "The guard says, 'Sorry, the palace is being remodelled since the tyrant was overthrown. Please "
             "come back when it's finished.'"},
        {.letter = '$',
         .line = "The guard says, 'Night and day I will stand here and watch over the king's palace.'"},

        // The king.
        {.letter = '!',
         .stages = {TalkKing},
         .line = "The king says, 'I have not seen you before. Are your taxes paid? ...A staff, for me? Hmm, "
                 "a fine "
                 "one. Very well, in return I grant you access to the prison.'",
         .next = TalkLeader},
        {.letter = '!',
         .stages = {TestKing},
         .line = "The king says, 'Peasant, Obey Laws, Yield Freely, Or Ruin Mounts!' You are astounded: the "
                 "first "
                 "letters spell POLYFORM. The king is Polyform's servant!",
         .next = InformDispeller},
        {.letter = '!',
         .stages = {GotPill, GetPill},
         .line = "The king says, 'YOU! You blew up my palace! I'll throw you in prison for this life and the "
                 "next!'"},
        {.letter = '!',
         .line = "The king says, 'The Ring of Valor is a great talisman, but you don't need it. Go and fight "
                 "Polyform "
                 "instead!' The king chuckles happily."},

        // The prison guard.
        {.letter = '%',
         .stages = {SeePrisonGuard},
         .line = "The prison guard says, 'Ah... you have access to the prison. Proceed!'",
         .next = TalkDaughter,
         .edits = {{32, 44, "ABC"}},
         .redraw = true},
        {.letter = '%', .line = "The prison guard dozes peacefully."},

        // The daughter.
        {.letter = '2',
         .stages = {TalkDaughter},
         .line = "The daughter says, 'I knew my father would send someone! Meet me back at my house.' She "
                 "downs the "
                 "drink and disappears.",
         .next = MeetAtHouse,
         .talkCellBecomes = 'R',
         .edits = {{4, 40, "2"}},
         .redraw = true},
        {.letter = '2',
         .stages = {MeetAtHouse},
         .line = "The daughter says, 'I believe the tyrant is Polyform's servant in disguise. Only a "
                 "Dispeller can "
                 "make him show his true appearance. After my chant, search for him outside.' She mutters an "
                 "incantation...",
         .next = TalkDispeller,
         .edits = {{23, 9, "3"}}},
        {.letter = '2',
         .when = ringWon,
         .line = "The daughter hugs you. 'Thank you for freeing Tyrolia from the evil hands of Polyform! "
                 "Without you "
                 "we would have lived in eternal poverty.'"},
        {.letter = '2', .line = "The daughter says, 'We must overthrow that tyrant before he ruins us all!'"},

        // The Dispeller.
        {.letter = '3',
         .stages = {TalkDispeller},
         .line =
             "The Dispeller says, 'Here is the test. I give you the Dispeller sense: if the king speaks, the "
             "first letters of his words will spell out Polyform, if he is a true servant.'",
         .next = TestKing},
        {.letter = '3',
         .stages = {InformDispeller},
         .line = "The Dispeller says, 'The king must have got wind of your intent: he has blocked off all "
                 "visitors. Bring me a jewel, and I'll send for some very special equipment.'",
         .next = GetJewel,
         .then = guardBackAtGate},
        {.letter = '3',
         .stages = {GotJewel},
         .line = "The Dispeller says, 'Hehehe... go give those guards a boom!'",
         .next = Boom},
        {.letter = '3',
         .stages = {GetPill},
         .line = "The Dispellers says, 'NICE! Make the king swallow this pill and he should reveal himself.'",
         .next = GotPill},
        {.letter = '3',
         .line =
             "The Dispeller says, 'Cursed? Hexed? Possessed? Call 1-800-DISPELL-ME! We dispel it, or your "
             "curse back!'"},

        // The palace chefs and guards.
        {.letter = '#',
         .stages = {GotPill},
         .line = "You drop the pill into the chef's vichyssoise. The king is served and downs it in one "
                 "gulp... and "
                 "bursts out in his true form!",
         .next = FightDeathKnight,
         .edits = {{15, 21, "RlR"}},
         .redraw = true},
        {.letter = '#', .lineOf = chefLine},
        {.letter = '@', .lineOf = guardLine},

        // The weight man offers his training at every stage.
        {.letter = '6', .then = offerWeightTraining},
    };
    return table;
}

// Adapts the steps table to the callback shape talkInTown expects; letter is the cell letter of
// whoever was spoken to.
bool answers(TownScreen& town, char letter) {
    return answerFromSteps(town, steps(), letter);
}

} // namespace

// Unlike the stone circle, Tyrolia also hangs the weight man's timer (endWeightTraining) and key
// release (countPush) on the screen, since the '6' step's offerWeightTraining starts a session
// that these hooks carry on and finish; the filled hooks are moved into the screen's registry.
void registerTyroliaQuest() {
    TownQuestHooks hooks;
    hooks.talk = [](TownScreen& town) { return talkInTown(town, answers); };
    hooks.weightTick = endWeightTraining;
    hooks.keyUp = countPush;
    setTownQuestHooks(screens::Tyrolia, std::move(hooks));
}

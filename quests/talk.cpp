// The townsfolk every town has: the banker, the innkeeper, the apothecary, the ordinary doors
// and the exit vortex, and what a quest does the same way in every town.
#include "talk.h"

#include "map/cells.h"

#include "core/game_state.h"
#include "core/music.h"
#include "core/screen_names.h"
#include "core/shared_procedures.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/screens.h"

namespace {

// Two banker thank-you lines, each shared through bankThanks by the towns that use it.
const char* const kThanksForBusiness = "The banker says, 'Thank you for doing business with Cyter's Bank.'";
const char* const kThanksComeAgain =
    "The banker says, 'Thank you! Please visit us again! Have a good day, sir'";

// What one town's shared entries are. A letter '\0' means the town has no such person.
struct TownFolk {
    const char* town;
    // Map letters that call each person; a '\0' never matches, because answerShared returns before
    // testing a '\0' letter.
    char banker;
    char innkeeper;
    char apothecary;
    const char* doorLine; // nullptr: "G" is not a door here
    const char* bankThanks;
    // Follows the standard goodbye after a No, unless bankFarewell replaces the whole line.
    const char* namingNote;
    // When set, talkInTown calls platform::randomize after every talk that stays in town; only
    // Dalmuth and Osgaloth set it.
    bool reseedAfterTalk;
    // Member pointer into GameState; awardTalisman sets G.*talisman to true.
    bool GameState::*talisman; // nullptr: the town gives none
    const char* statusPicture;
    // Whether awardTalisman redraws at once after writing the vortex; otherwise the change shows
    // at the next redraw.
    bool redrawOnAward;
    const char* bankFarewell; // the banker's whole line after No where the town has its own;
                              // nullptr: the farewell and the naming note
};

// Looked up by town name; a town absent here answers no shared entries and gets no reseed or
// talisman.
const TownFolk kTownFolk[] = {
    {screens::Dalmuth, '7', '8', '9',
     "The door opens easily. It must be well oiled, since it makes no noise. You see the mayor standing "
     "inside.",
     kThanksForBusiness, "Many fantasy towns end in 'th', and Dalmuth would not be left out.", true,
     &GameState::PendantOfChanneling, "imgpendant", true, nullptr},
    {screens::Osgaloth, '6', '3', '8', "The door opens. It was really heavy, must be solid wood.",
     kThanksComeAgain, "Osgaloth borrows its name from a province of a game played online.", true,
     &GameState::SheathOfKingAster, "imgsheath", true, nullptr},
    {screens::Peromatica, '8', '9', '\0',
     "You use your incredible strength to open the door. You wonder why there isn't a doorman.",
     kThanksComeAgain, "'Pero' as in Spanish, and 'matica' because it sounds like a land of magic.", false,
     &GameState::CrystalStaff, "imgcs", false, nullptr},
    {screens::Palleth, '8', '9', '\0',
     "You kick the door open with your foot. What else would you use, your ear??", kThanksComeAgain,
     "Take the word 'appalled', drop its first two letters, and Palleth is not far off.", false,
     &GameState::GoldenGloves, "imggloves", false, nullptr},
    {screens::Tyrolia, '8', '9', '7', "You open the door. Just like a normal person.", kThanksForBusiness,
     "The word 'tyrant' inspired the name, and its ending seemed fitting.", false, &GameState::RingOfValor,
     "imgring", false, nullptr},
    {screens::SCircle, '8', '9', '\0', nullptr, kThanksComeAgain,
     "The Stone Circle is named after a famous ring of standing stones from the ancient world.", false,
     nullptr, nullptr, false,
     "The banker says, 'Come again! Have a good day, sir.' Naming of Town Info: Stonehenge sound familiar?"},
    {screens::Ogrin, '8', '9', '7', "The doors opens silently. Strange.", kThanksForBusiness,
     "Ogrin was a dragon, the first creation in a role-playing game once played with friends over instant "
     "messaging.",
     false, &GameState::DragonStone, "imgstone", true, nullptr},
};

// Linear search on the screen's data name; nullptr when no row names the town.
const TownFolk* townFolk(const TownScreen& town) {
    const std::string name = town.data().name;
    for (const TownFolk& f : kTownFolk) {
        if (name == f.town) return &f;
    }
    return nullptr;
}

void bank(TownScreen& town, const TownFolk& folk) {
    if (platform::askYesNo("Welcome to Cyter's Bank! Would you like to manage your account?",
                           "Cyter's Bank")) {
        Go_To_Bank();
        town.say(folk.bankThanks); // into the hidden town's log
    } else if (folk.bankFarewell) {
        town.say(folk.bankFarewell);
    } else {
        // For example, Dalmuth has no bankFarewell, so No writes the goodbye, G.NL, "Naming of
        // Town Info: " and its note.
        town.say("The banker says, 'Alright then, come again anytime. Have a good day!'" + G.NL +
                 "Naming of Town Info: " + folk.namingNote);
    }
}

void inn(TownScreen& town) {
    Visit_Inn();
    town.say("The innkeeper says, 'Thank you for visiting Odelian's Inn.'");
}

void apothecary(TownScreen& town) {
    if (platform::askYesNo("Would you like to purchase some potions?", "Apothecary")) {
        Visit_Apothecary();
        town.say("The apothecary says, 'Nice doing business with you.'");
    } else {
        town.say("The apothecary says, 'Perhaps another time. Good luck on your journey, Supreme " +
                 G.CharType + ".'");
    }
}

void door(TownScreen& town, const TownFolk& folk) {
    // The door cell becomes 'R' and the view is redrawn before the line is logged.
    setTalkCell('R');
    town.Draw_Position();
    town.say(folk.doorLine);
}

// The exit vortex: the town's music stops, the town selection comes, and the town goes.
void vortex(TownScreen& town) {
    stopTownMusic();
    if (platform::Form* towns = platform::findScreen(screens::Townselection)) towns->show();
    town.unload();
}

// Left marks the vortex: the town has been unloaded, so talkInTown must not touch it further.
enum class Shared { None, Answered, Left };

Shared answerShared(TownScreen& town, char letter) {
    const TownFolk* folk = townFolk(town);
    if (!folk || letter == '\0') return Shared::None;
    // 'V' needs no table field: it is tested before any person and leaves every listed town.
    if (letter == 'V') {
        vortex(town);
        return Shared::Left;
    }
    // Tested in order banker, innkeeper, apothecary, then door; the first match wins, and 'G' is a
    // door only where doorLine is set, so not in SCircle.
    if (letter == folk->banker)
        bank(town, *folk);
    else if (letter == folk->innkeeper)
        inn(town);
    else if (letter == folk->apothecary)
        apothecary(town);
    else if (letter == 'G' && folk->doorLine)
        door(town, *folk);
    else
        return Shared::None;
    return Shared::Answered;
}

} // namespace

// The cell one row above the character, the one a talk addresses.
char talkLetter() {
    return cellAt(charRow(-1), charColumn(0));
}

void setTalkCell(char letter) {
    setCell(charRow(-1), charColumn(0), letter);
}

bool talkInTown(TownScreen& town, TownAnswers own) {
    const char letter = talkLetter();
    // The town's own entries answer first; the shared ones are tried only when there are none or
    // they decline the letter.
    if (!(own && own(town, letter))) {
        // After the vortex the town is gone, so the reseed is skipped and false reaches the
        // caller.
        if (answerShared(town, letter) == Shared::Left) return false;
    }
    // Reached also when no entry answered: a Dalmuth talk to a letter nobody answers still reseeds
    // and returns true.
    if (const TownFolk* folk = townFolk(town); folk && folk->reseedAfterTalk) platform::randomize();
    return true;
}

void enterStage(TownScreen& town, const char* stage) {
    // The stage is set before showItemsOfStage so the pictures shown are those of the new stage.
    G.QuestItem = stage;
    town.showItemsOfStage();
}

void awardTalisman(TownScreen& town, const std::string& line, const char* lastStage) {
    const TownFolk* folk = townFolk(town);
    town.say(line);
    // Line and stage come first for every town; a town with no row or no talisman stops here, so
    // SCircle gets no flag, vortex or picture.
    enterStage(town, lastStage);
    if (!folk || !folk->talisman) return;
    G.*folk->talisman = true;
    // (3, 4) is the town's start cell, where the exit vortex appears.
    setCell(3, 4, 'V');
    if (folk->redrawOnAward) town.Draw_Position();
    // The picture is shown only while the status screen is loaded.
    if (platform::Form* status = platform::loadedScreen(screens::Status))
        status->picture(folk->statusPicture).setVisible(true);
}

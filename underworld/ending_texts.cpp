/*
 * Builds the text the ending's text box shows: the two parts of the story, the caption of each
 * parade member, the credits and the developer-screen hint. Most of the text is fixed. The pieces
 * that differ from game to game come in as arguments or are looked up at the moment of the call:
 * the class, the hero's name, the time played and the access code.
 */
#include "ending_texts.h"

#include "core/access_code.h"
#include "core/game_state.h"
#include "core/introduction.h"
#include "map/monsters.h"

// The class name is placed right after "High", so "Knight" gives "as a High Knight and a member of
// the Grand Court".
std::string FirstStoryText(const std::string& charType) {
    return "With Polyform defeated, you warp back into the Village of Thrain, where representatives from all "
           "of the "
           "towns have gathered to celebrate the victory over Polyform. Now, as a High " +
           charType +
           " and a member of the Grand Court, you can relax and solve the problems of the world with your "
           "peers.";
}

const char* const SecondStoryText = "Historians and journalists will come from all over to hear your story "
                                    "and spread it throughout the land. Years "
                                    "of peace will reign while the Dark Wizards and Knights flounder without "
                                    "a leader. For your deeds you have "
                                    "earned a great reward from both the Council of Wizards and the Hall of "
                                    "Knights. And now you wait for the "
                                    "parade to begin...";

const char* CastCaption(int letter) {
    // Letters 'a' to 'u' take the monster name that monsterName gives for that map letter. 'v' to
    // 'y' are bosses with fixed captions here. Any other letter falls to nullptr, including the
    // 'z' the parade reaches once everyone has walked.
    if (letter >= 'a' && letter <= 'u') return monsterName(static_cast<char>(letter));
    switch (letter) {
    case 'v':
        return "Skeleton Commander";
    case 'w':
        return "Eretharr, the Undead King";
    case 'x':
        return "Knight Polyform";
    case 'y':
        return "Wizard Polyform";
    default:
        return nullptr;
    }
}

std::string CreditsText(const std::string& charName, int hours, int minutes, int seconds) {
    // Parts are separated by a blank line, which is two G.NL in a row. The time is printed as
    // plain numbers with no padding, so 1, 5 and 9 read "1 hours, 5 minutes, 9 seconds".
    const std::string& nl = G.NL;
    return "VARNHOLM" + nl + nl + kCreatorLine + nl + nl + "Starring " + charName +
           ", the hero who defeated Polyform." + nl + nl + "Time played: " + std::to_string(hours) +
           " hours, " + std::to_string(minutes) + " minutes, " + std::to_string(seconds) + " seconds" + nl +
           nl + "Thank you for playing!";
}

std::string DeveloperHint() {
    // The access code is fetched on each call, so the hint always quotes whatever accessCode
    // returns at that moment.
    return "Patience is rewarded. Upon starting Varnholm, make sure the Quit button is highlighted and type "
           "in '" +
           accessCode() +
           "' to gain access to the Developer Screen, which has loads of cheats. Hope you enjoyed the "
           "game!";
}

/*
 * Holds the fixed narration for each stop of the Underworld walk as string constants, and
 * ProphetHint, which picks the prophet's words by number and by class. Hint 0 is built from one
 * shared template and changes only in which two talismans it names as helpful and which as
 * useless. Hints 1 to 7 come from a plain table. Every string here lives for the whole program, so
 * callers may keep the pointers they are given.
 */
#include "narration.h"

#include <array>

namespace narration {

const char* const Arrival = "Your spirit rises, and you find yourself in the Underworld. You can rise again "
                            "to fight, but the way back to "
                            "the living is hard. No one here can fight, for everyone around you is a spirit, "
                            "and so are you. And beware: a "
                            "demon may try to follow you out to the overworld.";

const char* const Gatekeeper =
    "The gatekeeper searches his great book, finds your name, and lets you in. Beyond the gates lies an open "
    "square with several buildings, each with a sign above its door. Only a couple of them need a visit.";

// The spirit's hint about the shape of the answers matches the riddle table: 'e' and 'r' are the
// one-letter answers, and 'an equal', 'your name' and 'my parents' are the two-word ones.
const char* const DeathFairyShop =
    "You walk straight through the door, as spirits do, and find a spirit sitting among shelves of jars. In "
    "each "
    "jar flutters a Death Fairy. The spirit says, 'Solve five of my riddles, and one of these is yours.' All "
    "the "
    "answers are one word, except two answers of one letter and three of two words.";

const char* const Temple = "You enter a temple with a great circle drawn in the middle of its floor. As you "
                           "stand inside the circle, the "
                           "voices of the gods fill the room: 'We will show you our symbols and tell you our "
                           "names. Remember them well, "
                           "or you may never get out of the Underworld.'";

const char* const GuardRefuses = "The guard stops you, and says, 'You have not attained what you need to "
                                 "pass this place! Go back, and come "
                                 "back when you have.'";

const char* const GuardLetsPass =
    "The guard stops you, and says, 'Show me what you have attained!' He looks you over for a long moment, "
    "then "
    "bursts out laughing. 'I'm only joking. Go on through.' He opens the second gates for you.";

const char* const BackOutside = "You head back outside, and look around again.";

const char* const BackOutsideHouseGone =
    "You head back outside, and look around again. To your surprise, the Prophet's house disappears.";

const char* const HallOfTheGods =
    "You enter the Hall of the Gods. Pelositpr, the God of the Underworld, speaks: 'Here is your test. The "
    "symbol "
    "of one of the gods and goddesses will appear before you, and you must name it.'";

// The objects the final room then offers are listed by position in kObjects; each outcome there
// changes the game state for good, as this warning says.
const char* const FinalRoom =
    "You are led into a room, and you look at a table with 9 different objects on it: an apple, an orange, a "
    "sword "
    "with a ruby embedded in the hilt, a bottle containing a blue flame, a block of ice, a pen, a bow, a "
    "grapefruit "
    "and a stone. Pelositpr says, 'Choose carefully, for an irreversible process will take place.'";

const char* const GreatWind =
    "A great wind blows, and you feel yourself becoming more solid. A hole opens up in the ceiling above "
    "you, and "
    "you are sucked up. Suddenly, light fills your eyes, and you squint as you land on the ground. The hole "
    "disappears, and you feel yourself alive again!";

namespace {

// Wamin's advice, the same for both classes but for which talismans help.
std::string waminsAdvice(const char* helpful, const char* useless) {
    // The first literal is wrapped in std::string so that each following + joins strings rather
    // than adding to a pointer. The helpful talismans are inserted after "the Holy Staff, " and
    // before ", and the all-powerful Xenir Sword." The useless ones start a new sentence, which is
    // why both callers capitalise "The".
    return std::string("You step straight through the wall into the prophet's house. Inside waits the spirit "
                       "of Wamin, an "
                       "old woman who once served the great kings. 'Polyform watches your every step,' she "
                       "says, 'so do "
                       "not hope to surprise him. Gather the talismans of power: the Ring of Valor, the "
                       "Scepter of King "
                       "Arasthenes, the Staff of the Elements, the Dragon Stone, the Holy Staff, ") +
           helpful + ", and the all-powerful Xenir Sword. " + useless +
           " will do you no good. There is time enough to collect them, but not all of them are required.'";
}

// Hints 1 to 7, stored at index number minus 1.
const std::array<const char*, 7> kLaterHints = {
    "The prophet looks up from her scrolls. 'Some enemies you will never meet while gaining experience in "
    "the free "
    "battles. They wait only in the towns, and they are much stronger than their counterparts. The thief is "
    "one of "
    "them: he carries a great deal of money, and he is well worth killing.'",

    "A passing spirit shoves you, and you tumble into the prophet's house. She helps you up and says, 'The "
    "test "
    "ahead of you is very hard. You must know the names and the symbols of the gods, or there is no way out "
    "of "
    "here. Go and talk to the gods, and memorise their symbols and their names.'",

    "The prophet whispers, 'Beware the Reaper and the Death Knight. They can kill you at once, without a "
    "chance to "
    "defend yourself. The Holy Staff protects against them, but nothing can save one who is too weak. And "
    "whoever "
    "loses to the undead warriors is sent straight to the Underworld.'",

    "The prophet smiles. 'Explore every part of each town, for some places are found in no other way. Above "
    "all, "
    "find the place of each town's talisman: that is essential.'",

    "You try the door, bounce off the wall, and land in a heap in the prophet's house. 'The Xenir Sword,' "
    "she "
    "says, 'may be harder to earn than the fight with Polyform itself, but it makes that battle much easier. "
    "Polyform can heal himself, so a high level or the Xenir Sword is a necessity.'",

    "You climb onto the roof and drop down the chimney into the prophet's house. Brushing off the soot, she "
    "tells "
    "you of a victory over Polyform. 'He hides in a certain place, and finding him matters most of all. Each "
    "town "
    "has a special task that affects your morality: a very evil character would join Polyform, while a very "
    "good "
    "one would gain the powers to crush him.'",

    "As you enter, the spirit of a jester drifts past and tells someone nearby that his name is LaBan. The "
    "prophet "
    "says, 'Remember that name. One day a king will ask whether you have seen his jester, and the right "
    "answer "
    "will earn you something great.'",
};

} // namespace

const char* ProphetHint(int number, const std::string& charType) {
    // Both forms are built on the first call and kept in statics until the program ends, so the
    // c_str pointers handed out stay valid after the function returns. Both are built even when
    // only one class is ever asked for.
    static const std::string knight = waminsAdvice("the Sheath of King Aster, the Golden Gloves of Combat",
                                                   "The Crystal Staff and the Pendant of Channeling");
    static const std::string wizard =
        waminsAdvice("the Crystal Staff, the Pendant of Channeling",
                     "The Sheath of King Aster and the Golden Gloves of Combat");
    // Hint 0 depends on the class. Any charType other than exactly "Knight" or "Wizard", with the
    // same capitals, gives nullptr.
    if (number == 0) {
        if (charType == "Knight") return knight.c_str();
        if (charType == "Wizard") return wizard.c_str();
        return nullptr;
    }
    // Numbers below 0 or above 7 give nullptr; number 7 reads kLaterHints[6].
    if (number < 1 || number > 7) return nullptr;
    return kLaterHints[static_cast<std::size_t>(number - 1)];
}

} // namespace narration

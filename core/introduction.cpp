/*
 * Runs the title screen. Form_Load sets the start values, and a class button then fills in
 * CharType; the Knight is chosen only after a typed word that swordOf recognises. Begin asks for a
 * name, gives the starting potions and money, loads the music and status screens hidden, and shows
 * the town selection; Continue loads a saved game instead. Every typed name or word goes through
 * askSavableText, which asks again until the text can be written to a saved game. Keys pressed on
 * Quit feed the access code that opens the developer screen.
 */
#include "introduction.h"

#include "access_code.h"
#include "arithmetic.h"
#include "character_class.h"
#include "game_state.h"
#include "save_file.h"
#include "saved_game.h"
#include "screen_names.h"
#include "swords.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <array>

using namespace platform;

namespace {

const char* kWelcome =
    "Welcome, Traveler, to Varnholm. You should have finished Farlumen, since it is essential to your "
    "journey. "
    "Please refresh my memory on what character you are. You are to go to the towns to collect talismans "
    "that "
    "will allow you to fight and defeat Polyform, the High Dark Wizard. Some of the talismans you will "
    "collect "
    "may not help you, so you may skip some of the towns during your journey. Now, are you ready?";

// The saved-game file cannot hold a double quote or a line break in a text (a pasted answer
// can carry one), nor a text of more than kSavedTextMost bytes, so such a name or word is
// refused and asked for again: the game could never be saved with it. The most is counted
// in bytes, as the file holds the text, and the message says so.
std::string askSavableText(const std::string& prompt, const std::string& title) {
    // The loop ends only at the return, so an empty answer, which passes both checks, comes back
    // as the empty text.
    for (;;) {
        std::string answer = inputBox(prompt, title);
        // Any one of the three characters refuses the whole answer.
        if (answer.find_first_of("\"\r\n") != std::string::npos) {
            msgBox(
                "Names and words may not contain the double quote character (\") or a line break. Please try "
                "again.");
        } else if (answer.size() > kSavedTextMost) {
            // size() counts bytes, not letters, so a name of kSavedTextMost letters is refused if
            // even one letter takes two bytes.
            msgBox("Names and words may be at most " + std::to_string(kSavedTextMost) +
                   " bytes long; a letter outside the English alphabet takes two or more. Please try again.");
        } else {
            return answer;
        }
    }
}

} // namespace

Introduction::Introduction() : Form(screens::Introduction) {
    cmdstart.onClick = [this] { cmdstart_Click(); };
    cmdquit.onClick = [this] { cmdquit_Click(); };
    cmdquit.onKeyDown = [this](int code, int shift) { cmdquit_KeyDown(code, shift); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    cmdmusic.onClick = [this] { cmdmusic_Click(); };
    Label3.onClick = [this] { Label3_Click(); };
}

void Introduction::design() {
    setCaption("Varnholm");
    setClientSize(594, 179);
    setPosition(247, 255);
    lblexplain.setGeometry(0, 0, 593, 81);
    lblexplain.setCaption(kWelcome);
    lblexplain.setFont({"MS Sans Serif", 9.75, true});
    cmdstart.setGeometry(8, 96, 97, 33);
    cmdstart.setCaption("Begin your Journey");
    // Begin stays off until a class is chosen; both class buttons turn it on.
    cmdstart.setEnabled(false);
    cmdquit.setGeometry(112, 96, 89, 33);
    cmdquit.setCaption("Quit");
    Label1.setGeometry(360, 88, 193, 25);
    Label1.setCaption("Choose your character");
    Command1.setGeometry(352, 120, 113, 41);
    Command1.setCaption("Supreme Wizard");
    Command2.setGeometry(472, 120, 113, 41);
    Command2.setCaption("Supreme Knight");
    Label2.setGeometry(8, 144, 153, 33);
    Label2.setCaption("If you've played before, click on Continue to load your status.");
    Command3.setGeometry(168, 144, 97, 33);
    Command3.setCaption("Continue");
    Label3.setGeometry(584, 168, 9, 9);
    cmdmusic.setGeometry(208, 96, 97, 33);
    cmdmusic.setCaption("Just the Music");
    // The jukebox button works only when a Music screen is registered, since cmdmusic_Click looks
    // that screen up.
    cmdmusic.setEnabled(screenRegistered(screens::Music));
    setTabOrder({&lblexplain, &cmdstart, &cmdquit, &Label1, &Command1, &Command2, &Label2, &Command3, &Label3,
                 &cmdmusic});
}

void Introduction::Form_Load() {
    // The access-code letters are emptied, so keys typed on an earlier visit do not count toward
    // the code.
    Dactivate.clear();
    setStartValues();
    randomize();
}

void Introduction::Command1_Click() {
    msgBox("Supreme Wizard Character Selected.");
    Command1.setVisible(false);
    Command2.setVisible(false);
    Label1.setCaption("Character Selected");
    G.CharType = "Wizard";
    cmdstart.setEnabled(true);
    Command3.setEnabled(true);
    // Level is 1 from setStartValues, so the Wizard starts with 450 magic.
    G.MP = Max_MP();
}

void Introduction::Command2_Click() {
    // The word is kept in upper case, so swordOf sees it the same way however it was typed; it is
    // stored even when no sword matches.
    G.SwordWord = upperCase(askSavableText(
        "Type in the word that activates your magic sword. You were given this word in Farlumen.", ""));
    if (const Sword* sword = swordOf(G.SwordWord)) {
        msgBox(std::string("Supreme Knight Character Selected. Your sword is ") + sword->name + ".");
        Command1.setVisible(false);
        Command2.setVisible(false);
        Label1.setCaption("Character Selected");
        G.CharType = kKnight.type;
        cmdstart.setEnabled(true);
        Command3.setEnabled(true);
        // Replaces the Wizard's start life with the Knight's 600 at Level 1.
        G.HP = Max_HP();
        return;
    }
    // The class buttons stay visible, so the player may try another word or pick the Wizard.
    msgBox("Invalid word. I don't think you'll be very effective in battle with that kind of memory!");
}

void Introduction::cmdstart_Click() {
    G.CharName = askSavableText("What is your name?", "Varnholm");
    if (G.CharName.empty()) {
        msgBox("You didn't enter in a name, Stranger!");
        G.CharName = "Stranger";
    } else if (G.CharName == "Cheater") {
        msgBox("You can't have that name!");
        G.CharName = "Stranger";
    }
    msgBox("Your name is " + G.CharName + ". If you are displeased, begin your journey anew.");
    // Only a recognised class gets potions; the money and the play clock are set either way.
    if (G.CharType == "Knight") {
        G.LifePotions = 5;
    } else if (G.CharType == "Wizard") {
        G.LifePotions = 5;
        G.MagicPotions = 3;
        G.RefillingPotions = 2;
    }
    G.Money = 10000;
    G.Seconds = G.Minutes = G.Hours = 0;
    // Music and Status are loaded but kept hidden so that they exist during play; only the town
    // selection is shown.
    if (Form* music = findScreen(screens::Music)) {
        music->load();
        music->hide();
    }
    if (Form* status = findScreen(screens::Status)) {
        status->load();
        status->hide();
    }
    if (Form* towns = findScreen(screens::Townselection)) {
        towns->load();
        towns->show();
    }
    unload();
}

void Introduction::Command3_Click() {
    // The title screen stays open when Continue_Saved_Game returns false.
    if (Continue_Saved_Game()) unload();
}

void Introduction::cmdmusic_Click() {
    if (Form* music = findScreen(screens::Music)) music->show();
    unload();
}

void Introduction::cmdquit_Click() {
    quitProgram(0);
}

void Introduction::cmdquit_KeyDown(int keyCode, int) {
    // Each key code goes to feedAccessCode along with the letters typed so far; when it reports
    // true, the developer screen is loaded and shown.
    if (feedAccessCode(Dactivate, keyCode)) {
        if (Form* dev = findScreen(screens::Developer)) {
            dev->load();
            dev->keepCaptionClear(*this);
            dev->show();
        }
    }
}

void Introduction::Label3_Click() {
    msgBox(
        std::string(
            "Varnholm was created on Thursday, June 27, 2002, 3:17:42 PM and finished on August 5th, 2005, "
            "2:11:29 PM. ") +
        kCreatorLine);
}

// Closing the title screen's window ends the program.
void Introduction::Form_CloseBox() {
    quitProgram(0);
}

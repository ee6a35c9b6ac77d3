/*
 * Plays the end-credits screen: Form_Load starts the credits music, resets the parade state and
 * calls Init_Game, which shows the village and the first story text. From there a chain of timers
 * drives it, each switching itself off and the next on: tmrtext swaps the story, tmrppause starts
 * the parade, tmrcast walks one cast member per letter with tmrcpause holding each at the middle,
 * and tmrreveal finally replaces the credits text. ENumber, Middle, Spaced, I_X and I_Y carry the
 * parade between ticks.
 */
#include "ending_screen.h"

#include "ending_texts.h"

#include "core/game_state.h"
#include "core/screen_names.h"

#include "platform/app.h"

using namespace platform;

namespace {
constexpr Color kStoryText = 0xFF0000FFu; // blue on black
constexpr int kParadeRow = 4;             // two rows above the character
constexpr int kFirstColumn = 4;           // the left edge of the view
constexpr int kStepsPerHalf = 4;
// The parade covers members 'a' through 'y'; reaching this letter ends it.
constexpr std::int16_t kParadeOver = 'z';
} // namespace

Ending::Ending() : Form(screens::Ending) {
    cmdquit.onClick = [this] { cmdquit_Click(); };
    tmrtext.onTimer = [this] { tmrtext_Timer(); };
    tmrppause.onTimer = [this] { tmrppause_Timer(); };
    tmrcast.onTimer = [this] { tmrcast_Timer(); };
    tmrcpause.onTimer = [this] { tmrcpause_Timer(); };
    tmrreveal.onTimer = [this] { tmrreveal_Timer(); };
    midiplayer.onDone = [this](int code) { midiplayer_Completed(code); };
}

void Ending::design() {
    setCaption("The End");
    setClientSize(574, 232);
    TxtText.setGeometry(248, 8, 321, 185);
    TxtText.setMultiLine(true);
    TxtText.setVerticalScrollBar(true);
    TxtText.setFont({"Comic Sans MS", 9.75, true});
    TxtText.setForeColor(kStoryText);
    TxtText.setBackColor(kBlack);
    TxtText.setLocked(true);
    cmdquit.setGeometry(376, 192, 65, 33);
    cmdquit.setCaption("Quit");
    // Hidden until the parade ends.
    cmdquit.setVisible(false);
    midiplayer.setVisible(false);
    village.design();
}

void Ending::Form_Load() {
    midiplayer.wait = false;
    midiplayer.notify = true;
    midiplayer.deviceType = "Sequencer";
    midiplayer.fileName = "cred.mid";
    midiplayer.command("Open");
    midiplayer.command("Play");
    ENumber = 'a';
    Middle = false;
    Spaced = 0;
    Init_Game();
}

void Ending::Init_Game() {
    show();
    village.writeVillage();
    TxtText.setText("");
    Draw_Position();
    TxtText.setText(FirstStoryText(G.CharType));
    tmrtext.setEnabled(true);
}

void Ending::Form_Paint() {
    Draw_Position();
    TxtText.caretToEnd();
}

void Ending::tmrtext_Timer() {
    TxtText.setText(SecondStoryText);
    tmrtext.setEnabled(false);
    tmrppause.setEnabled(true);
}

// Places the parade's start and shows the first member's caption before the walk begins.
void Ending::tmrppause_Timer() {
    I_X = kFirstColumn;
    I_Y = kParadeRow;
    TxtText.setText(CastCaption('a'));
    tmrcast.setEnabled(true);
    tmrppause.setEnabled(false);
}

// Each member walks in from the left, stops above the character, and walks on out of view.
void Ending::tmrcast_Timer() {
    // From column 4 a member walks cells 4 to 7, pauses with I_X at 8, then walks cells 8 to 11.
    if (Spaced < kStepsPerHalf) {
        // Filling the cell behind with 'A' erases the member's previous step.
        setCell(I_Y, I_X - 1, 'A');
        setCell(I_Y, I_X, static_cast<char>(ENumber));
        Draw_Position();
        ++I_X;
        ++Spaced;
    } else if (!Middle) {
        Middle = true;
        Spaced = 0;
        tmrcast.setEnabled(false);
        tmrcpause.setEnabled(true);
    } else {
        Middle = false;
        Spaced = 0;
        ++ENumber;
        I_X = kFirstColumn;
        if (ENumber == kParadeOver) {
            tmrcast.setEnabled(false);
            TxtText.setText(CreditsText(G.CharName, G.Hours, G.Minutes, G.Seconds));
            tmrreveal.setEnabled(true);
            cmdquit.setVisible(true);
        }
        // Only a non-null caption replaces the text.
        if (const char* caption = CastCaption(ENumber)) TxtText.setText(caption);
    }
}

void Ending::tmrcpause_Timer() {
    tmrcast.setEnabled(true);
    tmrcpause.setEnabled(false);
}

void Ending::tmrreveal_Timer() {
    TxtText.setText(DeveloperHint());
    tmrreveal.setEnabled(false);
}

// The credits music plays again from the start each time it has played to its end.
void Ending::midiplayer_Completed(int notifyCode) {
    // Only notify code 1 restarts the music; any other code is ignored.
    if (notifyCode != 1) return;
    midiplayer.command("Prev");
    midiplayer.command("Play");
}

void Ending::cmdquit_Click() {
    quitProgram(0);
}

// Closing the window ends the game as "Quit" does: there is no way back into it.
void Ending::Form_CloseBox() {
    cmdquit_Click();
}

/*
 * Shows the quit screen. The constructor connects each button to its handler, design lays out the
 * controls, and Form_Load shows a portrait by character class. The portrait is copied from one of
 * two hidden picture boxes into imgload. Saving goes in order through the file dialog, a snapshot
 * of G, writeSavedGame and writeFileAtomically. A failure at any step shows a message and stops
 * before the next step.
 */
#include "quit_screen.h"

#include "game_state.h"
#include "save_file.h"
#include "saved_game.h"
#include "screen_names.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/screens.h"

using namespace platform;

Quit::Quit() : Form(screens::Quit) {
    // The lambdas capture this, so they call into this form for as long as its buttons exist.
    cmdsave.onClick = [this] { cmdsave_Click(); };
    cmdexit.onClick = [this] { cmdexit_Click(); };
    cmdgoback.onClick = [this] { cmdgoback_Click(); };
}

void Quit::design() {
    setCaption("Quit");
    setClientSize(509, 369);
    setPosition(356, 192);
    cmdsave.setGeometry(8, 24, 113, 41);
    cmdsave.setCaption("Save Stats");
    cmdexit.setGeometry(56, 80, 121, 41);
    cmdexit.setCaption("Exit");
    cmdgoback.setGeometry(136, 24, 89, 41);
    cmdgoback.setCaption("Go back to Game");
    imgload.setGeometry(136, 128, 369, 241);
    imgwizard.setGeometry(296, 72, 27, 16);
    imgwizard.loadPicture("imgwizard");
    imgwizard.setVisible(false);
    imgknight.setGeometry(384, 48, 17, 9);
    imgknight.loadPicture("imgknight");
    imgknight.setVisible(false);
    setTabOrder({&cmdsave, &cmdexit, &cmdgoback});
}

// The portrait of the character's class.
void Quit::Form_Load() {
    // Any class other than Wizard or Knight clears the picture, so no earlier portrait stays on
    // view.
    if (G.CharType == "Wizard")
        imgload.setPictureFrom(imgwizard);
    else if (G.CharType == "Knight")
        imgload.setPictureFrom(imgknight);
    else
        imgload.clearPicture();
}

// "Save Stats". The file is written whole or not at all: a game the file cannot hold, or
// a write that fails, leaves any file of that name as it was.
void Quit::cmdsave_Click() {
    auto path = saveFileDialog(savedGameDialog("Save Game As"));
    if (!path) return;
    // The text is built and checked before the file is opened, so a game that writeSavedGame
    // refuses never touches the chosen path.
    SaveText file = writeSavedGame(takeSavedGame(G));
    if (!file.ok) {
        msgBox("The game cannot be saved: " + file.problem + ". No file was changed.", "Error");
        return;
    }
    std::string error;
    if (!writeFileAtomically(*path, file.text, &error)) {
        msgBox("The game could not be saved: " + error + ". No file was changed.", "Error");
        return;
    }
    msgBox("Status saved");
}

void Quit::cmdgoback_Click() {
    unload();
    // If the status screen is not loaded, findScreen gives null and only the location is shown.
    if (Form* status = findScreen(screens::Status)) status->show();
    Show_Location();
}

void Quit::cmdexit_Click() {
    // quitProgram is called only when the answer is yes; a no leaves the screen open.
    if (askYesNo("Are you sure you want to quit?")) quitProgram(0);
}

#include "saved_game.h"

#include "game_state.h"
#include "save_file.h"
#include "screen_names.h"
#include "shared_procedures.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/screens.h"

using namespace platform;

FileDialogOptions savedGameDialog(const std::string& title) {
    return {title, "SaveGame.vrh", "vrh", "Saved Games (*.vrh)|*.vrh|All Files (*.*)|*.*"};
}

namespace {

// The saved game is whole and checked: it becomes the game, and the saved town opens.
void restore(const SavedGame& saved, Form& town) {
    putSavedGame(saved, G);
    G.LoadingGame = true;
    if (Form* music = findScreen(screens::Music)) {
        music->load();
        music->hide();
    }
    Play_Town_Music();
    if (Form* status = findScreen(screens::Status)) {
        status->load();
        status->hide();
    }
    // The town's load sees LoadingGame and keeps the saved map, position and quest stage.
    town.show();
    G.LoadingGame = false;
}

} // namespace

bool Continue_Saved_Game() {
    auto path = openFileDialog(savedGameDialog("Load Saved Game"));
    if (!path) return false;
    // Only a regular file no larger than any saved game is read: a pipe or a device is
    // never opened, and a huge file never read.
    ReadResult read = readRegularFile(*path, kSavedGameMostBytes);
    switch (read.outcome) {
    case FileRead::Read:
        break;
    case FileRead::NotARegularFile:
    case FileRead::TooLarge:
        msgBox("Not a valid saved game", "Error");
        return false;
    case FileRead::CannotRead:
        msgBox("The saved game could not be read.", "Error");
        return false;
    }
    // Nothing of the game changes until the whole file has been read and checked.
    LoadResult file = readSavedGame(read.contents);
    switch (file.verdict) {
    case LoadVerdict::NotASavedGame:
    case LoadVerdict::Damaged:
        msgBox("Not a valid saved game", "Error");
        return false;
    case LoadVerdict::Forged:
        msgBox("You cheater! File deleted!");
        deleteFile(*path);
        quitProgram(0);
        return false;
    case LoadVerdict::Accepted:
        break;
    }
    Form* town = findScreen(file.game.Location);
    if (!town) {
        msgBox("The town of this saved game cannot be opened.", "Error");
        return false;
    }
    restore(file.game, *town);
    return true;
}

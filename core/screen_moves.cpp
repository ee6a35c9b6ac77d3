#include "arithmetic.h"
#include "game_state.h"
#include "music.h"
#include "shared_procedures.h"

#include "platform/screens.h"

using platform::findScreen;
using platform::Form;

namespace {
void hideIfThere(const char* name) {
    if (Form* f = platform::loadedScreen(name)) f->hide();
}
void showScreen(const char* name) {
    if (Form* f = findScreen(name)) f->show();
}
} // namespace

void Go_To_Bank() {
    Hide_Location();
    showScreen("Bank");
}

void Start_Battle() {
    if (auto* music = dynamic_cast<Music*>(findScreen("Music")); music && !music->Midi.empty()) {
        music->midiplayer.command("Close");
    }
    showScreen("Battle");
    Hide_Location();
}

void Leave_Underworld() {
    if (G.CharType == "Wizard") G.HP = clampedProduct(75, G.Level);
    else if (G.CharType == "Knight") G.HP = clampedProduct(150, G.Level);
    Show_Location();
    Play_Town_Music();
    if (Form* f = platform::loadedScreen("Underworld")) f->unload();
}

void Open_Save_Menu() {
    showScreen("Quit");
    hideIfThere("Status");
    Hide_Location();
}

void Visit_Inn() {}
void Visit_Apothecary() {}

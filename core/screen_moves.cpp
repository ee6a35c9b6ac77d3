// The shared moves that hand the window from one screen to another.
#include "arithmetic.h"
#include "character_class.h"
#include "game_state.h"
#include "music.h"
#include "screen_names.h"
#include "shared_procedures.h"

#include "platform/screens.h"

using platform::findScreen;
using platform::Form;

namespace {
void hideIfLoaded(const char* name) {
    if (Form* f = platform::loadedScreen(name)) f->hide();
}
// Loads the screen if need be, then shows it.
void showScreen(const char* name) {
    if (Form* f = findScreen(name)) f->show();
}
} // namespace

void Go_To_Bank() {
    Hide_Location();
    showScreen(screens::Bank);
}

void Start_Battle() {
    // A town piece chosen a moment ago must not start under the battle either.
    if (auto* music = dynamic_cast<Music*>(findScreen(screens::Music)); music && !music->Midi.empty())
        stopTownMusic();
    showScreen(screens::Battle);
    Hide_Location();
}

void Leave_Underworld() {
    // A quarter of the class maximum of hit points; magic points stay as they are.
    if (const CharacterClass* c = characterClass(G.CharType)) G.HP = quarterHP(*c);
    Show_Location();
    Play_Town_Music();
    if (Form* f = platform::loadedScreen(screens::Underworld)) f->unload();
}

void Open_Save_Menu() {
    showScreen(screens::Quit);
    hideIfLoaded(screens::Status);
    Hide_Location();
}

#include "music.h"

#include "shared_procedures.h"

Music::Music() : Form("Music") {}

void Music::design() { setCaption("Music"); }

void Play_Town_Music() {}

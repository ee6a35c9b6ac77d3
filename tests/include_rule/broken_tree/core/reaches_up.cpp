// Not built: the game core reaching up into the map engine, which the include rule forbids.
#include "game_state.h"
#include "map/town_screen.h"

// Process start to the title screen's first paint, the game's own way.
#include "first_paint.h"

#include "core/register_screens.h"
#include "platform/qt/run.h"
#include "platform/screens.h"

int main(int argc, char** argv) {
    registerCoreScreens();
    static QuitAtFirstPaint quitter;
    return platform::runGame(argc, argv, [] {
        qApp->installEventFilter(&quitter);
        platform::screen("Introduction").show();
    });
}

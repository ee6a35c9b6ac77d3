/*
 * Builds the fixture for the caption and overlap tests: a Qt session over the game's data folder,
 * with unscripted messages accepted and a fixed random seed, then loads each registered screen so
 * its window can be measured. Helpers find the loaded main windows, name widgets by their screen,
 * and list a window's named controls. remakeScreens clears and re-registers the screens so the
 * next load lays them out afresh.
 */
#include "laid_out_screens.h"

#include "app/register_game_screens.h"
#include "core/game_state.h"
#include "core/screen_names.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt/form_window.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <QApplication>
#include <QMainWindow>

using namespace platform;

const std::vector<const char*>& everyScreen() {
    static const std::vector<const char*> all = {
        screens::Townselection, screens::Status,      screens::Quit,    screens::Music,     screens::Bank,
        screens::Battle,        screens::Underworld,  screens::Ending,  screens::Developer, screens::Dalmuth,
        screens::Osgaloth,      screens::Peromatica,  screens::Palleth, screens::Tyrolia,   screens::SCircle,
        screens::Ogrin,         screens::Introduction};
    return all;
}

std::string screenOf(const QWidget* w) {
    // A form window is named by its form; any other window falls back to its title.
    if (auto* window = dynamic_cast<const qt::FormWindow*>(w->window()); window && window->form())
        return window->form()->name();
    return w->window()->windowTitle().toStdString();
}

std::string nameOf(const QWidget* w) {
    return screenOf(w) + " " + w->objectName().toStdString();
}

std::vector<QWidget*> screenWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Only main windows count; other top-level widgets are skipped.
        if (qobject_cast<QMainWindow*>(top)) windows.push_back(top);
    }
    return windows;
}

std::vector<QWidget*> controlWidgets(QWidget* window) {
    std::vector<QWidget*> widgets;
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main || !main->centralWidget()) return widgets;
    // Only named direct children of the central widget count, so widgets nested inside a control
    // are not listed.
    for (QWidget* w : main->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().isEmpty()) widgets.push_back(w);
    }
    return widgets;
}

void LaidOutScreens::SetUp() {
    session = std::make_unique<QtSession>();
    setDataFolder(VARNHOLM_DATA_DIR);
    dynamic_cast<ScriptedDialogs&>(dialogs()).acceptUnscriptedMessages = true;
    registerGameScreens();
    // The fixed seed makes random choices during loads repeat from run to run.
    seedRandom(5);
}

void LaidOutScreens::TearDown() {
    // Screens are cleared while the session still exists, the reverse of SetUp's order.
    clearScreens();
    session.reset();
}

void LaidOutScreens::loadEveryScreen() {
    for (const char* name : everyScreen()) {
        const std::string screenName = name;
        // Every other screen gets its own name as the location.
        G.Location = screenName == screens::Underworld || screenName == screens::Battle
                         ? std::string(screens::Dalmuth)
                         : screenName;
        dispatch([&] { screen(name).load(); });
    }
    // Events are processed once, after all loads, so every window is laid out before anything is
    // measured.
    session->processEvents();
}

void LaidOutScreens::remakeScreens() {
    clearScreens();
    registerGameScreens();
}

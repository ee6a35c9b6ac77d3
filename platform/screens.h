#pragma once
// The game's screens by name. Each screen is created on first use and lives for the run;
// being created is not being loaded.
#include "form.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using ScreenFactory = std::function<std::unique_ptr<Form>()>;

void registerScreen(const std::string& name, ScreenFactory factory);
bool screenRegistered(const std::string& name);
// The screen of that name, created on first use; throws std::out_of_range if unknown.
Form& screen(const std::string& name);
// nullptr when no screen of that name is registered.
Form* findScreen(const std::string& name);
// The screen if it has been created and is loaded, else nullptr.
Form* loadedScreen(const std::string& name);
template <class T> T& screenAs(const std::string& name) {
    return dynamic_cast<T&>(screen(name));
}
// Any screen loaded at all (the program ends when none is visible).
bool anyScreenVisible();
// The screens on view now, in the order of their names.
std::vector<Form*> visibleScreens();
// Every screen on view but `uncovered` repaints: a window or box that may have covered
// them has gone.
void repaintShownScreens(const Form* uncovered = nullptr);
// The screen `gone` was hidden or unloaded from `area`: the screens on view that its window
// covered there repaint (every screen on view when either place is unknown).
void repaintScreensUnder(const Form& gone, const std::optional<Rect>& area);
// Drops one screen and its registration, as if the game had no such screen (tests).
void forgetScreen(const std::string& name);
// Drops every screen and registration (tests).
void clearScreens();

} // namespace platform

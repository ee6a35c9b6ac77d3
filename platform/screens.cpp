#include "screens.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {
struct Registry {
    std::map<std::string, ScreenFactory> factories;
    std::map<std::string, std::unique_ptr<Form>> screens;
};
// Never destroyed. The screens, and with them their windows, go while the toolkit still stands:
// at the end of the run that made them (runGame, a QtSession) or at a test's reset. A program
// ended by exit() from inside the loop (Qt's own, when the display goes away) leaves them to the
// system: the static destructors run after Qt's own have begun to take it down.
Registry& registry() {
    static Registry& r = *new Registry;
    return r;
}
} // namespace

void registerScreen(const std::string& name, ScreenFactory factory) {
    registry().factories[name] = std::move(factory);
    registry().screens.erase(name);
}

bool screenRegistered(const std::string& name) {
    return registry().factories.count(name) > 0;
}

Form* findScreen(const std::string& name) {
    auto& r = registry();
    auto s = r.screens.find(name);
    if (s != r.screens.end()) return s->second.get();
    auto f = r.factories.find(name);
    if (f == r.factories.end()) return nullptr;
    auto made = f->second();
    Form* raw = made.get();
    r.screens[name] = std::move(made);
    return raw;
}

Form& screen(const std::string& name) {
    Form* f = findScreen(name);
    if (!f) throw std::out_of_range("no screen named " + name);
    return *f;
}

Form* loadedScreen(const std::string& name) {
    auto& r = registry();
    auto s = r.screens.find(name);
    if (s == r.screens.end() || !s->second->loaded()) return nullptr;
    return s->second.get();
}

bool anyScreenVisible() {
    for (auto& [name, f] : registry().screens) {
        if (f->visible()) return true;
    }
    return false;
}

std::vector<Form*> visibleScreens() {
    std::vector<Form*> out;
    for (auto& [name, f] : registry().screens) {
        if (f->visible()) out.push_back(f.get());
    }
    return out;
}

void repaintShownScreens(const Form* uncovered) {
    for (Form* f : visibleScreens()) {
        if (f != uncovered) f->paint();
    }
}

namespace {
bool meet(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}
} // namespace

void repaintScreensUnder(const Form& gone, const std::optional<Rect>& area) {
    for (Form* f : visibleScreens()) {
        if (f == &gone) continue;
        const std::optional<Rect> under = f->windowArea();
        if (!area || !under || meet(*area, *under)) f->paint();
    }
}

void forgetScreen(const std::string& name) {
    auto& r = registry();
    if (auto s = r.screens.find(name); s != r.screens.end()) {
        s->second->unload();
        r.screens.erase(s);
    }
    r.factories.erase(name);
}

void clearScreens() {
    auto& r = registry();
    // Unload first so that timers and windows go while every screen still exists.
    for (auto& [name, f] : r.screens)
        f->unload();
    r.screens.clear();
    r.factories.clear();
}

} // namespace platform

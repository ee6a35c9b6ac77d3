#include "stand_ins.h"

#include "core/music.h"

#include "platform/screens.h"

#include <array>

namespace {
// Fixes the order of onView's output. A screen missing from this list never appears in it, even
// when shown.
constexpr std::array<const char*, 15> kWatched = {
    "Townselection", "Dalmuth",    "Osgaloth", "Peromatica", "Palleth", "Ogrin", "Tyrolia",  "SCircle",
    "Battle",        "Underworld", "Bank",     "Quit",       "Status",  "Music", "Developer"};
} // namespace

std::vector<std::string>& screenLog() {
    // A function-local static, so the log outlives each test; SetUp clears it before every test.
    static std::vector<std::string> log;
    return log;
}

std::string onView() {
    std::string out;
    for (const char* name : kWatched) {
        // Only screens that are both loaded and visible count, so a hidden loaded screen is left
        // out.
        if (platform::Form* f = platform::loadedScreen(name); f && f->visible())
            out += (out.empty() ? "" : " ") + std::string(name);
    }
    return out;
}

StandIn::StandIn(const std::string& name, bool shows) : Form(name), showsItself(shows) {}

void StandIn::Form_Load() {
    ++loads;
    // Music may not be loaded yet; midiAtLoad is then left empty.
    auto* music = dynamic_cast<Music*>(platform::loadedScreen("Music"));
    midiAtLoad = music ? music->Midi : "";
    screenLog().push_back("load " + name() + " [" + onView() + "]");
    // The log line is written before the town shows itself, so its own name is not yet in the
    // bracketed list.
    if (showsItself) show();
}

void StandIn::Form_Unload() {
    screenLog().push_back("unload " + name());
}

BattleStandIn::BattleStandIn() : StandIn("Battle") {}

void BattleStandIn::Form_Load() {
    auto& music = platform::screenAs<Music>("Music");
    musicOpenAtLoad = music.midiplayer.isOpen();
    StandIn::Form_Load();
}

void registerScreensForTests() {
    registerCoreScreens();
    for (const char* town : kTownNames) {
        platform::registerScreen(town, [town] { return std::make_unique<StandIn>(town, true); });
    }
    for (const char* other : {"Underworld", "Quit", "Developer"}) {
        platform::registerScreen(other, [other] { return std::make_unique<StandIn>(other); });
    }
    platform::registerScreen("Battle", [] { return std::make_unique<BattleStandIn>(); });
}

void CoreScreensTest::SetUp() {
    HeadlessTest::SetUp();
    screenLog().clear();
    registerScreensForTests();
}

void CoreScreensTest::beginGame(const std::string& charType) {
    G.CharType = charType;
    G.CharName = "Bran";
    G.Money = 10000;
    platform::screen("Music").load();
    platform::screen("Status").load();
    platform::screen("Townselection").show();
}

void CoreScreensTest::enterTown(const std::string& town) {
    G.Location = town;
    platform::screen(town).show();
    // The log is cleared only after this unload, so neither the town's load nor this unload stays
    // in it.
    platform::screen("Townselection").unload();
    screenLog().clear();
}

// No two controls a screen shows at once lie over each other, but where the screens are laid
// out so (named below): every screen as it loads, then in each state in which play shows more
// of its controls. On the map screens the 7 by 7 view counts as a control of its own.
#include "laid_out_screens.h"

#include "core/game_state.h"
#include "core/screen_names.h"
#include "map/town_data.h"

#include "platform/app.h"
#include "platform/screens.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// Controls laid over one another on purpose: the first with each of the others.
struct LaidOver {
    const char* screen;
    const char* first;
    std::vector<const char*> others;
    const char* why;
};
const std::vector<LaidOver> kLaidOver = {
    {screens::Developer,
     "Label1",
     {"lblccoordinates", "lblqitem", "txtpqitem"},
     "the \"Map Vars\" view starts at 16, over the foot of the heading (0 to 25)"},
    {screens::Developer,
     "Label1",
     {"lblekill", "lblsps"},
     "the \"Stat Vars 2\" view starts at 24, on the heading's last pixel row"},
    {screens::Developer,
     "txtpqitem",
     {"lblmap"},
     "the map window starts on the quest stages' last pixel row"},
    {screens::Developer,
     "lblbank",
     {"lbltal"},
     "the talisman switch starts on the bank label's last pixel row"},
    {screens::Ending, "TxtText", {"cmdquit"}, "\"Quit\" starts on the text box's last pixel row"},
    {screens::Palleth,
     "Label1",
     {"imgbelt", "imgebucket", "imgfbucket", "imgstone"},
     "the item pictures start on the last pixel row of \"Inventory\""},
};

// Controls play shows after the load (and those it hides then), one state of a screen at a time.
struct State {
    const char* screen;
    const char* what;
    std::vector<const char*> shows;
    std::vector<const char*> hides;
};
const std::vector<State> kStates = {
    {screens::Status,
     "every talisman held, from a fight: \"Return to Battle\" in place of \"Return to Game\"",
     {"imgpendant", "imgsheath", "imgcs", "imggloves", "imgring", "imgstone", "imgxs", "cmdrbattle"},
     {"cmdreturn"}},
    {screens::Battle, "Polyform fought with the Xenir Sword", {"cmdxenir"}, {}},
    {screens::Developer,
     "Stat Vars 1",
     {"lblname", "lbllevel", "lblexperience", "lblchar", "lblmoney", "lblhp", "lblmp", "lbltime",
      "lblpotions", "lblwa"},
     {}},
    {screens::Developer, "Stat Vars 2", {"lblekill", "lblsps", "lblbank", "lbltal"}, {}},
    {screens::Developer, "Map Vars", {"lblccoordinates", "lblmap", "lblqitem", "txtpqitem"}, {}},
    {screens::Underworld, "outside", {"Command1", "Command2", "Command3", "Command4"}, {"cmdbegin"}},
    {screens::Underworld, "in the Death Fairy shop", {"cmdriddle", "cmdgotown"}, {"cmdbegin"}},
    {screens::Underworld, "with the prophet", {"cmdgotown"}, {"cmdbegin"}},
    {screens::Underworld, "in the temple", {"cmdgods", "cmdgotown"}, {"cmdbegin"}},
    {screens::Underworld, "let through the gates", {"cmdgo"}, {"cmdbegin"}},
    {screens::Underworld, "in the hall of the gods", {"cmdtest"}, {"cmdbegin"}},
    {screens::Underworld, "the test passed", {"cmdgo3"}, {"cmdbegin"}},
    {screens::Underworld, "in the final room", {"lstmain"}, {"cmdbegin"}},
    {screens::Underworld, "an object chosen", {"cmdleave"}, {"cmdbegin"}},
    {screens::Ending, "the credits", {"cmdquit"}, {}},
};

// Each town at each quest stage: the item pictures it shows then.
std::vector<State> townStages() {
    std::vector<State> states;
    for (const TownData* town : allTowns()) {
        for (const StageRestore& r : town->restores)
            states.push_back({town->name, r.stage, r.controls, {}});
    }
    return states;
}

// A control of a screen as laid out in its window.
struct Placed {
    std::string name;
    QRect place;
};

std::string text(const Placed& p) {
    const QRect& r = p.place;
    return p.name + " (" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " +
           std::to_string(r.width()) + " x " + std::to_string(r.height()) + ")";
}

// The controls on view in the screen's window (the view of a map screen included).
std::vector<Placed> shownControls(const std::string& screenName) {
    std::vector<Placed> shown;
    for (QWidget* window : screenWindows()) {
        if (screenOf(window) != screenName) continue;
        for (QWidget* w : controlWidgets(window)) {
            if (w->isVisibleTo(window)) shown.push_back({w->objectName().toStdString(), w->geometry()});
        }
    }
    if (townData(screenName) || screenName == screens::Ending)
        shown.push_back({"the 7 by 7 view", {0, 0, 224, 224}});
    return shown;
}

bool laidOver(const std::string& screenName, const std::string& a, const std::string& b) {
    auto pair = [](const LaidOver& o, const std::string& first, const std::string& other) {
        return first == o.first && std::find(o.others.begin(), o.others.end(), other) != o.others.end();
    };
    return std::any_of(kLaidOver.begin(), kLaidOver.end(), [&](const LaidOver& o) {
        return screenName == o.screen && (pair(o, a, b) || pair(o, b, a));
    });
}

class OverlapTest : public LaidOutScreens {
  protected:
    // The overlaps on the screen as it stands, in the state `what`.
    void look(const std::string& screenName, const std::string& what) {
        session->processEvents();
        const std::vector<Placed> shown = shownControls(screenName);
        onView[screenName] = std::max(onView[screenName], shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                if (!shown[i].place.intersects(shown[j].place)) continue;
                if (laidOver(screenName, shown[i].name, shown[j].name)) {
                    seenLaidOver.insert(screenName + " " + shown[i].name + " " + shown[j].name);
                    seenLaidOver.insert(screenName + " " + shown[j].name + " " + shown[i].name);
                    continue;
                }
                faults.insert(screenName + ", " + what + ": " + text(shown[i]) + " and " + text(shown[j]));
            }
        }
    }

    // Shows the state's controls, looks, and puts the screen back as it was.
    void look(const State& s) {
        Form& form = screen(s.screen);
        std::vector<std::pair<Control*, bool>> before;
        auto set = [&](const char* name, bool visible) {
            Control* c = form.findControl(name);
            ASSERT_NE(c, nullptr) << s.screen << " " << name;
            before.push_back({c, c->visible()});
            dispatch([&] { c->setVisible(visible); });
        };
        for (const char* name : s.hides)
            set(name, false);
        for (const char* name : s.shows)
            set(name, true);
        look(s.screen, s.what);
        for (auto it = before.rbegin(); it != before.rend(); ++it)
            dispatch([&] { it->first->setVisible(it->second); });
    }

    std::map<std::string, std::size_t> onView; // the most controls seen at once on each screen
    std::set<std::string> faults;
    std::set<std::string> seenLaidOver;
};

} // namespace

TEST_F(OverlapTest, NoTwoControlsOnViewLieOverEachOther) {
    resetGameState();
    G.CharType = "Wizard";
    G.CharName = "Stranger";
    loadEveryScreen();
    for (const char* name : everyScreen())
        look(name, "as loaded");
    for (const State& s : kStates)
        look(s);
    for (const State& s : townStages())
        look(s);

    for (const char* name : everyScreen())
        EXPECT_GE(onView[name], 2u) << name << " has no controls on view to compare";
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults)
            all += "\n  " + f;
        return all;
    }();
    for (const LaidOver& o : kLaidOver) {
        for (const char* other : o.others) {
            EXPECT_TRUE(seenLaidOver.count(std::string(o.screen) + " " + o.first + " " + other))
                << o.screen << " " << o.first << " and " << other << " no longer lie over each other";
        }
    }
}

/*
 * Lays out the developer screen, binds each named control's click to its member handler, and runs
 * the variable watcher. Constant tables drive it: kLabelPlaces gives label geometry, kViews groups
 * the controls of the three views, kMenuCaptions titles the menu items and kValueLabels lists the
 * labels captioned from the global game state G. design hides every view's controls, and
 * switchView then shows at most one group at a time, tracking which one through its menu item's
 * check mark. Form_Load and "Refresh" recaption the labels through DeveloperCaption.
 */
#include "developer_screen.h"

#include "core/game_state.h"
#include "core/screen_names.h"
#include "core/status.h"

#include <array>
#include <charconv>
#include <vector>

using namespace platform;

namespace {

// The three views lie on the same area of the screen: one is shown at a time.
struct ViewGroup {
    // The menu item that toggles this view; switchView finds the group by comparing this member's
    // address with the clicked item's.
    MenuItem Developer::*item;
    std::vector<const char*> controls;
};

// These labels share one area of the screen, so their rectangles overlap across groups: "lblname"
// sits at 0,32 and "lblccoordinates" at 0,16.
const std::array<ViewGroup, 3> kViews = {{
    {&Developer::mnusvar1,
     {"lblname", "lbllevel", "lblexperience", "lblchar", "lblmoney", "lblhp", "lblmp", "lbltime",
      "lblpotions", "lblwa"}},
    {&Developer::mnusvars2, {"lblekill", "lblsps", "lblbank", "lbltal"}},
    {&Developer::mnumvars, {"lblccoordinates", "lblmap", "lblqitem", "txtpqitem"}},
}};

struct LabelPlace {
    const char* label;
    Rect place;
};

// Each Rect is passed to setGeometry as left, top, width, height.
const std::array<LabelPlace, 17> kLabelPlaces = {{
    {"lblname", {0, 32, 121, 33}},
    {"lbllevel", {136, 32, 97, 33}},
    {"lblexperience", {248, 32, 137, 41}},
    {"lblchar", {400, 32, 129, 41}},
    {"lblmoney", {0, 80, 113, 41}},
    {"lblhp", {128, 80, 121, 49}},
    {"lblmp", {272, 88, 129, 41}},
    {"lbltime", {424, 88, 137, 41}},
    {"lblpotions", {0, 144, 329, 49}},
    {"lblwa", {344, 144, 161, 49}},
    {"lblekill", {0, 24, 129, 57}},
    {"lblsps", {144, 24, 305, 57}},
    {"lblbank", {0, 96, 169, 65}},
    {"lbltal", {8, 160, 113, 25}},
    {"lblccoordinates", {0, 16, 145, 41}},
    {"lblqitem", {152, 16, 145, 41}},
    {"lblmap", {0, 64, 569, 137}},
}};

// The labels captioned from the game state at load and by "Refresh", in that order.
constexpr std::array<const char*, 14> kValueLabels = {
    "lbllevel", "lblexperience", "lblmoney", "lblpotions", "lblhp",   "lblmp",   "lblwa",
    "lblname",  "lblchar",       "lblekill", "lblsps",     "lblbank", "lbltime", "lblccoordinates"};

struct MenuCaption {
    MenuItem Developer::*item;
    const char* caption;
};

// "mnuunder" and its only child "mnuunderworld" carry the same caption. The parent items
// "mnucheats", "mnumapcheats", "mnuvwatcher" and "mnuunder" get no click handler in the
// constructor.
const std::array<MenuCaption, 18> kMenuCaptions = {{
    {&Developer::mnucheats, "Cheats"},
    {&Developer::mnugod, "God Mode"},
    {&Developer::mnuinvisible, "Invisibility"},
    {&Developer::mnuegain, "Experience Gain"},
    {&Developer::mnuscode, "Sword Codes"},
    {&Developer::mnumapcheats, "Map Cheats"},
    {&Developer::mnuwtw, "Walk through Walls"},
    {&Developer::mnuvortex, "Make Vortex"},
    {&Developer::mnuforge, "Forge Path"},
    {&Developer::mnukenemies, "Kill All Enemies"},
    {&Developer::mnuaenemies, "Add Enemies"},
    {&Developer::mnuvwatcher, "Variable Watcher"},
    {&Developer::mnusvar1, "Stat Vars 1"},
    {&Developer::mnusvars2, "Stat Vars 2"},
    {&Developer::mnumvars, "Map Vars"},
    {&Developer::mnurefresh, "Refresh"},
    {&Developer::mnuunder, "Underworld"},
    {&Developer::mnuunderworld, "Underworld"},
}};

} // namespace

// The value goes through float first, so a whole number with no exact float takes the nearest one:
// 16777217 lies halfway between 16777216 and 16777218 and rounds to even, giving "16777216".
std::string singleText(std::int64_t value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    // to_chars writes no terminator; result.ptr marks the end of the written characters.
    return std::string(buffer, result.ptr);
}

// Only these three labels are captioned here; every other name is passed on to StatusLabel.
std::string DeveloperCaption(const std::string& label) {
    if (label == "lblccoordinates")
        return "Char_X:" + singleText(G.Char_X) + ", Char_Y:" + singleText(G.Char_Y);
    if (label == "lbltal") return "Talismans";
    if (label == "lblqitem") return "QuestItem:";
    return StatusLabel(label);
}

Developer::Developer() : Form(screens::Developer) {
    struct Handler {
        const char* control;
        void (Developer::*handler)();
    };
    const Handler handlers[] = {
        {"lblname", &Developer::lblname_Click},
        {"lbllevel", &Developer::lbllevel_Click},
        {"lblexperience", &Developer::lblexperience_Click},
        {"lblchar", &Developer::lblchar_Click},
        {"lblmoney", &Developer::lblmoney_Click},
        {"lblhp", &Developer::lblhp_Click},
        {"lblmp", &Developer::lblmp_Click},
        {"lbltime", &Developer::lbltime_Click},
        {"lblpotions", &Developer::lblpotions_Click},
        {"lblwa", &Developer::lblwa_Click},
        {"lblekill", &Developer::lblekill_Click},
        {"lblsps", &Developer::lblsps_Click},
        {"lblbank", &Developer::lblbank_Click},
        {"lbltal", &Developer::lbltal_Click},
        {"lblccoordinates", &Developer::lblccoordinates_Click},
        {"lblqitem", &Developer::lblqitem_Click},
        {"lblmap", &Developer::lblmap_Click},
        {"mnugod", &Developer::mnugod_Click},
        {"mnuinvisible", &Developer::mnuinvisible_Click},
        {"mnuegain", &Developer::mnuegain_Click},
        {"mnuscode", &Developer::mnuscode_Click},
        {"mnuwtw", &Developer::mnuwtw_Click},
        {"mnuvortex", &Developer::mnuvortex_Click},
        {"mnuforge", &Developer::mnuforge_Click},
        {"mnukenemies", &Developer::mnukenemies_Click},
        {"mnuaenemies", &Developer::mnuaenemies_Click},
        {"mnusvar1", &Developer::mnusvar1_Click},
        {"mnusvars2", &Developer::mnusvars2_Click},
        {"mnumvars", &Developer::mnumvars_Click},
        {"mnurefresh", &Developer::mnurefresh_Click},
        {"mnuunderworld", &Developer::mnuunderworld_Click},
    };
    // Every entry's control must be Clickable: the cast to a reference throws std::bad_cast
    // otherwise.
    for (const Handler& h : handlers) {
        // The member pointer is copied into the lambda, while the lambda captures this, so it can
        // only run while this form exists.
        auto handler = h.handler;
        dynamic_cast<Clickable&>(*findControl(h.control)).onClick = [this, handler] { (this->*handler)(); };
    }
}

void Developer::design() {
    setCaption("Developer");
    setClientSize(571, 209);
    setPosition(24, 24);
    Label1.setGeometry(0, 0, 569, 25);
    Label1.setCaption("Use the Variable Watcher to access the variables. Click on the variable to change it. "
                      "Watch what you change!");
    for (const LabelPlace& l : kLabelPlaces) {
        Label& shown = label(l.label);
        shown.setGeometry(l.place.left, l.place.top, l.place.width, l.place.height);
    }
    txtpqitem.setGeometry(304, 16, 265, 49);
    txtpqitem.setMultiLine(true);
    txtpqitem.setVerticalScrollBar(true);
    // Every view starts hidden, so a view shows only after its menu item is clicked.
    for (const ViewGroup& v : kViews) {
        for (const char* name : v.controls)
            findControl(name)->setVisible(false);
    }
    for (const MenuCaption& m : kMenuCaptions)
        (this->*m.item).setCaption(m.caption);
}

// TalOn is cleared at each load, so lbltal reads "Talismans" whatever the talisman flags are. At
// load, lblqitem gets the bare "QuestItem:", and lblmap and txtpqitem are left unfilled; only
// "Refresh" fills them.
void Developer::Form_Load() {
    TalOn = false;
    captionValues();
    lbltal.setCaption(DeveloperCaption("lbltal"));
    lblqitem.setCaption(DeveloperCaption("lblqitem"));
    markSwitches();
}

void Developer::Form_CloseBox() {
    unload();
}

void Developer::captionValues() {
    for (const char* name : kValueLabels)
        label(name).setCaption(DeveloperCaption(name));
}

// A single pass both finds the clicked group and refuses when any other view is checked. For
// example, with "Stat Vars 1" open, clicking "Map Vars" changes nothing, while clicking "Stat Vars
// 1" again unchecks it and hides its labels.
void Developer::switchView(MenuItem& item) {
    const ViewGroup* clicked = nullptr;
    for (const ViewGroup& v : kViews) {
        MenuItem& other = this->*v.item;
        if (&other == &item)
            clicked = &v;
        else if (other.checked())
            return; // another view is open: it must be closed first
    }
    // An item that belongs to no view is ignored.
    if (!clicked) return;
    // The check mark and the visibility of the group's controls flip together, so the mark always
    // records whether the group is shown.
    bool show = !item.checked();
    item.setChecked(show);
    for (const char* name : clicked->controls)
        findControl(name)->setVisible(show);
}

void Developer::mnusvar1_Click() {
    switchView(mnusvar1);
}
void Developer::mnusvars2_Click() {
    switchView(mnusvars2);
}
void Developer::mnumvars_Click() {
    switchView(mnumvars);
}

// Unlike Form_Load, this also fills the map window and adds the current quest item after
// "QuestItem:".
void Developer::mnurefresh_Click() {
    captionValues();
    lblmap.setCaption(mapWindowText());
    lblqitem.setCaption("QuestItem:" + G.QuestItem);
    // Outside the towns the list of the last town stays.
    if (isTownName(G.Location)) txtpqitem.setText(possibleQuestItems(G.Location));
}

// Builds seven lines, for rows Char_Y-2 to Char_Y+4, each ending with G.NL. With Char_Y = 0, rows
// -2 and -1 print as "Map(-2)=" and "Map(-1)=", followed by rows 0 to 4.
std::string mapWindowText() {
    std::string text;
    for (int k = -2; k <= 4; ++k) {
        // The sum is formed in 64 bits, so a Char_Y near INT32_MAX cannot overflow when 4 is
        // added.
        std::int64_t row = std::int64_t{G.Char_Y} + k;
        // Rows outside the map show nothing after "=".
        std::string letters = (row >= 0 && row < kMapRows) ? mapRow(static_cast<int>(row)) : "";
        // The row number is written with singleText, so a very large row shows in its float form.
        text += "Map(" + singleText(row) + ")=" + letters + G.NL;
    }
    return text;
}

/*
 * Draws the status sheet from tables instead of one block per control. kLabelTexts pairs each
 * label name with a lambda that formats its text from G when called. kLabelPlaces and kTalismans
 * reach the controls through pointers to Status members. design lays out the sheet and starts the
 * one-second timer. Form_Load fills all fourteen labels. Each tick refills twelve labels, shows
 * the pictures of the talismans held, advances the play clock, rewrites lbltime and re-decides the
 * return buttons. StatusLabel is the one lookup by name behind every label text.
 */
#include "status.h"

#include "arithmetic.h"
#include "game_state.h"
#include "screen_names.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/screens.h"

#include <array>
#include <functional>

using namespace platform;

namespace {

std::string num(std::int64_t v) {
    return std::to_string(v);
}

std::string experienceText() {
    std::string text = "Experience:" + num(G.Experience) + "  Experience to gain until Levelup: ";
    // The difference is taken in 64 bits, so the subtraction cannot overflow. For example,
    // NextLevelExp 2,000,000,000 with Experience -2,000,000,000 gives 4,000,000,000, which fails
    // fits32. The text then ends right after "Levelup: ".
    std::int64_t toGain = static_cast<std::int64_t>(G.NextLevelExp) - G.Experience;
    if (fits32(toGain)) text += num(toGain);
    return text;
}

// The text is a function, not a string, so each call reads G as it is at that moment.
struct LabelText {
    const char* label;
    std::function<std::string()> text;
};

// StatusLabels: each label's fixed text followed by its value.
const std::array<LabelText, 14> kLabelTexts = {{
    {"lbllevel", [] { return "Level:" + num(G.Level); }},
    {"lblexperience", experienceText},
    {"lblmoney", [] { return "Money:" + num(G.Money); }},
    {"lblpotions",
     [] {
         return "Life Potions:" + num(G.LifePotions) + "  Magic Potions:" + num(G.MagicPotions) +
                "  Refilling Potions:" + num(G.RefillingPotions) + " Death Fairies:" + num(G.DeathFairies);
     }},
    {"lblhp", [] { return "HP:" + num(G.HP); }},
    {"lblmp", [] { return "MP:" + num(G.MP); }},
    {"lblwa",
     [] { return "Weapon Power:" + num(G.WeaponPower) + " Armor Strength:" + num(G.ArmorStrength); }},
    {"lblname", [] { return "Name:" + G.CharName; }},
    {"lblchar", [] { return "Type of Character:" + G.CharType; }},
    {"lblekill", [] { return "Enemies Killed:" + num(G.EnemiesKilled); }},
    {"lblsps", [] { return "Strength:" + num(G.Strength); }},
    {"lblbank", [] { return "Bank Money:" + num(G.BankMoney) + " Bank Potions:" + num(G.BankPotions); }},
    {"lbltal", [] { return std::string("Talismans: "); }},
    {"lbltime",
     [] {
         return "Time Elapsed: " + num(G.Hours) + " hours, " + num(G.Minutes) + " minutes, " +
                num(G.Seconds) + " seconds";
     }},
}};

// The labels the timer refills each second, in order (the load also fills lbltal and lbltime).
constexpr std::array<const char*, 12> kTickedLabels = {"lbllevel", "lblexperience", "lblmoney", "lblpotions",
                                                       "lblhp",    "lblmp",         "lblwa",    "lblname",
                                                       "lblchar",  "lblekill",      "lblsps",   "lblbank"};

// One entry binds a picture member of Status to the GameState flag that decides its visibility. It
// also holds the picture's place as left, top, width, height. This lets one loop serve all seven
// pictures.
struct TalismanPicture {
    PictureBox Status::*picture;
    bool GameState::*flag;
    Rect place;
};
const std::array<TalismanPicture, 7> kTalismans = {{
    {&Status::imgpendant, &GameState::PendantOfChanneling, {0, 304, 50, 55}},
    {&Status::imgsheath, &GameState::SheathOfKingAster, {64, 296, 29, 109}},
    {&Status::imgcs, &GameState::CrystalStaff, {96, 304, 64, 61}},
    {&Status::imggloves, &GameState::GoldenGloves, {168, 280, 62, 81}},
    {&Status::imgring, &GameState::RingOfValor, {240, 320, 50, 34}},
    {&Status::imgstone, &GameState::DragonStone, {296, 320, 50, 38}},
    {&Status::imgxs, &GameState::XenirSword, {360, 336, 83, 16}},
}};

struct LabelPlace {
    Label Status::*label;
    Rect place;
};
// Covers all fourteen labels, lbltal and lbltime included, so design places every label from this
// table alone.
const std::array<LabelPlace, 14> kLabelPlaces = {{
    {&Status::lblchar, {408, 8, 129, 41}},
    {&Status::lblname, {8, 8, 121, 33}},
    {&Status::lblwa, {352, 128, 161, 49}},
    {&Status::lblmp, {272, 64, 129, 41}},
    {&Status::lblhp, {136, 64, 121, 49}},
    {&Status::lblpotions, {8, 128, 329, 49}},
    {&Status::lblmoney, {8, 64, 113, 41}},
    {&Status::lblexperience, {256, 8, 137, 41}},
    {&Status::lbllevel, {144, 8, 97, 33}},
    {&Status::lblekill, {8, 192, 129, 41}},
    {&Status::lblsps, {152, 192, 113, 49}},
    {&Status::lblbank, {280, 192, 169, 57}},
    {&Status::lbltal, {0, 264, 113, 25}},
    {&Status::lbltime, {416, 64, 137, 41}},
}};

} // namespace

// A linear search over fourteen names where the first match wins. For example, "lbltal" yields
// "Talismans: ", while "lblfoo" falls through to "".
std::string StatusLabel(const std::string& label) {
    for (const LabelText& l : kLabelTexts) {
        if (label == l.label) return l.text();
    }
    return "";
}

// The lambdas capture this. The controls that hold them are members of the same object, so the
// handlers never outlive the form.
Status::Status() : Form(screens::Status) {
    tmrupdate.onTimer = [this] { tmrupdate_Timer(); };
    cmdreturn.onClick = [this] { cmdreturn_Click(); };
    cmdrbattle.onClick = [this] { cmdrbattle_Click(); };
    cmdquit.onClick = [this] { cmdquit_Click(); };
}

// The window and every control take fixed sizes and positions here.
void Status::design() {
    setCaption("Status");
    setClientSize(562, 425);
    setPosition(274, 156);
    for (const LabelPlace& l : kLabelPlaces) {
        const Rect& r = l.place;
        (this->*l.label).setGeometry(r.left, r.top, r.width, r.height);
    }
    cmdquit.setGeometry(304, 384, 89, 33);
    cmdquit.setCaption("Exit Game");
    // cmdreturn and cmdrbattle share one rectangle. Update_Return_Buttons hides cmdreturn while
    // cmdrbattle is visible, so only one shows. cmdreturn starts disabled until the first tick
    // decides.
    cmdreturn.setGeometry(400, 384, 89, 33);
    cmdreturn.setCaption("Return to Game");
    cmdreturn.setEnabled(false);
    cmdrbattle.setGeometry(400, 384, 89, 33);
    cmdrbattle.setCaption("Return to Battle");
    cmdrbattle.setVisible(false);
    for (const TalismanPicture& t : kTalismans) {
        PictureBox& picture = this->*t.picture;
        picture.setGeometry(t.place.left, t.place.top, t.place.width, t.place.height);
        // Each picture loads the image that bears its own control name. It stays hidden until a
        // tick finds its flag set.
        picture.loadPicture(picture.name());
        picture.setVisible(false);
    }
    tmrupdate.setInterval(1000);
    tmrupdate.setEnabled(true);
    setTabOrder({&lblchar, &lblname, &lblwa, &lblmp, &lblhp, &lblpotions, &lblmoney, &lblexperience,
                 &lbllevel, &lblekill, &lblsps, &lblbank, &lbltal, &cmdquit, &lbltime, &cmdreturn,
                 &cmdrbattle});
}

// lbltal is filled only here because its text never changes.
void Status::Form_Load() {
    Fill_Labels();
    lbltal.setCaption(StatusLabel("lbltal"));
    lbltime.setCaption(StatusLabel("lbltime"));
}

void Status::Fill_Labels() {
    for (const char* name : kTickedLabels)
        label(name).setCaption(StatusLabel(name));
}

void Status::tmrupdate_Timer() {
    Fill_Labels();
    for (const TalismanPicture& t : kTalismans)
        (this->*t.picture).setVisible(G.*t.flag);
    // The play clock. Values above 59 (the developer screen can set them) never carry.
    addTo(G.Seconds, 1);
    // A carry: 59 seconds become 60, then 0, and one minute is added.
    if (G.Seconds == 60) {
        G.Seconds = 0;
        addTo(G.Minutes, 1);
    }
    // This is checked after the seconds carry, so a double rollover completes in one tick. For
    // example, 1 h 59 m 59 s becomes 2 h 0 m 0 s.
    if (G.Minutes == 60) {
        G.Minutes = 0;
        addTo(G.Hours, 1);
    }
    lbltime.setCaption(StatusLabel("lbltime"));
    // This runs on every tick, so "Return to Game" follows Location_Reachable as the game changes,
    // even when nothing is clicked.
    Update_Return_Buttons();
}

// The sheet can be on view beside a screen that is left through its own way out only (the
// save screen's "Go back to Game" shows both the sheet and the town): Location_Reachable.
void Status::Update_Return_Buttons() {
    // The visibility of cmdrbattle serves as the record that a battle waits. cmdreturn is hidden
    // while it shows. Otherwise cmdreturn is enabled only when Location_Reachable() is true.
    bool battleWaits = cmdrbattle.visible();
    cmdreturn.setVisible(!battleWaits);
    cmdreturn.setEnabled(!battleWaits && Location_Reachable());
}

// The guard repeats the button rules, since these are applied only once a second and the state can
// change between ticks.
void Status::cmdreturn_Click() {
    // Covered by "Return to Battle": a fight is waiting, and the town cannot be reached from here.
    if (cmdrbattle.visible() || !Location_Reachable()) return;
    hide();
    Show_Location();
}

// The button hides itself, then the buttons are re-decided at once, so "Return to Game" reappears
// now rather than on the next tick.
void Status::cmdrbattle_Click() {
    hide();
    cmdrbattle.setVisible(false);
    Update_Return_Buttons();
    if (Form* battle = findScreen(screens::Battle)) battle->show();
}

void Status::cmdquit_Click() {
    // Only a "yes" ends the program, with exit code 0. Nothing is saved here.
    if (askYesNo("Are you sure you want to quit?")) quitProgram(0);
}

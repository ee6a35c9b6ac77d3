/*
 * Builds and drives the Underworld screen by changing one narration label's caption and which
 * buttons are visible. design lays out the controls from a table of twip positions and loads the
 * ten gods' symbols into hidden picture stores. Form_Load resets the visit's state on each load.
 * The player goes from the gates to the square, in and out of buildings through cmdgotown, past
 * the guard once the temple has set Fpass, then through cmdgo into the Hall of the Gods. A symbol
 * is shown by copying its store's picture into imgload and cleared by copying imgnone.
 */
#include "underworld_screen.h"

#include "gods.h"
#include "narration.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/screen_names.h"
#include "core/shared_procedures.h"

#include "platform/dialogs.h"

using namespace platform;

namespace {

constexpr Color kBlue = 0xFF2850C8u;
constexpr Color kText = kWhite;

// The layout is drawn in twips, fifteen to a pixel.
constexpr int px(int twips) {
    // Integer division truncates, so 735 twips give 49 pixels and 7035 give 469.
    return twips / 15;
}

} // namespace

// Each lambda captures this, so every click runs its handler on this form's own state.
Underworld::Underworld() : Form(screens::Underworld) {
    cmdbegin.onClick = [this] { cmdbegin_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    cmdriddle.onClick = [this] { cmdriddle_Click(); };
    cmdgods.onClick = [this] { cmdgods_Click(); };
    cmdgotown.onClick = [this] { cmdgotown_Click(); };
    cmdgo.onClick = [this] { cmdgo_Click(); };
    cmdtest.onClick = [this] { cmdtest_Click(); };
    cmdgo3.onClick = [this] { cmdgo3_Click(); };
    lstmain.onClick = [this] { lstmain_Click(); };
    cmdleave.onClick = [this] { cmdleave_Click(); };
}

void Underworld::design() {
    setCaption("Underworld");
    setClientSize(px(9540), px(7035));

    lblmain.setGeometry(px(4320), px(120), px(5175), px(2415));
    lblmain.setCaption(narration::Arrival);
    lblmain.setBackColor(kBlue);
    lblmain.setForeColor(kText);
    imgload.setGeometry(px(3960), px(2640), px(5535), px(4215));

    struct Place {
        Button* button;
        const char* caption;
        int left, top, width;
        bool visible;
    };
    const Place buttons[] = {
        {&cmdbegin, "Go on", 120, 240, 1455, true},
        {&Command1, "Go to Death Fairy Shop", 120, 1080, 2055, false},
        {&Command2, "Go to Prophet Spirit", 120, 1920, 2055, false},
        {&Command3, "Talk to Gods", 120, 2760, 2055, false},
        {&Command4, "Continue on to 2nd Gates", 120, 3600, 2055, false},
        {&cmdriddle, "Ask for Riddle", 2640, 240, 1575, false},
        {&cmdgods, "Speak", 2640, 240, 1455, false},
        {&cmdgotown, "Go back outside", 2640, 1080, 1575, false},
        {&cmdgo, "Go on", 120, 240, 1455, false},
        {&cmdtest, "Take the test", 2640, 240, 1455, false},
        {&cmdgo3, "Go to the final room", 120, 240, 1455, false},
        {&cmdleave, "Leave the Underworld", 2640, 240, 1575, false},
    };
    for (const Place& p : buttons) {
        // Every button shares one height, 735 twips, which is 49 pixels; only position, width and
        // first visibility come from the table.
        p.button->setGeometry(px(p.left), px(p.top), px(p.width), px(735));
        p.button->setCaption(p.caption);
        p.button->setBackColor(kBlue);
        p.button->setForeColor(kText);
        p.button->setVisible(p.visible);
    }

    lstmain.setGeometry(px(120), px(240), px(2175), px(1620));
    for (const char* item : {"Apple", "Orange", "Sword with Ruby", "Bottle with Blue Fire", "Block of Ice",
                             "Pen", "Bow", "Stone"}) {
        lstmain.addItem(item);
    }
    lstmain.setVisible(false);

    // The symbols wait in small hidden stores along the bottom edge.
    for (int g = 0; g < 10; ++g) {
        PictureBox& store = symbolStore(g);
        store.loadPicture(GodSymbols()[static_cast<std::size_t>(g)].picture);
        // Pixel values are used here as they stand, not through px: store 9 sits at left 8 + 24 ×
        // 9 = 224 and top 469 − 24 = 445, and imgnone takes the next place at 248.
        store.setGeometry(8 + 24 * g, px(7035) - 24, 16, 16);
        store.setVisible(false);
    }
    imgnone.setGeometry(8 + 24 * 10, px(7035) - 24, 16, 16);
    imgnone.setVisible(false);
}

// Each visit starts afresh; the recent riddles but the first slot are remembered.
void Underworld::Form_Load() {
    G.FreeBattle = free_battle::Off;
    Fpass = false;
    Gods = 0;
    Prophet = "P";
    Rriddle = 0;
    // Only the first slot is marked as the next to fill; slots 2 to 20 keep what earlier visits
    // wrote.
    Riddler[0] = 101;
    Time = 0;
    G.EncounterX = -1;
    G.EncounterY = -1;
}

PictureBox& Underworld::symbolStore(int g) {
    // The order must match GodSymbols(), because design loads GodSymbols()[g] into symbolStore(g)
    // for g from 0 to 9.
    PictureBox* stores[] = {&imga, &imgb, &imgd, &imgf, &imgh, &imgo, &imgp, &imgq, &imgt, &imgz};
    return *stores[g];
}

void Underworld::showSymbol(int g) {
    imgload.setPictureFrom(symbolStore(g));
}

void Underworld::clearSymbol() {
    imgload.setPictureFrom(imgnone);
}

void Underworld::showBuildings(bool shown) {
    for (Button* b : {&Command1, &Command2, &Command3, &Command4})
        b->setVisible(shown);
}

void Underworld::cmdbegin_Click() {
    lblmain.setCaption(narration::Gatekeeper);
    cmdbegin.setVisible(false);
    showBuildings(true);
}

// Inside one of the first three buildings, the only way on is back outside.
void Underworld::enterBuilding() {
    showBuildings(false);
    cmdgotown.setVisible(true);
}

void Underworld::Command1_Click() {
    lblmain.setCaption(narration::DeathFairyShop);
    enterBuilding();
    cmdriddle.setVisible(true);
}

void Underworld::Command2_Click() {
    const int hint = drawBelow(8);
    Prophet = std::to_string(hint);
    // Prophet is set even when ProphetHint returns null and the caption is left as it was, so her
    // house still disappears on the way out.
    if (const char* text = narration::ProphetHint(hint, G.CharType)) lblmain.setCaption(text);
    enterBuilding();
}

void Underworld::Command3_Click() {
    lblmain.setCaption(narration::Temple);
    enterBuilding();
    cmdgods.setVisible(true);
}

void Underworld::Command4_Click() {
    // Fpass is set only by cmdgods_Click, so the guard refuses until the player has spoken in the
    // temple.
    if (!Fpass) {
        lblmain.setCaption(narration::GuardRefuses);
        return;
    }
    lblmain.setCaption(narration::GuardLetsPass);
    cmdgo.setVisible(true);
    showBuildings(false);
}

// Each "Speak" shows the next god of the ten, and after the last the first again.
void Underworld::cmdgods_Click() {
    ++Gods;
    Fpass = true;
    auto show = [this](int g) {
        lblmain.setCaption(GodSymbols()[static_cast<std::size_t>(g)].sentence);
        showSymbol(g);
    };
    // Trace: the first Speak raises Gods from 0 to 1 and shows god 0, leaving 2; the ninth raises
    // it to 17 and shows god 8, leaving 18; the tenth reaches 19, shows god 9 and wraps to 0.
    if (Gods >= 1 && Gods <= 17 && Gods % 2 == 1) {
        show((Gods - 1) / 2);
        ++Gods;
    }
    if (Gods == 19) {
        show(9);
        Gods = 0;
    }
}

void Underworld::cmdgotown_Click() {
    showBuildings(true);
    cmdriddle.setVisible(false);
    cmdgotown.setVisible(false);
    cmdgods.setVisible(false);
    lblmain.setCaption(narration::BackOutside);
    // The prophet gives one hint a visit: once she has spoken, her house is gone.
    if (Prophet != "P") {
        lblmain.setCaption(narration::BackOutsideHouseGone);
        Command2.setVisible(false);
    }
    clearSymbol();
}

void Underworld::cmdgo_Click() {
    // The test stores the drawn god in Gods, so the temple counter is cleared before the hall
    // starts.
    Gods = 0;
    lblmain.setCaption(narration::HallOfTheGods);
    cmdtest.setVisible(true);
    cmdgo.setVisible(false);
}

void Underworld::cmdgo3_Click() {
    lblmain.setCaption(narration::FinalRoom);
    cmdgo3.setVisible(false);
    lstmain.setVisible(true);
}

void Underworld::cmdleave_Click() {
    msgBox(narration::GreatWind);
    cmdleave.setVisible(false);
    // cmdbegin is shown again, so the next visit starts at the gates.
    cmdbegin.setVisible(true);
    Leave_Underworld();
}

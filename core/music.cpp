#include "music.h"

#include "game_state.h"
#include "screen_names.h"
#include "shared_procedures.h"

#include "platform/app.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <array>
#include <vector>

using namespace platform;

namespace {

struct TownRow {
    const char* location;
    TownPieces pieces;
};
constexpr std::array<TownRow, 7> kTownMusic = {{
    {screens::Dalmuth, {1, 3}},
    {screens::Osgaloth, {4, 3}},
    {screens::Peromatica, {7, 3}},
    {screens::Palleth, {10, 4}},
    {screens::Tyrolia, {14, 4}},
    {screens::Ogrin, {18, 4}},
    {screens::SCircle, {22, 3}},
}};

// The track buttons by piece number (piece 1 first).
constexpr std::array<Button Music::*, 24> kTrackButtons = {
    &Music::Command1,  &Music::Command2,  &Music::Command3,  &Music::Command8,  &Music::Command7,
    &Music::Command6,  &Music::Command9,  &Music::Command10, &Music::Command11, &Music::Command13,
    &Music::Command12, &Music::Command14, &Music::Command16, &Music::Command17, &Music::Command15,
    &Music::Command19, &Music::Command20, &Music::Command18, &Music::Command22, &Music::Command21,
    &Music::Command23, &Music::Command25, &Music::Command24, &Music::Command4,
};

// The jukebox's file for a piece: the first button asks for its file in capitals.
std::string trackFile(int piece) {
    return piece == 1 ? "VRH1.MID" : townPieceFile(piece);
}

} // namespace

std::string townPieceFile(int piece) {
    return "vrh" + std::to_string(piece) + ".mid";
}

TownPieces TownMusic(const std::string& location) {
    for (const TownRow& row : kTownMusic) {
        if (location == row.location) return row.pieces;
    }
    return {};
}

Music::Music() : Form(screens::Music) {
    for (int piece = 1; piece <= 24; ++piece) {
        trackButton(piece).onClick = [this, piece] { Command_Click(piece); };
    }
    cmdstop.onClick = [this] { cmdstop_Click(); };
    cmdresume.onClick = [this] { cmdresume_Click(); };
    cmdexit.onClick = [this] { cmdexit_Click(); };
    opton.onClick = [this] { opton_Click(); };
    optoff.onClick = [this] { optoff_Click(); };
    tmrplay.onTimer = [this] { tmrplay_Timer(); };
    midiplayer.onDone = [this](int code) { midiplayer_Completed(code); };
}

Button& Music::trackButton(int piece) {
    return this->*kTrackButtons.at(piece - 1);
}

void Music::design() {
    setCaption("Music");
    setClientSize(625, 432);
    setPosition(310, 147);
    constexpr std::array<int, 3> columnLeft = {32, 128, 216};
    constexpr std::array<int, 3> columnWidth = {81, 73, 65};
    std::vector<Control*> tabOrder; // the pieces in order, then the buttons on their right
    for (int piece = 1; piece <= 24; ++piece) {
        int row = (piece - 1) / 3;
        int column = (piece - 1) % 3;
        Button& b = trackButton(piece);
        b.setGeometry(columnLeft[column], 32 + 48 * row, columnWidth[column], 41);
        b.setCaption("Play VRH" + std::to_string(piece));
        tabOrder.push_back(&b);
    }
    tabOrder.insert(tabOrder.end(), {&cmdstop, &cmdexit, &cmdresume, &optoff, &opton});
    setTabOrder(tabOrder);
    cmdresume.setGeometry(320, 24, 81, 33);
    cmdresume.setCaption("Repeat");
    cmdresume.setEnabled(false);
    cmdstop.setGeometry(320, 72, 81, 33);
    cmdstop.setCaption("Stop");
    cmdstop.setEnabled(false);
    cmdexit.setGeometry(408, 24, 81, 33);
    cmdexit.setCaption("Exit");
    Label2.setGeometry(504, 24, 121, 17);
    Label2.setCaption("Infinite Looping");
    opton.setGeometry(512, 48, 49, 33);
    opton.setCaption("On");
    optoff.setGeometry(512, 88, 49, 25);
    optoff.setCaption("Off");
    optoff.setValue(true);
    Label1.setGeometry(320, 128, 225, 97);
    Label1.setCaption(
        "Make sure to check your volume, so it won't play too loud or too soft. If you still don't hear it, "
        "check to make sure you didn't change anything with the extraction. It may take a couple of "
        "seconds to load, so please be patient. Enjoy the Music!");
    midiplayer.setVisible(false);
    tmrplay.setInterval(25);
    tmrplay.setEnabled(false);
}

void Music::Form_Load() {
    if (!Midi.empty()) cmdstop.setEnabled(true);
    // The device must tell us when a piece has played to its end.
    midiplayer.wait = false;
    midiplayer.notify = true;
    midiplayer.deviceType = "Sequencer";
    // A town's first piece should not wait for the sound device to open.
    midiplayer.prepare();
    Looping = false;
}

void Play_Town_Music() {
    TownPieces pieces = TownMusic(G.Location);
    if (pieces.count == 0) return;
    auto* music = dynamic_cast<Music*>(findScreen(screens::Music));
    if (!music) return;
    music->Midi = townPieceFile(randomInt(pieces.first, pieces.count));
    // The device is not closed here: a battle or the exit vortex has closed it already,
    // or it has just finished a piece.
    music->tmrplay.setEnabled(true);
}

void stopTownMusic() {
    auto* music = dynamic_cast<Music*>(platform::loadedScreen("Music"));
    if (!music) return;
    music->midiplayer.command("Close");
    music->tmrplay.setEnabled(false);
}

void Music::tmrplay_Timer() {
    midiplayer.fileName = Midi;
    midiplayer.command("Open");
    midiplayer.command("Play");
    cmdstop.setEnabled(true);
    cmdresume.setEnabled(false);
    // Our device sends no notice after "Close", so a Stop pressed before this piece began
    // has nothing left to wait for.
    TStop = false;
    tmrplay.setEnabled(false);
}

void Music::Command_Click(int piece) {
    midiplayer.command("Close");
    Midi = trackFile(piece);
    tmrplay.setEnabled(true);
}

void Music::cmdstop_Click() {
    TStop = true;
    midiplayer.command("Close");
    cmdstop.setEnabled(false);
    cmdresume.setEnabled(true);
}

void Music::cmdresume_Click() {
    tmrplay.setEnabled(true);
    cmdstop.setEnabled(true);
    cmdresume.setEnabled(false);
}

void Music::opton_Click() {
    Looping = true;
}

void Music::optoff_Click() {
    Looping = false;
}

void Music::cmdexit_Click() {
    quitProgram(0);
}

void Music::midiplayer_Completed(int code) {
    if (code == 1) {
        if (Looping) {
            midiplayer.command("Prev");
            midiplayer.command("Play");
        }
        if (!G.CharName.empty()) Play_Town_Music();
    }
    if (TStop) {
        TStop = false;
        cmdstop.setEnabled(false);
        cmdresume.setEnabled(true);
    }
}

// The jukebox's close box: the jukebox goes away, and with it the program when no other
// screen is left on view.
void Music::Form_CloseBox() {
    unload();
    if (!anyScreenVisible()) quitProgram(0);
}

#include "battle_screen.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/music.h"
#include "core/number_input.h"
#include "core/screen_names.h"
#include "core/shared_procedures.h"
#include "core/status.h"

#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/screens.h"

using namespace platform;

namespace {
constexpr Color kLogText = 0xFFFFFF80u; // light yellow
} // namespace

Battle::Battle() : Form(screens::Battle) {
    cmdslash.onClick = [this] { cmdslash_Click(); };
    cmdarrows.onClick = [this] { cmdarrows_Click(); };
    cmdmswing.onClick = [this] { cmdmswing_Click(); };
    cmdscombo.onClick = [this] { cmdscombo_Click(); };
    cmdspower.onClick = [this] { cmdspower_Click(); };
    cmdlightning.onClick = [this] { cmdlightning_Click(); };
    cmdfireball.onClick = [this] { cmdfireball_Click(); };
    cmdebolt.onClick = [this] { cmdebolt_Click(); };
    cmdaerir.onClick = [this] { cmdaerir_Click(); };
    cmdxenir.onClick = [this] { cmdxenir_Click(); };
    cmddshock.onClick = [this] { cmddshock_Click(); };
    cmddslash.onClick = [this] { cmddslash_Click(); };
    cmdterase.onClick = [this] { cmdterase_Click(); };
    cmdgotown.onClick = [this] { cmdgotown_Click(); };
    cmdpictures.onClick = [this] { cmdpictures_Click(); };
    lblehp.onClick = [this] { lblehp_Click(); };

    tmrbattle.onTimer = [this] { tmrbattle_Timer(); };
    tmreattack.onTimer = [this] { tmreattack_Timer(); };
    tmrdfairy.onTimer = [this] { tmrdfairy_Timer(); };
    tmrslashcombo.onTimer = [this] { tmrslashcombo_Timer(); };
    tmranticheat.onTimer = [this] { tmranticheat_Timer(); };
    bmidiplayer.onDone = [this](int code) { bmidiplayer_Completed(code); };

    mnulifepotion.onClick = [this] { mnulifepotion_Click(); };
    mnumagicpotion.onClick = [this] { mnumagicpotion_Click(); };
    mnurefillingpotion.onClick = [this] { mnurefillingpotion_Click(); };
    mnudfairy.onClick = [this] { mnudfairy_Click(); };
    mnuuworld.onClick = [this] { mnuuworld_Click(); };
    mnuweak.onClick = [this] { mnuweak_Click(); };
    mnucommon.onClick = [this] { mnucommon_Click(); };
    mnustrong.onClick = [this] { mnustrong_Click(); };
    mnursoldiers.onClick = [this] { mnursoldiers_Click(); };
    mnudeadly.onClick = [this] { mnudeadly_Click(); };
    mnuquorona.onClick = [this] { mnuquorona_Click(); };
    mnustats.onClick = [this] { mnustats_Click(); };
}

void Battle::design() {
    setCaption("Battlefield");
    setClientSize(687, 506);

    struct Place {
        Button* button;
        const char* caption;
        int left, top;
    };
    const Place actions[] = {
        {&cmdlightning, "Lightning Strike", 8, 32},
        {&cmdfireball, "Fireball", 8, 80},
        {&cmdebolt, "Energy Bolt", 8, 128},
        {&cmdterase, "Time Erase", 8, 176},
        {&cmdaerir, "Aerir Spell", 8, 224},
        {&cmddshock, "Death Shock", 8, 272},
        {&cmdslash, "Slash", 112, 32},
        {&cmdarrows, "Shoot arrows", 112, 80},
        {&cmdmswing, "Magic Swing", 112, 128},
        {&cmdscombo, "Slash Combo", 112, 176},
        {&cmdspower, "Sword Power", 112, 224},
        {&cmddslash, "Death Slash", 112, 272},
    };
    for (const Place& p : actions) {
        p.button->setGeometry(p.left, p.top, 97, 41);
        p.button->setCaption(p.caption);
        p.button->setEnabled(false);
    }
    cmdxenir.setGeometry(56, 0, 89, 25);
    cmdxenir.setCaption("Xenir Sword");
    cmdxenir.setVisible(false);
    cmdgotown.setGeometry(240, 120, 81, 41);
    cmdgotown.setCaption("Go back");
    cmdgotown.setEnabled(false);
    cmdpictures.setGeometry(216, 248, 97, 41);
    cmdpictures.setCaption("Turn off pictures");

    // The enemy's life on one line across the top, whatever its digits (the Quorona's seven).
    lblehp.setGeometry(146, 0, 213, 32);
    lblehp.setFont({"MS Sans Serif", 13.5});
    txtmain.setGeometry(360, 16, 329, 185);
    txtmain.setMultiLine(true);
    txtmain.setVerticalScrollBar(true);
    txtmain.setBackColor(kBlack);
    txtmain.setForeColor(kLogText);
    // The enemy's picture is shown at its own size and clipped by the frame.
    imgload.setGeometry(328, 208, 361, 297);
    lbllevel.setGeometry(0, 376, 153, 41);
    lbllevel.setFont({"MS Sans Serif", 18});
    lbllife.setGeometry(0, 424, 153, 41);
    lbllife.setFont({"MS Sans Serif", 18});
    lblmagic.setGeometry(0, 472, 153, 41);
    lblmagic.setFont({"MS Sans Serif", 18});
    lblmoney.setGeometry(0, 328, 145, 33);
    lblmoney.setFont({"MS Sans Serif", 12});
    lblexperience.setGeometry(160, 448, 167, 49);
    lblexperience.setFont({"MS Sans Serif", 13.5});

    tmranticheat.setEnabled(true);
    bmidiplayer.setVisible(false);
    MediaPlayer2.setVisible(false);

    mnupotions.setCaption("&Potions");
    mnulifepotion.setCaption("&Life Potion");
    mnumagicpotion.setCaption("&Magic Potion");
    mnurefillingpotion.setCaption("&Refilling Potion");
    mnuuworld.setCaption("&Underworld");
    mnuuworld.setEnabled(false);
    mnudfairy.setCaption("&Death Fairy");
    mnudfairy.setEnabled(false);
    mnuenemies.setCaption("&Enemies");
    mnuweak.setCaption("&Weak");
    mnucommon.setCaption("&Common");
    mnustrong.setCaption("&Strong");
    mnursoldiers.setCaption("&Renegade Soldiers");
    mnudeadly.setCaption("&Deadly");
    mnuquorona.setCaption("&Quorona");
    mnuquorona.setVisible(false);
    mnustatus.setCaption("&Status");
    mnustats.setCaption("Status Window");
}

void Battle::Form_Load() {
    if (auto* music = dynamic_cast<Music*>(findScreen(screens::Music))) {
        if (!music->Midi.empty()) music->midiplayer.command("Close");
        music->hide();
    }
    bmidiplayer.wait = false;
    bmidiplayer.notify = true;
    bmidiplayer.deviceType = "Sequencer";
    G.NL = "\r\n";

    showLevel();
    showLife();
    showMoney(false);
    showExperience();

    if (G.FreeBattle == free_battle::On) {
        mnuenemies.setEnabled(true);
        cmdgotown.setEnabled(true);
    } else if (G.FreeBattle == free_battle::Off) {
        mnuenemies.setEnabled(false);
        cmdgotown.setEnabled(false);
        tmrbattle.setEnabled(true);
    }
    if (G.CharType == "Knight") {
        mnumagicpotion.setVisible(false);
        mnurefillingpotion.setVisible(false);
    } else if (G.CharType == "Wizard") {
        showMagic();
    }
    if (G.FreeBattle == free_battle::On && G.Level > 30) mnuquorona.setVisible(true);
    randomize();
}

// A fight that ends while the status sheet is in front (the enemy's answer came after the
// sheet opened) leaves the sheet with no way back to it: "Return to Game" takes the place of
// "Return to Battle", and the sheet's next second says whether it leads anywhere.
void Battle::Form_Unload() {
    bmidiplayer.command("Close");
    if (Form* status = loadedScreen("Status")) {
        if (auto* back = status->find<Button>("cmdrbattle")) back->setVisible(false);
        if (auto* toGame = status->find<Button>("cmdreturn")) toGame->setVisible(true);
    }
}

// The battle music starts again from the beginning each time the piece ends.
void Battle::bmidiplayer_Completed(int notifyCode) {
    if (notifyCode != 1) return;
    bmidiplayer.command("Prev");
    bmidiplayer.command("Play");
}

void Battle::cmdgotown_Click() {
    if (deathBeforeLeaving()) return;
    bmidiplayer.command("Close");
    G.FreeBattle = free_battle::Off;
    Show_Location();
    Play_Town_Music();
    unload();
}

void Battle::cmdpictures_Click() {
    if (cmdpictures.caption() == "Turn off pictures") {
        imgload.setVisible(false);
        msgBox("Pictures turned off");
        cmdpictures.setCaption("Turn on pictures");
    } else if (cmdpictures.caption() == "Turn on pictures") {
        imgload.setVisible(true);
        msgBox("Pictures turned on");
        cmdpictures.setCaption("Turn off pictures");
    }
}

// While the developer screen is open, a click on the enemy's life asks for a new value.
// Cancel, an answer that is no number, or one beyond the largest life the edit takes changes
// nothing. Even the largest life falls to Time Erase within a few thousand exchanges: the
// spell's least blow (1.3 x 750, at level 15 with no strength) takes it in 2052.
void Battle::lblehp_Click() {
    Form* developer = loadedScreen(screens::Developer);
    if (!developer || !developer->visible()) return;
    std::optional<std::int32_t> life =
        askWholeNumber("Enter in the Enemy HP.", "Enemy Life", "", 0, kLargestEditedEnemyLife);
    if (!life) return;
    G.EnemyLife = *life;
    showEnemyLife(true);
}

void Battle::mnustats_Click() {
    Form* status = findScreen(screens::Status);
    if (!status) return;
    status->show();
    hide();
    if (auto* back = status->find<Button>("cmdrbattle")) back->setVisible(true);
    // "Return to Battle" covers "Return to Game" at once, not only at the sheet's next tick.
    if (auto* sheet = dynamic_cast<Status*>(status)) sheet->Update_Return_Buttons();
}

std::array<Button*, 12> Battle::actionButtons() {
    return {&cmdfireball, &cmdlightning, &cmdebolt,  &cmdterase, &cmdaerir,  &cmddshock,
            &cmdslash,    &cmdarrows,    &cmdmswing, &cmdscombo, &cmdspower, &cmddslash};
}

void Battle::disableActions() {
    for (Button* b : actionButtons())
        b->setEnabled(false);
}

void Battle::disablePotions() {
    mnulifepotion.setEnabled(false);
    mnumagicpotion.setEnabled(false);
    mnurefillingpotion.setEnabled(false);
}

void Battle::appendLog(const std::string& text) {
    txtmain.append(text);
    txtmain.caretToEnd();
}

void Battle::showEnemyLife(bool blank) {
    lblehp.setCaption((blank ? "Enemy Life: " : "Enemy Life:") + std::to_string(G.EnemyLife));
}

void Battle::showLife() {
    lbllife.setCaption("Life:" + std::to_string(G.HP));
}
void Battle::showMagic() {
    lblmagic.setCaption("MP:" + std::to_string(G.MP));
}
void Battle::showLevel() {
    lbllevel.setCaption("Level:" + std::to_string(G.Level));
}

void Battle::showMoney(bool blank) {
    lblmoney.setCaption((blank ? "Money: " : "Money:") + std::to_string(G.Money));
}

void Battle::showExperience() {
    lblexperience.setCaption("Experience: " + std::to_string(G.Experience));
}

// The frame takes the empty picture.
void Battle::clearEnemyPicture() {
    imgload.loadPicture("imgnothing");
}

// Setting the player's file name plays the sound; a missing file is simply not heard.
void Battle::playSound(const std::string& file) {
    MediaPlayer2.setFileName(file);
}

void Battle::stopMusic() {
    bmidiplayer.command("Close");
}

void Battle::goToUnderworld() {
    enterUnderworld();
    unload();
}

// The dead go to the Underworld; its load sets the visit up.
void Battle::enterUnderworld() {
    if (Form* underworld = findScreen(screens::Underworld)) underworld->show();
}

// Empties the battle log and shows the character's values again.
void Battle::Refresh_Battle() {
    txtmain.setText("");
    showLevel();
    showLife();
    showMoney(false);
    showExperience();
    if (G.CharType == "Knight") {
        mnumagicpotion.setVisible(false);
        mnurefillingpotion.setVisible(false);
    }
    if (G.CharType == "Wizard") showMagic();
    if (G.FreeBattle == free_battle::On && G.Level > 30) mnuquorona.setVisible(true);
}

void Refresh_Battle() {
    auto* battle = dynamic_cast<Battle*>(findScreen(screens::Battle));
    if (battle && battle->loaded()) battle->Refresh_Battle();
}

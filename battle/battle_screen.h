#pragma once
// The battle screen: every fight is set up, fought and booked here.
#include "core/scaled_number.h"

#include "platform/audio.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct PlayerAction;
struct EnemyEntry;

// The largest enemy life the developer's edit of it takes.
constexpr std::int32_t kLargestEditedEnemyLife = 2'000'000;

class Battle : public platform::Form {
  public:
    Battle();

    // The spells (left column) and the sword's attacks (right column).
    platform::Button cmdlightning{this, "cmdlightning"};
    platform::Button cmdfireball{this, "cmdfireball"};
    platform::Button cmdebolt{this, "cmdebolt"};
    platform::Button cmdterase{this, "cmdterase"};
    platform::Button cmdaerir{this, "cmdaerir"};
    platform::Button cmddshock{this, "cmddshock"};
    platform::Button cmdslash{this, "cmdslash"};
    platform::Button cmdarrows{this, "cmdarrows"};
    platform::Button cmdmswing{this, "cmdmswing"};
    platform::Button cmdscombo{this, "cmdscombo"};
    platform::Button cmdspower{this, "cmdspower"};
    platform::Button cmddslash{this, "cmddslash"};
    platform::Button cmdxenir{this, "cmdxenir"};
    platform::Button cmdgotown{this, "cmdgotown"};
    platform::Button cmdpictures{this, "cmdpictures"};

    platform::Label lblehp{this, "lblehp"};
    platform::TextBox txtmain{this, "txtmain"};
    platform::PictureBox imgload{this, "imgload"};
    platform::Label lbllevel{this, "lbllevel"};
    platform::Label lbllife{this, "lbllife"};
    platform::Label lblmagic{this, "lblmagic"};
    platform::Label lblmoney{this, "lblmoney"};
    platform::Label lblexperience{this, "lblexperience"};

    platform::Timer tmrbattle{this, "tmrbattle", 1};
    platform::Timer tmreattack{this, "tmreattack", 1};
    platform::Timer tmrdfairy{this, "tmrdfairy", 1};
    platform::Timer tmrslashcombo{this, "tmrslashcombo", 500};
    platform::Timer tmranticheat{this, "tmranticheat", 1000};

    platform::MidiDevice bmidiplayer{this, "bmidiplayer"};
    platform::MediaPlayer MediaPlayer2{this, "MediaPlayer2"};

    platform::MenuItem mnupotions{this, "mnupotions"};
    platform::MenuItem mnulifepotion{this, "mnulifepotion", &mnupotions};
    platform::MenuItem mnumagicpotion{this, "mnumagicpotion", &mnupotions};
    platform::MenuItem mnurefillingpotion{this, "mnurefillingpotion", &mnupotions};
    platform::MenuItem mnuuworld{this, "mnuuworld", &mnupotions};
    platform::MenuItem mnudfairy{this, "mnudfairy", &mnupotions};
    platform::MenuItem mnuenemies{this, "mnuenemies"};
    platform::MenuItem mnuweak{this, "mnuweak", &mnuenemies};
    platform::MenuItem mnucommon{this, "mnucommon", &mnuenemies};
    platform::MenuItem mnustrong{this, "mnustrong", &mnuenemies};
    platform::MenuItem mnursoldiers{this, "mnursoldiers", &mnuenemies};
    platform::MenuItem mnudeadly{this, "mnudeadly", &mnuenemies};
    platform::MenuItem mnuquorona{this, "mnuquorona", &mnuenemies};
    platform::MenuItem mnustatus{this, "mnustatus"};
    platform::MenuItem mnustats{this, "mnustats", &mnustatus};

    // The screen's own variables; they keep their values across an unload.
    std::int16_t Deadlier = 0;     // the enemy's introduction; 0 lets the next set-up roll it
    std::int16_t Takex = 0;        // what the thief stole: 0 money, 1 Life potions
    std::int64_t Takeamount = 0;   // how much he stole
    std::string Attacktext;        // the player's last action, for the log
    std::string Eattacktext;       // the enemy's last attack, for the log
    std::int32_t Armorreward = 0;  // armor points won from the last enemy that gave some
    std::int32_t Weaponreward = 0; // weapon points likewise

    // Set-up of a fight
    void tmrbattle_Timer();
    // The player's actions
    void cmdslash_Click();
    void cmdarrows_Click();
    void cmdmswing_Click();
    void cmdscombo_Click();
    void cmdspower_Click();
    void cmdlightning_Click();
    void cmdfireball_Click();
    void cmdebolt_Click();
    void cmdaerir_Click();
    void cmdxenir_Click();
    void tmrslashcombo_Timer();
    void Qexp();
    // The instant kills and Time Erase
    void cmddshock_Click();
    void cmddslash_Click();
    void cmdterase_Click();
    // The enemy's turn and the end of the fight
    void tmreattack_Timer();
    void Refresh_Battle();
    // Potions, the Death Fairy, the Underworld and the double knock-out watch
    void mnulifepotion_Click();
    void mnumagicpotion_Click();
    void mnurefillingpotion_Click();
    void mnudfairy_Click();
    void mnuuworld_Click();
    void tmrdfairy_Timer();
    void tmranticheat_Timer();
    // Both lives at 0 or below: the watch's verdict, given now. True when the character has
    // died, so "Go back" and the enemy menus do not leave the death behind.
    bool deathBeforeLeaving();
    // The screen itself
    void bmidiplayer_Completed(int notifyCode);
    void cmdgotown_Click();
    void cmdpictures_Click();
    void lblehp_Click();
    void mnustats_Click();
    void mnuweak_Click();
    void mnucommon_Click();
    void mnustrong_Click();
    void mnursoldiers_Click();
    void mnudeadly_Click();
    void mnuquorona_Click();

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Unload() override;

  private:
    // The twelve action buttons that the end of a fight switches off together.
    std::array<platform::Button*, 12> actionButtons();
    void disableActions();
    void disablePotions();

    // The log and the labels.
    void appendLog(const std::string& text);
    void showEnemyLife(bool blank);
    void showLife();
    void showMagic();
    void showLevel();
    void showMoney(bool blank);
    void showExperience();
    void clearEnemyPicture();

    void playSound(const std::string& file);
    void stopMusic();
    // Opens the Underworld and unloads this screen; the caller returns at once.
    void goToUnderworld();

    // Set-up steps.
    void applyCatalogueRow(const EnemyEntry& enemy);
    void robPlayer();
    void introduceEnemy();
    void levelUp();
    void enableActions();

    // One blow of the player's; false when a spell was refused.
    bool act(const PlayerAction& action);
    // act, and a blow against the Quorona also gains experience.
    void attack(const PlayerAction& action);
    void strike(const std::string& text);
    // Death Shock and Death Slash: the kill, its text and sound, the spell's MP (0: none).
    void instantKill(const char* sound, const char* text, int cost);
    void usePotion(ScaledNumber& count, const char* text, const std::function<void()>& refill);

    // The enemy's turn.
    bool applyEnemyAttack(); // false when the battle screen has been left
    void bookGains();
    bool bookVictory(); // false when After_Battle opened the ending
    void bookDefeat();
    void godModeRefill();
    void enterUnderworld();

    // The kill's bookkeeping shared by the instant kills and a won Time Erase.
    void killFirstSteps();
    bool killLastSteps(); // false when After_Battle opened the ending
    void giveBackLoot();
    void pickEnemy(const char* item);
};

// The battle screen's Refresh_Battle when it is loaded: the log emptied, the labels shown anew.
void Refresh_Battle();

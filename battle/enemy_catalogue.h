#pragma once
// The enemies the battle knows, by the exact text of EnemyName: what the set-up reads
// (life, reward, damage range, picture, music) and what a win over them gives.
#include <span>
#include <string>

enum class MusicGroup { A, B, C, D, Thief, Boss, Boss2 };

enum class RewardRule {
    Drawn,      // rewardBase + R(rewardSpread)
    EqualsLife, // the life just drawn (the Quorona)
    None,       // EnemyExpReward keeps the value of the last fight (Polyform)
};

struct EnemyEntry {
    const char* name;
    int lifeBase;
    int lifeSpread; // life = lifeBase + R(lifeSpread); 0: no draw
    RewardRule reward;
    int rewardBase;
    int rewardSpread; // 0: no draw
    int damageMin;
    int damageMax;
    bool timesLevel; // the Thief: life, reward and damage range grow with Level
    const char* picture;
    MusicGroup music;
    bool boss;    // the instant kills are disabled against it
    bool noIntro; // the row sets Deadlier to 11
};

// The row whose name equals `name` exactly, or nullptr.
const EnemyEntry* findEnemy(const std::string& name);
// Every row, in the catalogue's order.
std::span<const EnemyEntry> enemyCatalogue();

// The battle music file for the group and the draw m (0 or 1).
const char* battleMusicFile(MusicGroup group, int m);

// Armor and weapon points a win gives (seven enemies only): base + R(spread). A spread
// of 0 is a fixed gain told by its own text (Eretharr's); a base of 0 with it, no gain.
struct GainEntry {
    const char* name;
    int armorBase;
    int armorSpread;
    int weaponBase;
    int weaponSpread;
    const char* fixedArmorText;
    const char* fixedWeaponText;
};
const GainEntry* findGains(const std::string& name);

// Enemies whose victory sends the character straight to the Underworld unless a
// talisman protects him.
bool isDarkEnemy(const std::string& name);
// Time Erase: the bosses it fights for one exchange only, and the dark enemies whose
// victory over it sends the character to the Underworld whatever he holds.
bool isSingleExchangeBoss(const std::string& name);
bool isTimeEraseDarkEnemy(const std::string& name);

// The entries the "Map Vars" view lists for the town in play. They are the screen's own
// texts, kept exactly as it has always shown them, not built from the stage words the quests
// compare: Dalmuth numbers two entries 6, Palleth writes "Help Sknight", and Ogrin's list has
// no entry for "See Goddess". Typing a stage into the quest item's editor needs the quests'
// own word.
#include "developer_screen.h"

#include "core/game_state.h"
#include "core/screen_names.h"

#include <array>
#include <vector>

namespace {

struct TownList {
    const char* town;
    std::vector<const char*> entries;
};

const std::array<TownList, 7> kTownLists = {{
    {screens::Dalmuth, {"1.NG", "2.Apple", "3.Hay", "4.Carrots", "5.Key", "6.Complete", "6.Egg", "7.Done"}},
    {screens::Osgaloth,
     {"1.Kill Monster", "2.Find Location", "3.Verify Wolf", "4.Get Lure", "5.Get Paper", "6.Cut Paper",
      "7.Get Deed", "8.Find Medicine", "9.Find Leaf", "10.Get Medicine", "11.Give Medicine", "12.Give Deed",
      "13.Test Meat", "14.Get Seasoning", "15.Test Seasonings", "16.Cook Meat", "17.Ham", "18.Claim Reward",
      "19.Finished"}},
    {screens::Peromatica,
     {"1.Get First Mission", "2.Return Fire Herb",   "3.Get Second Mission",  "4.Get Vial",
      "5.Get Bone",          "6.Return Bone",        "7.Get Dowsing Rod",     "8.Find Water",
      "9.Return Water",      "10.Get Third Mission", "11.Get Seed",           "12.Get Fertilizer",
      "13.Plant Seed",       "14.Return Root",       "15.Get Fourth Mission", "16.Get Medallion",
      "17.Return Medallion", "18.Get Final Mission", "19.Get Token",          "20.Got Token",
      "21.Finished!",        "22.Get out of here"}},
    {screens::Palleth,
     {"1.Open Erxmenter's Home", "2.Find Ram", "3.Bring to Door", "4.Door Opened", "5.See Queen",
      "6.Help Fighter", "7.Got Belt", "8.Help Old Fighter", "9.Got Bucket", "10.Got Chalk", "11.Help Knight",
      "12.Got Stone", "13.Help Sknight", "14.Kill Orcs", "15.Help Guard", "16.Kill Undead",
      "17.Collect Reward", "18.Finished!"}},
    {screens::Ogrin,
     {"1.Meet Mystery Man", "2.Clear Shrubs", "3.Rescue Weightlifter", "4.Got Weightlifter",
      "5.Help Villager2", "6.Got Villager2", "7.Help Villager3", "8.Notified Villager3", "9.Help Villager4",
      "10.See Apothecary", "11.Flowers", "12.See Mystery Man", "13.Defeat Ogrin", "14.Done"}},
    {screens::Tyrolia,
     {"1.See King", "2.Talk King", "3.Talk Leader", "4.See Prison Guard", "5.Talk Daughter",
      "6.Meet at House", "7.Talk Dispeller", "8.Test King", "9.Inform Dispeller", "10.Get Jewel",
      "11.Got Jewel", "12.Boom", "13.Get Pill", "14.Got Pill", "15.Fight Death Knight", "16.Collect Reward",
      "17.Done"}},
    {screens::SCircle,
     {"1.Sacrifice", "2.Talk Guide", "3.Black", "4.Fight Eretharr", "5.Got Xenir Sword", "6.Polyform"}},
}};

} // namespace

std::string possibleQuestItems(const std::string& town) {
    for (const TownList& t : kTownLists) {
        if (town != t.town) continue;
        std::string text = "Possible Quest Items:";
        for (const char* entry : t.entries)
            text += G.NL + entry;
        return text;
    }
    return "";
}

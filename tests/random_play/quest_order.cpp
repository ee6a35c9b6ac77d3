/*
 * Lists each town's quest stages in the order they are played, and decides whether one stage comes
 * after another by their positions in that list. laterStage finds the town's entry, looks up both
 * stage words in it, and compares the two positions.
 */
#include "quest_order.h"

#include "core/quest_stages.h"
#include "core/screen_names.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// The position of a word in stages is what "later" means: an earlier index is an earlier stage.
struct TownQuest {
    const char* town;
    std::vector<const char*> stages;
};

namespace s = stages;

// Seven towns; a town not listed here gets false for every change. Moving a word within a list
// changes which stage changes count as forward.
const std::array<TownQuest, 7> kQuests = {{
    {screens::Dalmuth,
     {s::dalmuth::NG, s::dalmuth::Apple, s::dalmuth::Hay, s::dalmuth::Carrots, s::dalmuth::Key,
      s::dalmuth::Complete, s::dalmuth::Egg, s::dalmuth::Done}},
    {screens::Osgaloth,
     {s::osgaloth::KillMonster, s::osgaloth::FindLocation, s::osgaloth::VerifyWolf, s::osgaloth::GetLure,
      s::osgaloth::GetPaper, s::osgaloth::CutPaper, s::osgaloth::GetDeed, s::osgaloth::FindMedicine,
      s::osgaloth::FindLeaf, s::osgaloth::GetMedicine, s::osgaloth::GiveMedicine, s::osgaloth::GiveDeed,
      s::osgaloth::TestMeat, s::osgaloth::GetSeasoning, s::osgaloth::TestSeasonings, s::osgaloth::CookMeat,
      s::osgaloth::Ham, s::osgaloth::ClaimReward, s::osgaloth::Finished}},
    {screens::Peromatica,
     {s::peromatica::GetFirstMission, s::peromatica::ReturnFireHerb,  s::peromatica::GetSecondMission,
      s::peromatica::GetVial,         s::peromatica::GetBone,         s::peromatica::ReturnBone,
      s::peromatica::GetDowsingRod,   s::peromatica::FindWater,       s::peromatica::ReturnWater,
      s::peromatica::GetThirdMission, s::peromatica::GetSeed,         s::peromatica::GetFertilizer,
      s::peromatica::PlantSeed,       s::peromatica::ReturnRoot,      s::peromatica::GetFourthMission,
      s::peromatica::GetMedallion,    s::peromatica::ReturnMedallion, s::peromatica::GetFinalMission,
      s::peromatica::GetToken,        s::peromatica::GotToken,        s::peromatica::Finished,
      s::peromatica::GetOutOfHere}},
    {screens::Palleth,
     {s::palleth::OpenErxmentersHome, s::palleth::FindRam, s::palleth::BringToDoor, s::palleth::DoorOpened,
      s::palleth::SeeQueen, s::palleth::HelpFighter, s::palleth::GotBelt, s::palleth::HelpOldFighter,
      s::palleth::GotBucket, s::palleth::GotChalk, s::palleth::HelpKnight, s::palleth::GotStone,
      s::palleth::HelpSKnight, s::palleth::KillOrcs, s::palleth::HelpGuard, s::palleth::KillUndead,
      s::palleth::CollectReward, s::palleth::Finished}},
    {screens::Ogrin,
     {s::ogrin::MeetMysteryMan, s::ogrin::ClearShrubs, s::ogrin::RescueWeightlifter,
      s::ogrin::GotWeightlifter, s::ogrin::HelpVillager2, s::ogrin::GotVillager2, s::ogrin::HelpVillager3,
      s::ogrin::NotifiedVillager3, s::ogrin::HelpVillager4, s::ogrin::SeeApothecary, s::ogrin::Flowers,
      s::ogrin::SeeMysteryMan, s::ogrin::SeeGoddess, s::ogrin::DefeatOgrin, s::ogrin::Done}},
    {screens::Tyrolia,
     {s::tyrolia::SeeKing, s::tyrolia::TalkKing, s::tyrolia::TalkLeader, s::tyrolia::SeePrisonGuard,
      s::tyrolia::TalkDaughter, s::tyrolia::MeetAtHouse, s::tyrolia::TalkDispeller, s::tyrolia::TestKing,
      s::tyrolia::InformDispeller, s::tyrolia::GetJewel, s::tyrolia::GotJewel, s::tyrolia::Boom,
      s::tyrolia::GetPill, s::tyrolia::GotPill, s::tyrolia::FightDeathKnight, s::tyrolia::CollectReward,
      s::tyrolia::Done}},
    {screens::SCircle,
     {s::scircle::Sacrifice, s::scircle::TalkGuide, s::scircle::Black, s::scircle::FightEretharr,
      s::scircle::GotXenirSword, s::scircle::Polyform}},
}};

} // namespace

bool laterStage(const std::string& town, const std::string& from, const std::string& to) {
    for (const TownQuest& q : kQuests) {
        if (town != q.town) continue;
        // Compares the stage with each word by content and gives the first match, or end() when
        // the word is not a stage of this town.
        const auto at = [&](const std::string& stage) {
            return std::find_if(q.stages.begin(), q.stages.end(),
                                [&](const char* word) { return stage == word; });
        };
        const auto f = at(from), t = at(to);
        // An unknown to gives false. An unknown from, "" among them, gives true for any known to.
        // The same stage twice gives false, since t > f fails. For Dalmuth, NG to Apple is index 0
        // to 1 and gives true; Apple to NG gives false.
        return t != q.stages.end() && (f == q.stages.end() || t > f);
    }
    return false;
}

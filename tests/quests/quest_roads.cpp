#include "quest_roads.h"

#include "core/quest_stages.h"

const std::vector<QuestStepPlayed>& osgalothRoad() {
    using namespace stages::osgaloth;
    static const std::vector<QuestStepPlayed> steps = {
        {"the palace door", 16, 37, stages::NotBegun, {}, {{15, 37, 'R'}}},
        {"the king sets the task", 13, 39, KillMonster, {}, {}},
        {"a guard knows where the wolf roams", 14, 38, FindLocation, {}, {}},
        {"the man's door", 31, 42, FindLocation, {}, {{30, 42, 'R'}}},
        {"the man saw the wolf", 29, 41, VerifyWolf, {}, {{31, 5, 'K'}}},
        {"the cave", 32, 5, GetLure, {}, {{31, 5, 'K'}}},
        {"the man wants a deed", 29, 41, GetPaper, {}, {}},
        {"the bank's door", 7, 42, GetPaper, {}, {{6, 42, 'R'}}},
        {"the banker gives a log", 5, 42, CutPaper, {"imglog"}, {}},
        {"the logger's door", 14, 6, CutPaper, {"imglog"}, {{13, 6, 'R'}}},
        {"the logger cuts paper", 12, 5, GetDeed, {"imgpaper"}, {}},
        {"the king names his price", 13, 39, FindMedicine, {"imgpaper"}, {}},
        {"the apothecary needs a leaf", 23, 23, FindLeaf, {"lblfind", "imgpaper", "imgleaf"}, {{23, 4, 'L'}}},
        {"the leaf picked up from under the character", 23, 4, GetMedicine, {"imgpaper", "imginvleaf"},
         {{23, 4, 'B'}}},
        {"the medicine", 23, 23, GiveMedicine, {"imgpaper", "imgmedicine"}, {}},
        {"the king's deed", 13, 39, GiveDeed, {"imgdeed"}, {}},
        {"the meat", 29, 41, TestMeat, {"imgslice"}, {}},
        {"raw meat at the cave", 32, 5, GetSeasoning, {"imgslice"}, {}},
        {"seasonings", 23, 23, TestSeasonings, {"imgslice2"}, {}},
        {"seasoned meat at the cave", 32, 5, CookMeat, {"imgslice2"}, {}},
        {"the lady cooks a ham", 5, 38, Ham, {"imgham"}, {}},
        {"the wolf takes the ham and is beaten", 32, 5, ClaimReward, {}, {{31, 5, 'K'}},
         QuestStepPlayed::AfterTalk},
        {"the king gives the sheath", 13, 39, Finished, {}, {{3, 4, 'V'}}},
    };
    return steps;
}

const std::vector<QuestStepPlayed>& tyroliaRoad() {
    using namespace stages::tyrolia;
    static const std::vector<QuestStepPlayed> steps = {
        {"the leader's door", 29, 35, stages::NotBegun, {}, {{28, 35, 'R'}}},
        {"the leader gives a staff", 27, 35, SeeKing, {"imgstaff"}, {}},
        {"the gate guard walks into the palace", 22, 22, TalkKing, {"imgstaff"},
         {{20, 22, 'R'}, {21, 22, 'A'}, {19, 20, '$'}}},
        {"the king takes the staff", 16, 22, TalkLeader, {}, {}},
        {"the leader gives the drink", 27, 35, SeePrisonGuard, {"imgbottle"}, {}},
        {"the prison guard opens the way", 32, 43, TalkDaughter, {"imgbottle"},
         {{32, 44, 'A'}, {32, 45, 'B'}, {32, 46, 'C'}}},
        {"the prison door", 31, 50, TalkDaughter, {"imgbottle"}, {{30, 50, 'R'}}},
        {"the daughter vanishes", 29, 49, MeetAtHouse, {}, {{28, 49, 'R'}, {4, 40, '2'}}},
        {"the daughter's door", 8, 41, MeetAtHouse, {}, {{7, 41, 'R'}}},
        {"the daughter calls the Dispeller", 5, 40, TalkDispeller, {}, {{23, 9, '3'}}},
        {"the Dispeller's test", 24, 9, TestKing, {}, {}},
        {"the king unmasked", 16, 22, InformDispeller, {}, {}},
        {"the guard back at the gate", 24, 9, GetJewel, {}, {{21, 22, '$'}, {19, 20, 'R'}}},
        {"the leader's jewel", 27, 35, GotJewel, {"imgjewel"}, {}},
        {"the Dispeller's box", 24, 9, Boom, {"imgboom"}, {}},
        {"the palace front blown open", 22, 22, GetPill, {},
         {{20, 21, 'A'}, {20, 22, 'A'}, {20, 23, 'A'}, {21, 21, 'A'}, {21, 22, 'A'}, {21, 23, 'A'}}},
        {"the pill", 24, 9, GotPill, {"imgpill"}, {}},
        {"the pill in the king's soup", 15, 18, FightDeathKnight, {}, {{15, 21, 'R'}, {15, 22, 'l'}, {15, 23, 'R'}}},
        {"the Death Knight beaten", 16, 22, CollectReward, {}, {{15, 22, 'R'}}, QuestStepPlayed::OnTheWay},
        {"the leader gives the ring", 27, 35, Done, {}, {{3, 4, 'V'}}},
    };
    return steps;
}

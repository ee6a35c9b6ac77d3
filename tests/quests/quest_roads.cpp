/*
 * Four quest roads as data, one entry per step in play order. Osgaloth and Tyrolia are roads of
 * talks, where each step names the cell the character stands on and talks to the cell above.
 * Peromatica and Palleth are roads of journey steps, which can also beat the monsters in an area
 * or catch a moving token. Each entry holds the QuestItem stage, the item pictures and the map
 * letters that must show once the step is done, so a test can play the steps in order and check
 * each one against the game.
 */
#include "quest_roads.h"

#include "core/quest_stages.h"

// Built once, on the first call, and kept for the whole run; every caller shares the one vector by
// reference.
const std::vector<QuestStepPlayed>& osgalothRoad() {
    using namespace stages::osgaloth;
    // Stand cells sit one row below the talked-to cell: standing at (16, 37) talks to (15, 37),
    // the palace door, whose letter is 'R' afterwards.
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
    // The leaf step stands on (23, 4), the cell the apothecary's step marks 'L', and leaves 'B'
    // there. The wolf's step is the only one in this road with an AfterTalk fight, won once the
    // talk has started it.
    return steps;
}

// Same form as the Osgaloth road. Its one fight is OnTheWay, met while walking to (16, 22) after
// the soup step puts 'l' at (15, 22).
const std::vector<QuestStepPlayed>& tyroliaRoad() {
    using namespace stages::tyrolia;
    // The guard's letter '$' moves. The gate step empties (21, 22) to 'A' and puts '$' at (19,
    // 20). The step at the Dispeller's later puts '$' back at (21, 22) and opens (19, 20) to 'R'.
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
    // The daughter's '2' shows at (4, 40) once she vanishes from the prison, and the later talk
    // stands at (5, 40), just below it.
    return steps;
}

// Built anew on each call and returned by value. Unlike the talk roads, row and column here are
// the cell acted on, not the stand cell: the first step talks to (22, 22), and that same cell
// reads 'R' afterwards.
std::vector<JourneyStep> peromaticaRoad() {
    using namespace stages::peromatica;
    using S = JourneyStep;
    // Fields go in the order kind, row, column, stage, carried, cells, line, row2, column2, so
    // BeatMonsters steps put nullptr for the line before their far corner. The garden area (7, 23)
    // to (8, 24) covers the four 'd' cells the fertilizer step adds, and afterwards (7, 23) and
    // (8, 24) read 'A'. The CatchToken step names no cell, 0, 0, and is checked by its stage,
    // picture and line.
    return {
        {S::Talk, 22, 22, stages::NotBegun, {}, {{22, 22, 'R'}}}, // the school's south door
        {S::Talk, 6, 23, stages::NotBegun, {}, {{6, 23, 'R'}}},   // the gardener's door
        {S::Talk, 13, 21, GetFirstMission, {}, {}},
        {S::Talk, 18, 19, GetFirstMission, {"lblfind", "imgffireherb"}, {{4, 19, 'J'}}},
        {S::Talk, 4, 19, ReturnFireHerb, {"imgfireherb"}, {{4, 19, 'A'}},
         "You found a Fire Herb! Take it back to the Fire Wizard."},
        {S::Talk, 18, 19, GetSecondMission, {}, {}},
        {S::Talk, 18, 13, GetVial, {}, {}},
        {S::Talk, 31, 42, GetBone, {}, {},
         "Naxalaminfay says, 'A vial, you say? I can't just GIVE it to you... Bring me an undead's bone from the "
         "yawning hole to the west.'"},
        {S::QuestFight, 29, 11, ReturnBone, {"imgbone"}, {{29, 11, 'K'}}},
        {S::Talk, 31, 42, GetDowsingRod, {"imgvial"},
         {{3, 38, 'N'}, {3, 39, 'O'}, {3, 43, 'O'}, {5, 38, 'O'}, {5, 42, 'N'}, {5, 43, 'L'}}},
        {S::Talk, 5, 43, FindWater, {"imgvial", "imgidstick"},
         {{3, 38, 'C'}, {3, 43, 'D'}, {5, 38, 'A'}, {5, 43, 'B'}}},
        {S::Talk, 28, 19, ReturnWater, {"imgvial"}, {{28, 19, 'X'}},
         "Whaddayaknow.... that dowsing stick actually worked! You fill the vial with water. Take it back to the "
         "Water Wizard!"},
        {S::Talk, 18, 13, GetThirdMission, {}, {}},
        {S::Talk, 13, 9, GetSeed, {}, {}},
        {S::Talk, 18, 8, GetFertilizer, {"imgseed"}, {}},
        {S::Talk, 4, 21, PlantSeed, {"imgseed", "imgfert"}, {{7, 23, 'd'}, {7, 24, 'd'}, {8, 23, 'd'}, {8, 24, 'd'}}},
        {S::BeatMonsters, 7, 23, PlantSeed, {"imgseed", "imgfert"}, {{7, 23, 'A'}, {8, 24, 'A'}}, nullptr, 8, 24},
        {S::Talk, 28, 19, PlantSeed, {}, {{28, 19, 'P'}}},
        {S::Talk, 28, 19, ReturnRoot, {"imgdroot"}, {{28, 19, 'A'}}},
        {S::Talk, 13, 9, GetFourthMission, {}, {}},
        // The undead rise, and the gardener's house shrinks without its banker and innkeeper.
        {S::Talk, 13, 35, GetMedallion, {}, {{3, 43, 'z'}, {4, 36, 'e'}, {8, 42, 'f'}, {4, 24, 'W'}, {4, 25, 'C'},
                                            {4, 26, 'D'}}},
        {S::BeatMonsters, 3, 36, GetMedallion, {}, {{4, 36, 'A'}}, nullptr, 8, 43},
        {S::QuestFight, 3, 43, ReturnMedallion, {"imgmedallion"}, {{3, 43, 'D'}, {4, 25, 'C'}},
         "After your fierce fight, you look around. The area is clear of undead! You also have the Medallion, "
         "return it to the Light Wizard to begin your final mission!"},
        {S::Talk, 13, 35, GetFinalMission, {}, {}},
        {S::Talk, 19, 37, GetToken, {}, {{23, 22, 'C'}}},
        {S::CatchToken, 0, 0, GotToken, {"imgwtoken"}, {},
         "Phew! You finally got the token! That was quite a chase. Take it back to the wizard, you've finished the "
         "final mission!"},
        {S::Talk, 19, 37, Finished, {}, {{3, 4, 'A'}}}, // no way out before the award
        {S::Talk, 13, 21, GetOutOfHere, {}, {{3, 4, 'V'}}},
    };
}

// Palleth begins at a sign whose talk already sets OpenErxmentersHome. Its three BeatMonsters
// steps cover the orcs' row from (32, 4) to (32, 8), the squad's west wing from (22, 20) to (25,
// 22), and the east wing from (22, 26) to (23, 26).
std::vector<JourneyStep> pallethRoad() {
    using namespace stages::palleth;
    using S = JourneyStep;
    // The door cell (9, 24) reads 'J' after the ram attempt and 'R' after the kick, with 'H' at
    // (10, 24) and the young fighter's '2' still listed at (3, 7). The commander's QuestFight at
    // (25, 23), where the squad step put 'z', leaves 'B' there.
    return {
        {S::Talk, 22, 24, OpenErxmentersHome, {}, {}},
        {S::Talk, 9, 24, FindRam, {}, {{9, 24, 'J'}},
         "Looking around, you quickly ram the door with your shoulder, only to hurt yourself! Erxmenter knew how to "
         "build a house."},
        {S::Talk, 3, 7, BringToDoor, {}, {{3, 7, '2'}},
         "The young fighter says, 'Aha! Even a Supreme Knight needs my services. Show me where this door is; I'll "
         "kick it down like it was a toothpick!"},
        // He followed all the way and kicks the door in; the character is pushed one cell right.
        {S::Talk, 9, 24, DoorOpened, {}, {{9, 24, 'R'}, {3, 7, '2'}, {10, 24, 'H'}}},
        {S::Talk, 6, 20, SeeQueen, {}, {{6, 20, 'R'}}, "You picked up Erxmenter's shirt! You gained 50 Armor Points!"},
        {S::Talk, 22, 23, SeeQueen, {}, {{22, 23, 'C'}, {22, 22, '6'}}},
        {S::Talk, 21, 23, SeeQueen, {}, {{21, 23, 'R'}}}, // the queen's door
        {S::Talk, 17, 23, HelpFighter, {}, {}},
        {S::Talk, 7, 40, HelpFighter, {}, {{7, 40, 'R'}}}, // the old fighter's door
        {S::Talk, 4, 40, GotBelt, {"imgbelt"}, {}},
        {S::Talk, 3, 7, HelpOldFighter, {}, {}},
        {S::Talk, 17, 23, GotBucket, {"imgebucket"}, {}},
        {S::Talk, 15, 14, GotChalk, {"imgfbucket"}, {},
         "The banker says, 'Why yes, I do have some spare chalk. I'll fill up that bucket for you.'"},
        {S::Talk, 4, 40, HelpKnight, {}, {}},
        {S::Talk, 11, 4, GotStone, {"imgstone"}, {{11, 4, 'A'}}},
        {S::Talk, 31, 39, GotStone, {"imgstone"}, {{31, 39, 'R'}}}, // the knight's door
        {S::Talk, 28, 39, HelpSKnight, {}, {}},
        {S::Talk, 31, 6, HelpSKnight, {}, {{31, 6, 'R'}}}, // the second knight's door
        {S::Talk, 28, 6, KillOrcs, {}, {{32, 4, 'd'}, {32, 6, 'd'}, {32, 8, 'd'}}},
        {S::BeatMonsters, 32, 4, KillOrcs, {}, {{32, 4, 'A'}, {32, 8, 'A'}}, nullptr, 32, 8},
        {S::Talk, 28, 6, HelpGuard, {}, {}},
        // The squad surrounds the guard, back before the door, and the character below him.
        {S::Talk, 22, 22, KillUndead, {}, {{22, 23, '6'}, {22, 22, 'B'}, {22, 20, 'e'}, {25, 23, 'z'}, {24, 26, 'f'}}},
        {S::BeatMonsters, 22, 20, KillUndead, {}, {{25, 22, 'A'}}, nullptr, 25, 22},
        {S::BeatMonsters, 22, 26, KillUndead, {}, {{23, 26, 'A'}, {24, 26, 'f'}}, nullptr, 23, 26},
        {S::QuestFight, 25, 23, CollectReward, {}, {{22, 22, '6'}, {22, 23, 'C'}, {25, 23, 'B'}, {3, 4, 'A'}},
         "Phew! You wipe the sweat off your forehead after defeating the squad of Undead soldiers."},
        {S::Talk, 17, 23, Finished, {}, {{3, 4, 'V'}}},
    };
}

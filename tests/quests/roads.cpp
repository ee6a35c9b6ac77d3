/*
 * Seven quest roads as data in one RoadStep form, each built once into a function-local static and
 * returned by reference. Steps list, in play order, the act, the cell acted on (a Talk walks below
 * it), and what must hold afterwards: the QuestItem stage, the item pictures, map letters, and
 * optionally the log's last line, box answers, a fight flag and letters that stand exactly once.
 * The stone circle's road is assembled in code from kGates, whose talismans also feed the
 * sacrifice question and the cast-off line that its gate steps expect.
 */
#include "road.h"

#include "core/quest_stages.h"

using S = RoadStep;

// Dalmuth repeats talks to check that a stage holds when the right item is missing. The farmer at
// (3, 17) leaves Apple as it was, and only after the son turns the apple into hay does the
// farmer's talk move the stage to Carrots.
const Road& dalmuthRoad() {
    namespace st = stages::dalmuth;
    // The locked door at (31, 8) reads 'J' while the character carries hay. The key step turns it
    // to 'R' as the imgikey picture goes, and the husband at (29, 8) is then talked to from (30,
    // 8).
    static const Road road = {"Dalmuth", {
        {"the mayor's door", S::Talk, 8, 40, stages::NotBegun, {}, {{8, 40, 'R'}}, "The door opens easily."},
        {"the mayor asks for a blue egg", S::Talk, 5, 39, st::NG, {}, {}, "The mayor says, 'Welcome to Dalmuth"},
        {"the wife gives an apple", S::Talk, 27, 38, st::Apple, {"imgiapple"}, {}, "The wife says, 'A blue egg?"},
        {"the farmer, too early", S::Talk, 3, 17, st::Apple, {"imgiapple"}, {},
         "The farmer says, 'Farming is hard work"},
        {"the son takes the apple", S::Talk, 14, 23, st::Hay, {"imgihay"}, {}, "The son says, 'An apple!"},
        {"the son plays", S::Talk, 14, 23, st::Hay, {"imgihay"}, {},
         "The son says, 'Yeeha! Do you wanna play some catch, mister?'"},
        {"the husband's door is locked", S::Talk, 31, 8, st::Hay, {"imgihay"}, {{31, 8, 'J'}},
         "The door is locked. Maybe you need a key?"},
        {"the farmer takes the hay", S::Talk, 3, 17, st::Carrots, {"imgicarrots"}, {},
         "The farmer says, 'A bag of hay!"},
        {"the son takes the carrots", S::Talk, 14, 23, st::Key, {"imgikey"}, {}, "The son says, 'Carrots!"},
        {"the key opens the door", S::Talk, 31, 8, st::Complete, {}, {{31, 8, 'R'}},
         "You unlock the door, and it creaks open. Must be old."},
        {"the husband gives the egg", S::Talk, 29, 8, st::Egg, {"imgiegg"}, {},
         "The husband says, 'My wife must have sent you."},
        {"the husband greets", S::Talk, 29, 8, st::Egg, {"imgiegg"}, {},
         "The husband says, 'How's it going, Aster? I heard you are quite the adventurer.'"},
        {"the mayor gives the Pendant", S::Talk, 5, 39, st::Done, {},
         {{5, 39, '6'}, {9, 39, 'q'}, {9, 40, 'q'}, {9, 41, 'q'}, {3, 4, 'V'}, {4, 4, 'a'}, {4, 5, 'c'}},
         "The mayor says, 'A blue egg!"},
        {"the mayor's grave", S::Talk, 5, 39, st::Done, {}, {{5, 39, '6'}}, "The gravestone reads,"},
    }};
    // After the Pendant, the mayor's cell (5, 39) holds '6', and the last step talks to that same
    // cell to read the gravestone.
    return road;
}

// Osgaloth's rows name the talked-to cell: the palace door is (15, 37), reached from (16, 37). The
// wolf step sets fight to true after a nullptr line and empty answers.
const Road& osgalothRoad() {
    using namespace stages::osgaloth;
    // The apothecary marks (23, 4) with 'L'. The next step talks to (22, 4), so the character
    // stands on the leaf itself, and 'B' is left there.
    static const Road road = {"Osgaloth", {
        {"the palace door", S::Talk, 15, 37, stages::NotBegun, {}, {{15, 37, 'R'}}},
        {"the king sets the task", S::Talk, 12, 39, KillMonster, {}, {}},
        {"a guard knows where the wolf roams", S::Talk, 13, 38, FindLocation, {}, {}},
        {"the man's door", S::Talk, 30, 42, FindLocation, {}, {{30, 42, 'R'}}},
        {"the man saw the wolf", S::Talk, 28, 41, VerifyWolf, {}, {{31, 5, 'K'}}},
        {"the cave", S::Talk, 31, 5, GetLure, {}, {{31, 5, 'K'}}},
        {"the man wants a deed", S::Talk, 28, 41, GetPaper, {}, {}},
        {"the bank's door", S::Talk, 6, 42, GetPaper, {}, {{6, 42, 'R'}}},
        {"the banker gives a log", S::Talk, 4, 42, CutPaper, {"imglog"}, {}},
        {"the logger's door", S::Talk, 13, 6, CutPaper, {"imglog"}, {{13, 6, 'R'}}},
        {"the logger cuts paper", S::Talk, 11, 5, GetDeed, {"imgpaper"}, {}},
        {"the king names his price", S::Talk, 12, 39, FindMedicine, {"imgpaper"}, {}},
        {"the apothecary needs a leaf", S::Talk, 22, 23, FindLeaf, {"lblfind", "imgpaper", "imgleaf"},
         {{23, 4, 'L'}}},
        {"the leaf picked up from under the character", S::Talk, 22, 4, GetMedicine, {"imgpaper", "imginvleaf"},
         {{23, 4, 'B'}}},
        {"the medicine", S::Talk, 22, 23, GiveMedicine, {"imgpaper", "imgmedicine"}, {}},
        {"the king's deed", S::Talk, 12, 39, GiveDeed, {"imgdeed"}, {}},
        {"the meat", S::Talk, 28, 41, TestMeat, {"imgslice"}, {}},
        {"raw meat at the cave", S::Talk, 31, 5, GetSeasoning, {"imgslice"}, {}},
        {"seasonings", S::Talk, 22, 23, TestSeasonings, {"imgslice2"}, {}},
        {"seasoned meat at the cave", S::Talk, 31, 5, CookMeat, {"imgslice2"}, {}},
        {"the lady cooks a ham", S::Talk, 4, 38, Ham, {"imgham"}, {}},
        {"the wolf takes the ham and is beaten", S::Talk, 31, 5, ClaimReward, {}, {{31, 5, 'K'}}, nullptr, {},
         true},
        {"the king gives the sheath", S::Talk, 12, 39, Finished, {}, {{3, 4, 'V'}}},
    }};
    return road;
}

// Ogrin leans on the once field: "46" after the doors open means exactly one '4' and one '6' on
// the map, and the final "246" adds the '2'.
const Road& ogrinRoad() {
    namespace st = stages::ogrin;
    // The follower's cells beside the man, given back their ground when he sends a villager home.
    const auto besideTheMan = [](std::vector<CellLetter> more) {
        for (const CellLetter& c : {CellLetter{9, 10, 'A'}, {9, 11, 'B'}, {9, 12, 'C'}, {10, 11, 'C'}})
            more.push_back(c);
        return more;
    };
    // The lambda runs only while this static is first built. The shrubs are cut from the bottom
    // up: cutting (8, 43) from (9, 43) also shows 'E' at (7, 43), and each later step stands on
    // the cell just emptied, up to (3, 43).
    static const Road road = {"Ogrin", {
        {"the doors open", S::Talk, 8, 15, stages::NotBegun, {}, {{8, 15, 'R'}}, "The doors opens silently. Strange.",
         {}, false, "46"},
        {"the writing calls the man", S::Talk, 8, 18, st::MeetMysteryMan, {}, {{8, 11, '1'}},
         "The writing reads, 'Only the one with true fire inside", {}, false, "1"},
        {"the writing again", S::Talk, 8, 18, st::MeetMysteryMan, {}, {{8, 11, '1'}}, "The writing reads,", {},
         false, "1"},
        {"the man gives a scythe", S::Talk, 8, 11, st::ClearShrubs, {"imgscythe"}, {},
         "The man says, 'Show your goodwill"},
        {"the man waits for the shrubs", S::Talk, 8, 11, st::ClearShrubs, {"imgscythe"}, {{3, 43, 'E'}},
         "The man says, 'A beautiful day clouded over by evil.'"},
        // The column of shrubs, each cut from below.
        {"the first shrub", S::Talk, 8, 43, st::ClearShrubs, {"imgscythe"}, {{8, 43, 'A'}, {7, 43, 'E'}}},
        {"the second shrub", S::Talk, 7, 43, st::ClearShrubs, {"imgscythe"}, {{7, 43, 'A'}}},
        {"the third shrub", S::Talk, 6, 43, st::ClearShrubs, {"imgscythe"}, {{6, 43, 'A'}}},
        {"the fourth shrub", S::Talk, 5, 43, st::ClearShrubs, {"imgscythe"}, {{5, 43, 'A'}}},
        {"the fifth shrub", S::Talk, 4, 43, st::ClearShrubs, {"imgscythe"}, {{4, 43, 'A'}}},
        {"the last shrub", S::Talk, 3, 43, st::ClearShrubs, {"imgscythe"}, {{3, 43, 'A'}}},
        {"the weight man is lost", S::Talk, 8, 11, st::RescueWeightlifter, {"imgscythe"}, {},
         "The man says, 'Well done"},
        {"the way to the weight man", S::Talk, 27, 7, st::RescueWeightlifter, {"imgscythe"}, {{27, 7, 'A'}},
         nullptr, {}, false, "6"},
        {"the weight man follows", S::Talk, 26, 7, st::GotWeightlifter, {"imgscythe"}, {{26, 7, 'C'}},
         "The weight man says, 'Let's go back to the house! Thanks for the rescue.'"},
        {"the weight man home, the second villager lost", S::Talk, 8, 11, st::HelpVillager2, {},
         besideTheMan({{4, 15, '6'}}), "The man says, 'Thank you for bringing him home.", {}, false, "6"},
        {"the second villager follows", S::Talk, 31, 42, st::GotVillager2, {}, {{31, 42, '2'}},
         "The villager says, 'Ummm... yeah. I could have handled it, but I was surprised.'", {}, false, "2"},
        {"the second villager home, the third to fetch", S::Talk, 8, 11, st::HelpVillager3, {},
         besideTheMan({{4, 17, '2'}}), "The man says, 'The goddess of fire has taken an interest in you.", {},
         false, "2"},
        // The fighter's door does not give to a Strength of 0; the weight man gives 6.
        {"the fighter's door holds", S::Talk, 20, 41, st::HelpVillager3, {}, {{20, 41, 'H'}},
         "The door is locked."},
        {"the weight man trains", S::Train, 4, 15, st::HelpVillager3, {}, {},
         "The weight man says, 'Not bad... you pushed 60 times. Try again sometime!' You gained 6 Strength!"},
        {"the fighter's door kicked down", S::Talk, 20, 41, st::HelpVillager3, {}, {{20, 41, 'R'}},
         "You kick down the door."},
        {"the fighter", S::Talk, 18, 41, st::NotifiedVillager3, {}, {}, "The fighter says, 'You could have knocked"},
        {"the fourth villager", S::Talk, 8, 11, st::HelpVillager4, {}, {}, "The man says, 'The land stirs"},
        {"the old villager follows", S::Talk, 5, 21, st::SeeApothecary, {}, {{5, 21, '4'}},
         "The old villager says, 'In my old age", {}, false, "4"},
        {"the old villager's prescription", S::Talk, 28, 37, st::Flowers, {}, {},
         "The old villager says, 'I have my prescription now.", {}, false, "4"},
        {"the old villager's flowers", S::Talk, 20, 15, st::SeeMysteryMan, {}, {},
         "The old villager says, 'What beautiful flowers!", {}, false, "4"},
        {"the goddess calls", S::Talk, 8, 11, st::SeeGoddess, {},
         besideTheMan({{5, 21, '4'}, {19, 15, '5'}, {20, 15, 'A'}}), "The man says, 'It is time to see the goddess",
         {}, false, "45"},
        {"the dragon wakes", S::Talk, 19, 15, st::DefeatOgrin, {}, {{23, 15, 'k'}},
         "The goddess says, 'You are pure of heart", {}, false, "5"},
        {"the goddess waits", S::Talk, 19, 15, st::DefeatOgrin, {}, {},
         "The goddess says, 'Let purity spread throughout the land.'"},
        {"the dragon beaten", S::Walk, 22, 15, st::DefeatOgrin, {}, {{23, 15, 'A'}}, nullptr, {}, true},
        {"the goddess gives the Dragon Stone", S::Talk, 19, 15, st::Done, {}, {{8, 11, 'A'}, {3, 4, 'V'}, {19, 15, 'I'}},
         "The goddess says, 'On behalf of the Town of Ogrin", {}, false, "246"},
    }};
    // The Train step at (4, 15), where the weight man's '6' was placed, keeps the HelpVillager3
    // stage, and the fighter's door at (20, 41) reads 'H' before it and 'R' after it. The dragon
    // 'k' put at (23, 15) is fought on the Walk to (22, 15) and leaves 'A'.
    return road;
}

// Tyrolia's steps are talks to cells, except the Death Knight, which is the one Walk step: it goes
// to (16, 22) with fight set, and afterwards (15, 22) reads 'R' where the soup step had put 'l'.
const Road& tyroliaRoad() {
    using namespace stages::tyrolia;
    // The palace front step clears a block of rows 20 to 21 and columns 21 to 23 to 'A'.
    static const Road road = {"Tyrolia", {
        {"the leader's door", S::Talk, 28, 35, stages::NotBegun, {}, {{28, 35, 'R'}}},
        {"the leader gives a staff", S::Talk, 26, 35, SeeKing, {"imgstaff"}, {}},
        {"the gate guard walks into the palace", S::Talk, 21, 22, TalkKing, {"imgstaff"},
         {{20, 22, 'R'}, {21, 22, 'A'}, {19, 20, '$'}}},
        {"the king takes the staff", S::Talk, 15, 22, TalkLeader, {}, {}},
        {"the leader gives the drink", S::Talk, 26, 35, SeePrisonGuard, {"imgbottle"}, {}},
        {"the prison guard opens the way", S::Talk, 31, 43, TalkDaughter, {"imgbottle"},
         {{32, 44, 'A'}, {32, 45, 'B'}, {32, 46, 'C'}}},
        {"the prison door", S::Talk, 30, 50, TalkDaughter, {"imgbottle"}, {{30, 50, 'R'}}},
        {"the daughter vanishes", S::Talk, 28, 49, MeetAtHouse, {}, {{28, 49, 'R'}, {4, 40, '2'}}},
        {"the daughter's door", S::Talk, 7, 41, MeetAtHouse, {}, {{7, 41, 'R'}}},
        {"the daughter calls the Dispeller", S::Talk, 4, 40, TalkDispeller, {}, {{23, 9, '3'}}},
        {"the Dispeller's test", S::Talk, 23, 9, TestKing, {}, {}},
        {"the king unmasked", S::Talk, 15, 22, InformDispeller, {}, {}},
        {"the guard back at the gate", S::Talk, 23, 9, GetJewel, {}, {{21, 22, '$'}, {19, 20, 'R'}}},
        {"the leader's jewel", S::Talk, 26, 35, GotJewel, {"imgjewel"}, {}},
        {"the Dispeller's box", S::Talk, 23, 9, Boom, {"imgboom"}, {}},
        {"the palace front blown open", S::Talk, 21, 22, GetPill, {},
         {{20, 21, 'A'}, {20, 22, 'A'}, {20, 23, 'A'}, {21, 21, 'A'}, {21, 22, 'A'}, {21, 23, 'A'}}},
        {"the pill", S::Talk, 23, 9, GotPill, {"imgpill"}, {}},
        {"the pill in the king's soup", S::Talk, 14, 18, FightDeathKnight, {},
         {{15, 21, 'R'}, {15, 22, 'l'}, {15, 23, 'R'}}},
        {"the Death Knight beaten", S::Walk, 16, 22, CollectReward, {}, {{15, 22, 'R'}}, nullptr, {}, true},
        {"the leader gives the ring", S::Talk, 26, 35, Done, {}, {{3, 4, 'V'}}},
    }};
    // Four steps talk to (23, 9), where the daughter's call puts '3': at TestKing, GetJewel, Boom
    // and GotPill.
    return road;
}

// Two door steps leave NotBegun as it was until the headmaster's talk starts the quest. The bone's
// skeleton and the undead commander are talks with fight set, and the two BeatMonsters steps give
// their far corners after the empty once string.
const Road& peromaticaRoad() {
    using namespace stages::peromatica;
    // The garden fight covers (7, 23) to (8, 24), the four 'd' cells the fertilizer step put down,
    // and afterwards (7, 23) and (8, 24) read 'A'. The undead area runs from (3, 36) to (8, 43).
    static const Road road = {"Peromatica", {
        {"the school's south door", S::Talk, 22, 22, stages::NotBegun, {}, {{22, 22, 'R'}}},
        {"the gardener's door", S::Talk, 6, 23, stages::NotBegun, {}, {{6, 23, 'R'}}},
        {"the headmaster", S::Talk, 13, 21, GetFirstMission, {}, {}},
        {"the Fire Wizard's mission", S::Talk, 18, 19, GetFirstMission, {"lblfind", "imgffireherb"}, {{4, 19, 'J'}}},
        {"the Fire Herb", S::Talk, 4, 19, ReturnFireHerb, {"imgfireherb"}, {{4, 19, 'A'}},
         "You found a Fire Herb! Take it back to the Fire Wizard."},
        {"the herb to the Fire Wizard", S::Talk, 18, 19, GetSecondMission, {}, {}},
        {"the Water Wizard's mission", S::Talk, 18, 13, GetVial, {}, {}},
        {"Naxalaminfay wants a bone", S::Talk, 31, 42, GetBone, {}, {},
         "Naxalaminfay says, 'A vial, you say? I can't just GIVE it to you... Bring me an undead's bone from the "
         "yawning hole to the west.'"},
        {"the bone's skeleton", S::Talk, 29, 11, ReturnBone, {"imgbone"}, {{29, 11, 'K'}}, nullptr, {}, true},
        {"Naxalaminfay's vial", S::Talk, 31, 42, GetDowsingRod, {"imgvial"},
         {{3, 38, 'N'}, {3, 39, 'O'}, {3, 43, 'O'}, {5, 38, 'O'}, {5, 42, 'N'}, {5, 43, 'L'}}},
        {"the dowsing rod", S::Talk, 5, 43, FindWater, {"imgvial", "imgidstick"},
         {{3, 38, 'C'}, {3, 43, 'D'}, {5, 38, 'A'}, {5, 43, 'B'}}},
        {"the water", S::Talk, 28, 19, ReturnWater, {"imgvial"}, {{28, 19, 'X'}},
         "Whaddayaknow.... that dowsing stick actually worked! You fill the vial with water. Take it back to the "
         "Water Wizard!"},
        {"the water to the Water Wizard", S::Talk, 18, 13, GetThirdMission, {}, {}},
        {"the Earth Wizard's mission", S::Talk, 13, 9, GetSeed, {}, {}},
        {"the seed", S::Talk, 18, 8, GetFertilizer, {"imgseed"}, {}},
        {"the gardener's fertilizer", S::Talk, 4, 21, PlantSeed, {"imgseed", "imgfert"},
         {{7, 23, 'd'}, {7, 24, 'd'}, {8, 23, 'd'}, {8, 24, 'd'}}},
        {"the garden's monsters", S::BeatMonsters, 7, 23, PlantSeed, {"imgseed", "imgfert"},
         {{7, 23, 'A'}, {8, 24, 'A'}}, nullptr, {}, false, "", 8, 24},
        {"the seed planted", S::Talk, 28, 19, PlantSeed, {}, {{28, 19, 'P'}}},
        {"the root", S::Talk, 28, 19, ReturnRoot, {"imgdroot"}, {{28, 19, 'A'}}},
        {"the root to the Earth Wizard", S::Talk, 13, 9, GetFourthMission, {}, {}},
        // The undead rise, and the gardener's house shrinks without its banker and innkeeper.
        {"the undead rise", S::Talk, 13, 35, GetMedallion, {},
         {{3, 43, 'z'}, {4, 36, 'e'}, {8, 42, 'f'}, {4, 24, 'W'}, {4, 25, 'C'}, {4, 26, 'D'}}},
        {"the undead beaten", S::BeatMonsters, 3, 36, GetMedallion, {}, {{4, 36, 'A'}}, nullptr, {}, false, "", 8,
         43},
        {"the undead commander", S::Talk, 3, 43, ReturnMedallion, {"imgmedallion"}, {{3, 43, 'D'}, {4, 25, 'C'}},
         "After your fierce fight, you look around. The area is clear of undead! You also have the Medallion, "
         "return it to the Light Wizard to begin your final mission!",
         {}, true},
        {"the medallion to the Light Wizard", S::Talk, 13, 35, GetFinalMission, {}, {}},
        {"the wind token runs", S::Talk, 19, 37, GetToken, {}, {{23, 22, 'C'}}},
        {"the wind token caught", S::CatchFigure, 0, 0, GotToken, {"imgwtoken"}, {},
         "Phew! You finally got the token! That was quite a chase. Take it back to the wizard, you've finished the "
         "final mission!"},
        {"the token to the wizard", S::Talk, 19, 37, Finished, {}, {{3, 4, 'A'}}}, // no way out before the award
        {"the headmaster gives the staff", S::Talk, 13, 21, GetOutOfHere, {}, {{3, 4, 'V'}}},
    }};
    // The token step is CatchFigure with no cell, 0, 0, because its figure is on the move. The two
    // last steps differ in (3, 4), which reads 'A' and then 'V'.
    return road;
}

// The door at (9, 24) reads 'J' after the first try and 'R' once the young fighter's step is done,
// and that step's once string "2" requires a single '2' on the map.
const Road& pallethRoad() {
    using namespace stages::palleth;
    // The undead squad falls in three parts: the west wing from (22, 20) to (25, 22), the east
    // wing from (22, 26) to (23, 26), and the commander at (25, 23). The commander is a talk with
    // fight set, whose step leaves 'B' there and '6' at (22, 22).
    static const Road road = {"Palleth", {
        {"the sign", S::Talk, 22, 24, OpenErxmentersHome, {}, {}},
        {"Erxmenter's door holds", S::Talk, 9, 24, FindRam, {}, {{9, 24, 'J'}},
         "Looking around, you quickly ram the door with your shoulder, only to hurt yourself! Erxmenter knew how to "
         "build a house."},
        {"the young fighter follows", S::Talk, 3, 7, BringToDoor, {}, {{3, 7, '2'}},
         "The young fighter says, 'Aha! Even a Supreme Knight needs my services. Show me where this door is; I'll "
         "kick it down like it was a toothpick!"},
        // He followed all the way and kicks the door in; the character is pushed one cell right.
        {"the young fighter kicks the door in", S::Talk, 9, 24, DoorOpened, {},
         {{9, 24, 'R'}, {3, 7, '2'}, {10, 24, 'H'}}, nullptr, {}, false, "2"},
        {"Erxmenter's shirt", S::Talk, 6, 20, SeeQueen, {}, {{6, 20, 'R'}},
         "You picked up Erxmenter's shirt! You gained 50 Armor Points!"},
        {"the guard steps aside", S::Talk, 22, 23, SeeQueen, {}, {{22, 23, 'C'}, {22, 22, '6'}}},
        {"the queen's door", S::Talk, 21, 23, SeeQueen, {}, {{21, 23, 'R'}}},
        {"the queen", S::Talk, 17, 23, HelpFighter, {}, {}},
        {"the old fighter's door", S::Talk, 7, 40, HelpFighter, {}, {{7, 40, 'R'}}},
        {"the old fighter's belt", S::Talk, 4, 40, GotBelt, {"imgbelt"}, {}},
        {"the belt to the young fighter", S::Talk, 3, 7, HelpOldFighter, {}, {}},
        {"the queen's bucket", S::Talk, 17, 23, GotBucket, {"imgebucket"}, {}},
        {"the banker's chalk", S::Talk, 15, 14, GotChalk, {"imgfbucket"}, {},
         "The banker says, 'Why yes, I do have some spare chalk. I'll fill up that bucket for you.'"},
        {"the chalk to the old fighter", S::Talk, 4, 40, HelpKnight, {}, {}},
        {"the stone", S::Talk, 11, 4, GotStone, {"imgstone"}, {{11, 4, 'A'}}},
        {"the knight's door", S::Talk, 31, 39, GotStone, {"imgstone"}, {{31, 39, 'R'}}},
        {"the stone to the knight", S::Talk, 28, 39, HelpSKnight, {}, {}},
        {"the second knight's door", S::Talk, 31, 6, HelpSKnight, {}, {{31, 6, 'R'}}},
        {"the orcs come", S::Talk, 28, 6, KillOrcs, {}, {{32, 4, 'd'}, {32, 6, 'd'}, {32, 8, 'd'}}},
        {"the orcs beaten", S::BeatMonsters, 32, 4, KillOrcs, {}, {{32, 4, 'A'}, {32, 8, 'A'}}, nullptr, {}, false,
         "", 32, 8},
        {"the second knight's sword", S::Talk, 28, 6, HelpGuard, {}, {}},
        // The squad surrounds the guard, back before the door, and the character below him.
        {"the undead squad", S::Talk, 22, 22, KillUndead, {},
         {{22, 23, '6'}, {22, 22, 'B'}, {22, 20, 'e'}, {25, 23, 'z'}, {24, 26, 'f'}}},
        {"the squad's west wing", S::BeatMonsters, 22, 20, KillUndead, {}, {{25, 22, 'A'}}, nullptr, {}, false, "",
         25, 22},
        {"the squad's east wing", S::BeatMonsters, 22, 26, KillUndead, {}, {{23, 26, 'A'}, {24, 26, 'f'}}, nullptr,
         {}, false, "", 23, 26},
        {"the commander", S::Talk, 25, 23, CollectReward, {}, {{22, 22, '6'}, {22, 23, 'C'}, {25, 23, 'B'}, {3, 4, 'A'}},
         "Phew! You wipe the sweat off your forehead after defeating the squad of Undead soldiers.", {}, true},
        {"the queen gives the gloves", S::Talk, 17, 23, Finished, {}, {{3, 4, 'V'}}},
    }};
    // Both final steps talk to the queen at (17, 23); the gloves step turns (3, 4) from 'A' to
    // 'V'.
    return road;
}

// Six gates in road order, each giving the cell its step talks to and the talisman that gate asks
// for. makeStoneCircleRoad turns entry k into the road's gate step k.
const GateTalk kGates[6] = {
    {8, 23, "Pendant of Channeling"},   {12, 28, "Sheath of King Aster"}, {6, 28, "Crystal Staff"},
    {3, 23, "Golden Gloves of Combat"}, {5, 33, "Dragon Stone"},          {12, 39, "Ring of Valor"},
};

// Builds a gate's question from its talisman: "Crystal Staff" gives "Do you want to sacrifice the
// Crystal Staff?", which a gate step answers with "yes:" in front.
std::string sacrificeOffer(const char* talisman) { return std::string("Do you want to sacrifice the ") + talisman + "?"; }

// The log line a gate step expects once its talisman is given up, built the same way from the
// talisman's name.
std::string castOff(const char* talisman) {
    return std::string("You cast off the ") + talisman + " and watch the gate disappear.";
}

namespace {

// Four fixed steps, then one Talk per gate and the final fight: eleven steps in all.
Road makeStoneCircleRoad() {
    namespace st = stages::scircle;
    // The vampire step's answer "yes:Do you want to sacrifice?" accepts the offer. Afterwards (4,
    // 4) and (4, 5) read 'A', and the stage moves from Sacrifice to TalkGuide.
    Road road = {"SCircle", {
        {"the vampire's offer", S::Talk, 4, 5, st::Sacrifice, {}, {{4, 5, '2'}},
         "The vampire says, 'This man would make a nice dinner"},
        {"the vampire's price paid", S::Talk, 4, 5, st::TalkGuide, {}, {{4, 4, 'A'}, {4, 5, 'A'}},
         "The vampire disappears", {"yes:Do you want to sacrifice?"}},
        {"the guide", S::Talk, 3, 4, st::Black, {}, {}, "The guide says, 'Thank you for your noble sacrifice."},
        {"the guard thrown aside", S::Talk, 9, 23, st::Black, {}, {{9, 23, 'E'}, {9, 29, 'Z'}, {9, 30, 'Z'}},
         "You angrily toss the guard aside."},
    }};
    // RoadStep keeps only const char* for name and line, so the built strings live in static
    // vectors for the rest of the run.
    static std::vector<std::string> names, lines;
    // All the strings are added before any c_str() is taken. A push_back that grows the vector
    // moves its strings, and a short string's characters move with it, so pointers taken mid-fill
    // could dangle.
    for (const GateTalk& g : kGates) {
        names.push_back(std::string("the gate of the ") + g.talisman);
        lines.push_back(castOff(g.talisman));
    }
    // Each gate step talks to the gate's cell, keeps the stage at Black, leaves 'E' there, and
    // answers yes to that gate's sacrifice question. The answers vector holds its own std::string,
    // so it needs no static storage.
    for (std::size_t k = 0; k < 6; ++k) {
        const GateTalk& g = kGates[k];
        road.steps.push_back({names[k].c_str(), S::Talk, g.row, g.column, st::Black, {}, {{g.row, g.column, 'E'}},
                              lines[k].c_str(), {"yes:" + sacrificeOffer(g.talisman)}});
    }
    // Eretharr at (7, 42) ends the road with a fight and leaves 'X'; no pictures are expected
    // afterwards.
    road.steps.push_back({"Eretharr and the Xenir Sword", S::Talk, 7, 42, st::GotXenirSword, {}, {{7, 42, 'X'}},
                          "You beat the Undead king and won the Xenir Sword!!", {}, true});
    return road;
}

} // namespace

// The road is made on the first call and kept, so makeStoneCircleRoad runs just once and its
// static name and line vectors are filled once.
const Road& stoneCircleRoad() {
    static const Road road = makeStoneCircleRoad();
    return road;
}

/*
 * Names every text the QuestItem string can hold, one namespace per town, so stages with the same
 * words in several towns get different C++ names. Each name is an inline constexpr pointer to a
 * string literal, which gives every translation unit one shared definition. Code compares these
 * with a std::string such as QuestItem, and that compares the characters. Comparing two of these
 * pointers with each other would compare addresses instead. Every text here is short and holds no
 * double quote or line break, so a saved game can write any of them.
 */
#pragma once
// The quest stages held in QuestItem, one set of words per town, in the order of its chain.
// They are compared exactly; equal words in two towns are unrelated. "" (NotBegun) comes first
// everywhere: the town selection clears the stage on every arrival.

namespace stages {

// Declared outside the town namespaces, so code tests stages::NotBegun in the same way for any
// town's chain.
inline constexpr const char* NotBegun = "";

namespace dalmuth {
// A saved game stores the stage as this text, so changing any text in this file would leave stages
// already in saved files matching nothing.
inline constexpr const char* NG = "NG";
inline constexpr const char* Apple = "Apple";
inline constexpr const char* Hay = "Hay";
inline constexpr const char* Carrots = "Carrots";
inline constexpr const char* Key = "Key";
// Complete and Done are two different stages of this chain, and both come after Key in the
// declared order.
inline constexpr const char* Complete = "Complete";
inline constexpr const char* Egg = "Egg";
// Has the same text as tyrolia::Done and ogrin::Done.
inline constexpr const char* Done = "Done";
} // namespace dalmuth

namespace osgaloth {
inline constexpr const char* KillMonster = "Kill Monster";
inline constexpr const char* FindLocation = "Find Location";
inline constexpr const char* VerifyWolf = "Verify Wolf";
inline constexpr const char* GetLure = "Get Lure";
inline constexpr const char* GetPaper = "Get Paper";
inline constexpr const char* CutPaper = "Cut Paper";
inline constexpr const char* GetDeed = "Get Deed";
inline constexpr const char* FindMedicine = "Find Medicine";
inline constexpr const char* FindLeaf = "Find Leaf";
inline constexpr const char* GetMedicine = "Get Medicine";
inline constexpr const char* GiveMedicine = "Give Medicine";
inline constexpr const char* GiveDeed = "Give Deed";
inline constexpr const char* TestMeat = "Test Meat";
inline constexpr const char* GetSeasoning = "Get Seasoning";
inline constexpr const char* TestSeasonings = "Test Seasonings";
inline constexpr const char* CookMeat = "Cook Meat";
inline constexpr const char* Ham = "Ham";
inline constexpr const char* ClaimReward = "Claim Reward";
// "Finished" has no exclamation mark here, unlike peromatica::Finished and palleth::Finished, so
// with exact comparison it matches neither of them.
inline constexpr const char* Finished = "Finished";
} // namespace osgaloth

namespace peromatica {
inline constexpr const char* GetFirstMission = "Get First Mission";
inline constexpr const char* ReturnFireHerb = "Return Fire Herb";
inline constexpr const char* GetSecondMission = "Get Second Mission";
inline constexpr const char* GetVial = "Get Vial";
inline constexpr const char* GetBone = "Get Bone";
inline constexpr const char* ReturnBone = "Return Bone";
inline constexpr const char* GetDowsingRod = "Get Dowsing Rod";
inline constexpr const char* FindWater = "Find Water";
inline constexpr const char* ReturnWater = "Return Water";
inline constexpr const char* GetThirdMission = "Get Third Mission";
inline constexpr const char* GetSeed = "Get Seed";
inline constexpr const char* GetFertilizer = "Get Fertilizer";
inline constexpr const char* PlantSeed = "Plant Seed";
inline constexpr const char* ReturnRoot = "Return Root";
inline constexpr const char* GetFourthMission = "Get Fourth Mission";
inline constexpr const char* GetMedallion = "Get Medallion";
inline constexpr const char* ReturnMedallion = "Return Medallion";
inline constexpr const char* GetFinalMission = "Get Final Mission";
inline constexpr const char* GetToken = "Get Token";
// Differs from GetToken by one letter. The two are separate stages, and a test for one never
// matches the other.
inline constexpr const char* GotToken = "Got Token";
// Has the exclamation mark, the same text as palleth::Finished.
inline constexpr const char* Finished = "Finished!";
// Declared after Finished, so this chain goes on past the stage named Finished.
inline constexpr const char* GetOutOfHere = "Get out of here";
} // namespace peromatica

namespace palleth {
inline constexpr const char* OpenErxmentersHome = "Open Erxmenter's Home";
inline constexpr const char* FindRam = "Find Ram";
inline constexpr const char* BringToDoor = "Bring to Door";
inline constexpr const char* DoorOpened = "Door Opened";
inline constexpr const char* SeeQueen = "See Queen";
inline constexpr const char* HelpFighter = "Help Fighter";
inline constexpr const char* GotBelt = "Got Belt";
inline constexpr const char* HelpOldFighter = "Help Old Fighter";
inline constexpr const char* GotBucket = "Got Bucket";
inline constexpr const char* GotChalk = "Got Chalk";
inline constexpr const char* HelpKnight = "Help Knight";
inline constexpr const char* GotStone = "Got Stone";
// The text stands exactly as written; a stored stage matches it only letter for letter.
inline constexpr const char* HelpSKnight = "Help SKnight";
inline constexpr const char* KillOrcs = "Kill Orcs";
inline constexpr const char* HelpGuard = "Help Guard";
inline constexpr const char* KillUndead = "Kill Undead";
inline constexpr const char* CollectReward = "Collect Reward";
inline constexpr const char* Finished = "Finished!";
} // namespace palleth

namespace tyrolia {
inline constexpr const char* SeeKing = "See King";
inline constexpr const char* TalkKing = "Talk King";
inline constexpr const char* TalkLeader = "Talk Leader";
inline constexpr const char* SeePrisonGuard = "See Prison Guard";
inline constexpr const char* TalkDaughter = "Talk Daughter";
inline constexpr const char* MeetAtHouse = "Meet at House";
inline constexpr const char* TalkDispeller = "Talk Dispeller";
inline constexpr const char* TestKing = "Test King";
inline constexpr const char* InformDispeller = "Inform Dispeller";
inline constexpr const char* GetJewel = "Get Jewel";
inline constexpr const char* GotJewel = "Got Jewel";
inline constexpr const char* Boom = "Boom";
inline constexpr const char* GetPill = "Get Pill";
inline constexpr const char* GotPill = "Got Pill";
inline constexpr const char* FightDeathKnight = "Fight Death Knight";
inline constexpr const char* CollectReward = "Collect Reward";
inline constexpr const char* Done = "Done";
} // namespace tyrolia

namespace ogrin {
inline constexpr const char* MeetMysteryMan = "Meet Mystery Man";
inline constexpr const char* ClearShrubs = "Clear Shrubs";
inline constexpr const char* RescueWeightlifter = "Rescue Weightlifter";
inline constexpr const char* GotWeightlifter = "Got Weightlifter";
// The number follows the word with no space, as in the other Villager stages; "Help Villager 2"
// would not match.
inline constexpr const char* HelpVillager2 = "Help Villager2";
inline constexpr const char* GotVillager2 = "Got Villager2";
inline constexpr const char* HelpVillager3 = "Help Villager3";
inline constexpr const char* NotifiedVillager3 = "Notified Villager3";
inline constexpr const char* HelpVillager4 = "Help Villager4";
inline constexpr const char* SeeApothecary = "See Apothecary";
inline constexpr const char* Flowers = "Flowers";
inline constexpr const char* SeeMysteryMan = "See Mystery Man";
inline constexpr const char* SeeGoddess = "See Goddess";
inline constexpr const char* DefeatOgrin = "Defeat Ogrin";
inline constexpr const char* Done = "Done";
} // namespace ogrin

namespace scircle {
// This chain is the only one whose last declared stage, Polyform, is not a Done or Finished stage.
inline constexpr const char* Sacrifice = "Sacrifice";
inline constexpr const char* TalkGuide = "Talk Guide";
inline constexpr const char* Black = "Black";
inline constexpr const char* FightEretharr = "Fight Eretharr";
inline constexpr const char* GotXenirSword = "Got Xenir Sword";
inline constexpr const char* Polyform = "Polyform";
} // namespace scircle

} // namespace stages

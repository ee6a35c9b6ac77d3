// Ogrin: the town of the goddess and the Dragon Stone, with its escorts and weight training.
#include "map/town_data.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"

namespace {

// Built the same way as the other towns. Ogrin adds followers by stage, the weight training and
// the key lock while training runs.
TownData make() {
    TownData t;
    t.name = screens::Ogrin;
    // The lowercase g, h and i in these rows are among the letters given to monsterPictures below.
    t.rows = {
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 0
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 1
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 2
        "ZZZABCDABCDWWWWWWWWWWWWABCDABCDABCDABCDABCEZZZ", // 3
        "ZZZBCDABCDAW8RRRRRRRR9WBCDABCDABCDABCDABCDEZZZ", // 4
        "ZZZCDABCDABWRRRRRRRR4RWCDABCDABCDABCDABCDAEZZZ", // 5
        "ZZZDABCDABCWRRRRRRRRRRWDABCDABCDABCDABCDABEZZZ", // 6
        "ZZZABCDABCDWRRRRRRRRRRWABCDABCDABCDABCDABCEZZZ", // 7
        "ZZZBCDABCDAWWWGWWSWWWWWBCDABCDABCDABCDABCDEZZZ", // 8
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 9
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ", // 10
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 11
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 12
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 13
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ", // 14
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 15
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDWWWWWZZZ", // 16
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDAWRRRWZZZ", // 17
        "ZZZDABCDABCDAIIIABCDABCDABCDABCDABCDABWR3RWZZZ", // 18
        "ZZZABCDABCDABIIIBCDABCDABCDABCDABCDABCWRRRWZZZ", // 19
        "ZZZBCDABCDABCIIICDABCDABCDABCDABCDABCDWWHWWZZZ", // 20
        "ZZZCDABCDABCDiiiDABCDABCDABCDABCDABCDABgDhBZZZ", // 21
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ", // 22
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 23
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 24
        "ZZZCDEEEDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 25
        "ZZZDAE6EABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ", // 26
        "ZZZABEEEBCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 27
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDAB7DABCDAZZZ", // 28
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 29
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ", // 30
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDAB2DZZZ", // 31
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABghiZZZ", // 32
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 33
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 34
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 35
    };
    // Four groups make 10 + 25 + 15 + 7 = 57 Add_Enemy calls on a new, unfinished game, leaving
    // G.Difficulty at "HOther".
    t.monsters = {{"Normal", 10}, {"Strong", 25}, {"Renegade Soldiers", 15}, {"HOther", 7}};
    // When true on a new game, the edits below use 1-based columns: column 18 of row 8 is the sign
    // 'S', column 7 of row 26 is the weightlifter '6', and column 42 of row 31 is villager '2'.
    t.finished = [] { return G.DragonStone || G.XenirSword; };
    // The writing walled up, the vortex, the weightlifter and villager 2 in the hall, a shrub
    // and ground where they stood.
    t.finishedEdits = {{8, 18, "W"}, {3, 4, "V"}, {4, 15, "6"}, {4, 17, "2"}, {26, 7, "E"}, {31, 42, "C"}};
    // Three stages show the same scythe picture on a continued game; every other stage hides it.
    t.restores = {{stages::ogrin::ClearShrubs, {"imgscythe"}},
                  {stages::ogrin::RescueWeightlifter, {"imgscythe"}},
                  {stages::ogrin::GotWeightlifter, {"imgscythe"}}};
    // Only grass and hall floor may be entered, so the shrubs 'E' and flowers 'I' block the way.
    t.passable = "ABCDR";
    t.ground = "ABCDR";
    // Pairs each stage with its follower's letter; villager '4' serves three of the stages.
    t.escorts = {{stages::ogrin::GotWeightlifter, '6'},
                 {stages::ogrin::GotVillager2, '2'},
                 {stages::ogrin::SeeApothecary, '4'},
                 {stages::ogrin::Flowers, '4'},
                 {stages::ogrin::SeeMysteryMan, '4'}};
    // While ATraining is true, Form_KeyPress drops every key, so no move, talk or status key acts.
    // Key releases still reach the keyUp hook.
    t.keysWaitForTraining = true;
    // The constructor makes tmrweight with a 5000 ms tick, design leaves it off, and Form_Load
    // clears ATraining. Each tick calls the quest's weightTick hook.
    t.hasWeightTraining = true;
    // Both 'G' and 'H' draw the house door.
    t.letters =
        std::vector<LetterPicture>{
            {'A', "imgffloor"},    {'B', "imgffloor2"},   {'C', "imgffloor3"},      {'D', "imgffloor4"},
            {'R', "imgwfloor"},    {'W', "imghousewall"}, {'G', "Imghousedoor"},    {'H', "Imghousedoor"},
            {'E', "imgshrub"},     {'I', "imgflowers"},   {'S', "imgwriting"},      {'V', "imgvortex"},
            {'Z', "imgblack"},     {'1', "imgvillager"},  {'2', "imgvillager2"},    {'3', "imgvillager3"},
            {'4', "imgvillager4"}, {'5', "imggoddess"},   {'6', "imgweightlifter"}, {'7', "imgapoth"},
            {'8', "imgbanker"},    {'9', "imgodelian"},
        } +
        monsterPictures("defghikopqrstu");
    // No helpLine is set here, so Label2 gets kDoKeyHelp whenever helpLine is null.
    t.clientWidth = 620;
    t.clientHeight = 498;
    // The log sits below the Inventory box and above Label2.
    t.txtText = {8, 248, 609, 217};
    t.label1 = {272, 16, 65, 25};
    t.label2 = {8, 472, 609, 17};
    // The single carried picture, placed in the 50 by 50 box under the Inventory label.
    t.items.push_back({"imgscythe", {272, 48, 50, 50}});
    return t;
}

} // namespace

// Built once on the first call; TownScreen keeps a reference to it.
const TownData& ogrinData() {
    static const TownData data = make();
    return data;
}

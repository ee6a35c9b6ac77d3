// Palleth: the festival town of the Golden Gloves of Combat, with the young fighter who
// follows the character to Erxmenter's door.
#include "map/town_data.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"

namespace {

// Builds the whole Palleth description by value; only pallethData below calls it, and it keeps the
// one copy.
TownData make() {
    TownData t;
    t.name = screens::Palleth;
    // Thirty-six rows of 46 letters each. Three 'Z' rows or columns at every edge frame the town
    // in black, and each letter is drawn with its picture from letters below.
    t.rows = {
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 0
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 1
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 2
        "ZZZABC2ABCDABCDHHHHHHHHHHHHHHHHABCDABCWWWWWZZZ", // 3
        "ZZZBCDABCDABCDAHHHHHHHHHHHHHHHHBCDABCDW3RRWZZZ", // 4
        "ZZZCDABCDABCDABHHHWWWWWWWWWWHHHCDABCDAWRRRWZZZ", // 5
        "ZZZDABCDABCDABCHHHWIRRRRRRRWHHHDABCDABWRRRWZZZ", // 6
        "ZZZABCDABCDABCDHHHWRRRRRRRRWHHHABCDABCWGWWWZZZ", // 7
        "ZZZBCDABCDABCDAHHHWRRRRRRRRWHHHBCDABCDABCDAZZZ", // 8
        "ZZZCDABCDABCDABHHHWWWWWJWWWWHHHCDABCDABCDABZZZ", // 9
        "ZZZDABCDABCDABCHHHHHHHHHHHHHHHHDABCDABCDABCZZZ", // 10
        "ZZZKBCDABCDABCDHHHHHHHHHHHHHHHHABCDABCDABCDZZZ", // 11
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 12
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 13
        "ZZZDABCDABCDWWWWWWWWWWWWWWWWWWWWWBCDABCDABCZZZ", // 14
        "ZZZABCDABCDAW8RRRRRRRRRRRRRRRRR9WCDABCDABCDZZZ", // 15
        "ZZZBCDABCDABWRRRRRRRRRRRRRRRRRRRWDABCDABCDAZZZ", // 16
        "ZZZCDABCDABCWRRRRRRRRR1RRRRRRRRRWABCDABCDABZZZ", // 17
        "ZZZDABCDABCDWRRRRRRRRRRRRRRRRRRRWBCDABCDABCZZZ", // 18
        "ZZZABCDABCDAWRRRRRRRRRRRRRRRRRRRWCDABCDABCDZZZ", // 19
        "ZZZBCDABCDABWRRRRRRRRRRRRRRRRRRRWDABCDABCDAZZZ", // 20
        "ZZZCDABCDABCWWWWWWWWWWGWWWWWWWWWWABCDABCDABZZZ", // 21
        "ZZZDABCDABCDABCDABCDAB6SABCDABCDABCDABCDABCZZZ", // 22
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 23
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 24
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 25
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ", // 26
        "ZZZAWWWWWCDABCDABCDABCDABCDABCDABCDABWWWWWDZZZ", // 27
        "ZZZBW5RRWDABCDABCDABCDABCDABCDABCDABCW4RRWAZZZ", // 28
        "ZZZCWRRRWABCDABCDABCDABCDABCDABCDABCDWRRRWBZZZ", // 29
        "ZZZDWRRRWBCDABCDABCDABCDABCDABCDABCDAWRRRWCZZZ", // 30
        "ZZZAWGWWWCDABCDABCDABCDABCDABCDABCDABWGWWWDZZZ", // 31
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 32
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 33
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 34
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 35
    };
    t.monsters = {{"Easy", 6}, {"Normal", 30}, {"WOther", 3}, {"HOther", 7}};
    // A lambda, so it reads G each time it is asked, not once when the data is built. The edits
    // that follow give a row, a column counted from one, and the letters written there: {9, 24,
    // "R"} turns the 'J' door at letter 23 of row 9 into floor, and {6, 20, "L"} turns the 'I'
    // shirt at letter 19 of row 6 into paper.
    t.finished = [] { return G.GoldenGloves || G.XenirSword; };
    // The vortex, Erxmenter's door open and his paper where his shirt lay.
    t.finishedEdits = {{3, 4, "V"}, {9, 24, "R"}, {6, 20, "L"}};
    // Each quest stage names the item pictures shown again at that stage, and each of those has a
    // rectangle in items below.
    t.restores = {{stages::palleth::GotBelt, {"imgbelt"}},
                  {stages::palleth::GotBucket, {"imgebucket"}},
                  {stages::palleth::GotChalk, {"imgfbucket"}},
                  {stages::palleth::GotStone, {"imgstone"}}};
    // Farmland 'H' can be walked on, as can dirt and floor; walls, doors, people and the 'Z'
    // border cannot.
    t.passable = "ABCDHR";
    t.ground = "ABCDHR";
    // While the stage is BringToDoor, the fighter drawn as '2', at letter 6 of row 3, is the one
    // that follows.
    t.escorts = {{stages::palleth::BringToDoor, '2'}};
    t.letters =
        std::vector<LetterPicture>{
            {'A', "imgdirt"},      {'B', "imgdirt2"},     {'C', "imgdirt3"},     {'D', "imgdirt4"},
            {'R', "imgwfloor"},    {'W', "imghousewall"}, {'G', "Imghousedoor"}, {'J', "imghousedoor2"},
            {'H', "imgfarmland"},  {'I', "imgeshirt"},    {'K', "imgmstone"},    {'L', "imgpaper"},
            {'S', "Imgsign"},      {'V', "imgvortex"},    {'X', "ImgWater"},     {'Z', "imgblack"},
            {'1', "imgqueen"},     {'2', "imgfighter"},   {'3', "imgfighter2"},  {'4', "ImgKnight"},
            {'5', "imgknight1"},   {'6', "imgknight2"},   {'8', "imgbanker"},    {'9', "imgodelian"},
            {'z', "imgskeletonc"},
        } +
        monsterPictures("abcdefmnqop");
    // Read as left, top, width and height, the text box spans 8 to 625 across and 248 to 481 down,
    // and label2 spans 488 to 505 down, all inside the 631 by 507 client area.
    t.clientWidth = 631;
    t.clientHeight = 507;
    t.txtText = {8, 248, 617, 233};
    t.label1 = {272, 16, 65, 25};
    t.label2 = {8, 488, 617, 17};
    // All four items share one rectangle, so they appear in one spot; each stage in restores names
    // just one of them.
    for (const char* name : {"imgbelt", "imgebucket", "imgfbucket", "imgstone"})
        t.items.push_back({name, {272, 40, 50, 50}});
    return t;
}

} // namespace

// Built on the first call and kept for the rest of the program; C++ runs that initialization once
// even if several threads call at the same time.
const TownData& pallethData() {
    static const TownData data = make();
    return data;
}

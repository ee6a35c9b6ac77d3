// Peromatica: the town of the school of magic and the Crystal Staff, with its wind token.
#include "map/town_data.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"

namespace {

// Builds the Peromatica description by value; peromaticaData below calls it once and keeps the
// result.
TownData make() {
    TownData t;
    t.name = screens::Peromatica;
    // The school is the walled block of rows 12 to 22, with its door 'G' at letter 21 of row 22.
    // Outside it lie the hidden water 'E' in row 28, the hole 'K' in row 29 and '0' in row 31.
    t.rows = {
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 0
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 1
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 2
        "ZZZABCDABCDABCDABCDWWWWWWWWABCDABCDABCDABCDZZZ", // 3
        "ZZZBCDABCDABCDABCDAW!RRR89WBCDABCDABCDABCDAZZZ", // 4
        "ZZZCDABCDABCDABCDABWRRRRRRWCDABCDABCDABCDABZZZ", // 5
        "ZZZDABCDABCDABCDABCWWWGWWWWDABCDABCDABCDABCZZZ", // 6
        "ZZZABCDABCDABCDABCDABSDABCDABCDABCDABCDABCDZZZ", // 7
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 8
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 9
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ", // 10
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 11
        "ZZZBCDABWWWWWWWWWWWWWWWWWWWWWWWWWWWBCDABCDAZZZ", // 12
        "ZZZCDABW3RRRIRRRRRRR6RRRRRRRIRRRRR4WDABCDABZZZ", // 13
        "ZZZDABWRRRRRIRRRRRRRRRRRRRRRIRRRRRRRWBCDABCZZZ", // 14
        "ZZZABCWHHHHRIRRRRRRRRRRRRRRRIRRRHHHHHWDABCDZZZ", // 15
        "ZZZBCDWRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRWABCDAZZZ", // 16
        "ZZZCDAWRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRWBCDABZZZ", // 17
        "ZZZDABW7RRRI2RRRIR1RIRRIRRRRRRIRHHHHHWCDABCZZZ", // 18
        "ZZZABCWRRRRIRRRRIRRRIRRIRRRRRRIRRRRR5WDABCDZZZ", // 19
        "ZZZBCDWRRRRIRRRRIRRRIRRIRRRRRRIRRRRRRWABCDAZZZ", // 20
        "ZZZCDABWRRRIRRRRIRRRIRRIRRRRRRIRRRRRWABCDABZZZ", // 21
        "ZZZDABCDWWWWWWWWWWWWWGWWWWWWWWWWWWWWABCDABCZZZ", // 22
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 23
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 24
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 25
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ", // 26
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 27
        "ZZZBCDABCDABCDABCDEBCDABCDABCDABCDABCDABCDAZZZ", // 28
        "ZZZCDABCDAKCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 29
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ", // 30
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABC0AZZZ", // 31
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 32
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 33
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 34
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 35
    };
    t.monsters = {{"Easy", 6}, {"Normal", 30}, {"WOther", 3}, {"HOther", 7}};
    t.finished = [] { return G.CrystalStaff || G.XenirSword; };
    // With the column counted from one, as in the other towns, this puts the vortex on the first
    // letter inside the border of row 3.
    t.finishedEdits = {{3, 4, "V"}};
    // Two stages, FindWater and PlantSeed, each show two pictures at once; those pairs get
    // different rectangles in items, so one never covers the other.
    t.restores = {{stages::peromatica::GetFirstMission, {"lblfind", "imgffireherb"}},
                  {stages::peromatica::ReturnFireHerb, {"imgfireherb"}},
                  {stages::peromatica::ReturnBone, {"imgbone"}},
                  {stages::peromatica::GetDowsingRod, {"imgvial"}},
                  {stages::peromatica::FindWater, {"imgvial", "imgidstick"}},
                  {stages::peromatica::ReturnWater, {"imgvial"}},
                  {stages::peromatica::GetFertilizer, {"imgseed"}},
                  {stages::peromatica::PlantSeed, {"imgseed", "imgfert"}},
                  {stages::peromatica::ReturnRoot, {"imgdroot"}},
                  {stages::peromatica::ReturnMedallion, {"imgmedallion"}},
                  {stages::peromatica::GotToken, {"imgwtoken"}}};
    t.tokenStage = stages::peromatica::GetToken;
    // Below the school's south door, on row 23, column 22.
    t.tokenStartX = 21;
    t.tokenStartY = 22;
    // The ground letter at the token's starting square: letter 21 of row 23, straight below the
    // school's door, is 'C'.
    t.tokenStartUnder = 'C';
    // The hidden water 'E' is walkable but, unlike the other letters here, not ground. In this
    // town 'H' and 'I' are wall pictures, so the school's inner walls block the way.
    t.passable = "ABCDER";
    t.ground = "ABCDR";
    t.reseedOnLoad = true;
    t.figure = MovingFigure::WindToken;
    // 150, against the 250 that Tyrolia and the stone circle give their figures.
    t.moverInterval = 150;
    t.letters =
        std::vector<LetterPicture>{
            {'A', "imgdirt"},      {'B', "imgdirt2"},      {'C', "imgdirt3"},     {'D', "imgdirt4"},
            {'E', "imghidewater"}, {'R', "imgwfloor"},     {'W', "imghousewall"}, {'G', "Imghousedoor"},
            {'H', "imgwallh"},     {'I', "imgwallv"},      {'S', "Imgsign"},      {'V', "imgvortex"},
            {'Z', "imgblack"},     {'F', "imgforest"},     {'M', "imgmountain"},  {'J', "imgmfireherb"},
            {'K', "imghole"},      {'L', "imgdrod"},       {'N', "imgstick"},     {'O', "imgstick2"},
            {'P', "imgdtree"},     {'Q', "imgmtoken"},     {'X', "ImgWater"},     {'0', "imgnax"},
            {'1', "ImgWizard"},    {'2', "imgwizard2"},    {'3', "imgwizard3"},   {'4', "imgwizard4"},
            {'5', "imgwizard5"},   {'6', "imgheadwizard"}, {'7', "imgflamel"},    {'8', "imgbanker"},
            {'9', "imgodelian"},   {'!', "imgfman"},       {'z', "imgskeletonc"},
        } +
        monsterPictures("abcdefmnopq");
    // Pictures named apart from the letter table, not tied to any letter.
    t.extraPictures = {"imghousedoor2", "imgbush"};
    t.clientWidth = 645;
    t.clientHeight = 506;
    t.left = 223;
    t.top = 178;
    // Read as left, top, width and height, the text box ends at 641 across and 481 down. Label2,
    // from 16 to 641 across and 488 to 505 down, also stays inside the 645 by 506 client area.
    t.txtText = {8, 248, 633, 233};
    t.label1 = {272, 16, 65, 25};
    t.label2 = {16, 488, 625, 17};
    // Seven items share the upper spot at y 48; each stage in restores shows at most one of them.
    for (const char* name :
         {"imgwtoken", "imgmedallion", "imgdroot", "imgseed", "imgvial", "imgbone", "imgfireherb"})
        t.items.push_back({name, {272, 48, 50, 50}});
    // Placed 56 lower, at y 104, because FindWater shows imgidstick with imgvial and PlantSeed
    // shows imgfert with imgseed, and those two hold the upper spot.
    for (const char* name : {"imgfert", "imgidstick"})
        t.items.push_back({name, {272, 104, 50, 50}});
    // Set apart from the others, beside lblfind, which is placed next; GetFirstMission shows these
    // two together.
    t.items.push_back({"imgffireherb", {456, 40, 50, 50}});
    t.lblfind = {464, 16, 33, 17};
    return t;
}

} // namespace

// Built on the first call and kept for the program's life; C++ runs that initialization once even
// when threads race to the first call.
const TownData& peromaticaData() {
    static const TownData data = make();
    return data;
}

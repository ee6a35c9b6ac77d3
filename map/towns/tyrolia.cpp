// Tyrolia: the town of the tyrant king and the Ring of Valor, with its prison beyond the
// border and the gate guard who walks into the palace.
#include "map/town_data.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"

namespace {

// Builds the Tyrolia description; tyroliaData below keeps the only copy.
TownData make() {
    TownData t;
    t.name = screens::Tyrolia;
    // Rows 24 to 35 run 55 letters, nine more than the rest. Past the 'Z' border at letters 43 to
    // 45 lies the prison, a house holding '2' at letter 48 of row 28.
    t.rows = {
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ",          // 0
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ",          // 1
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ",          // 2
        "ZZZABCDABWWWWCDABCDABCDABCDABCDABCDABCWWWWWZZZ",          // 3
        "ZZZBC@ABCW6RWDABCDABCDABCDABCDABC7ABCDWRRRWZZZ",          // 4
        "ZZZCDABCDWRRWABCDABCDABCDABCDABCDABCDAWRRRWZZZ",          // 5
        "ZZZDABCDAWGWWBCDABCDABCDABCDABCDABCDABWRRRWZZZ",          // 6
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCWWGWWZZZ",          // 7
        "ZZZBCDABCDABCDABCDABCDABCDABCDABCDABCDABCgAZZZ",          // 8
        "ZZZCDABCDABCDABCDABCDABCDABCDABCDABCDABCDABZZZ",          // 9
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ",          // 10
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ",          // 11
        "ZZZBCDABCDABCDAWWWWWWWWWWWWWCDABCDABCDABCDAZZZ",          // 12
        "ZZZCDABCDABCDAWRRRRRR#RRRRRRWABCDABCDABCDABZZZ",          // 13
        "ZZZDABCDABCWWWRRR#RRRRRRR#RRRWWWABCDABCDABCZZZ",          // 14
        "ZZZABCDABCDW@RRRRRRR@!@RRRRRRR@WBCDABCDABCDZZZ",          // 15
        "ZZZBCDABCDAWRRRRRRRRRRRRRRRRRRRWCDABCDABCDAZZZ",          // 16
        "ZZZCDABCDABW@RRRRRRRRRRRRRRRRR@WDABCDABCDABZZZ",          // 17
        "ZZZDABCDABCWRRRRRRRRRRRRRRRRRRRWABCDABCDABCZZZ",          // 18
        "ZZZABCDABCDW@RRRRRRRRRRRRRRRRR@WBCDABCDABCDZZZ",          // 19
        "ZZZBCDABCDAWWWWWWWWWWGWWWWWWWWWWCDABCDABCDAZZZ",          // 20
        "ZZZCDABCDABCDABCDABC@$@CDABCDABCDABCDABCDABZZZ",          // 21
        "ZZZDABCDABCDABCDABCDABCDABCDABCDABCDABCDABCZZZ",          // 22
        "ZZZABCDABCDABCDABCDABCDABCDABCDABCDABCDABCDZZZ",          // 23
        "ZZZBCDABCDABCDABCDABCDABCDABCDABWWWWWDABCDAZZZZZZZZZZZZ", // 24
        "ZZZCDABCDABCDABCDABCDABCDABCDABCWRRRWABCDABZZZZZZZZZZZZ", // 25
        "ZZZDABCDABCDABCDABCDABCDABCDABCDWR1RWBCDABCZZZZZZZZZZZZ", // 26
        "ZZZABCDABCDABCDABCDABCDABCDABCDAWRRRWCDABCDZZZWWWWWWZZZ", // 27
        "ZZZWWWWWCDABCDABCDABCDABCDABCDABWWGWWDABCDAZZZWR2RRWZZZ", // 28
        "ZZZW8R9WDABCDABCDABCDABCDABCDABCDABCDABCDABZZZWRRRRWZZZ", // 29
        "ZZZWRRRWABCDABCDABCDABCDABCDABCDABCDABCDABCZZZWWWGWWZZZ", // 30
        "ZZZWWGWW@CDABCDABCDABCDABCDABCDABCDABCDABC%ZZZDA@C@AZZZ", // 31
        "ZZZBCiABCDABCDABCDABCDABCDABCDABCDABCDABCDhZZZABCDABZZZ", // 32
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 33
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 34
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 35
    };
    t.monsters = {{"Normal", 10}, {"Strong", 25}, {"Renegade Soldiers", 15}, {"HOther", 7}};
    // With the column counted from one, the edits that follow put '2' on the floor at letter 39 of
    // row 4 and '3' on the road at letter 8 of row 23. They also put 'W' over the palace door 'G'
    // at letter 21 of row 20.
    t.finished = [] { return G.RingOfValor || G.XenirSword; };
    // The vortex, the daughter at home, the Dispeller, and the palace door walled up.
    t.finishedEdits = {{3, 4, "V"}, {4, 40, "2"}, {23, 9, "3"}, {20, 22, "W"}};
    // The only town here that also names a stage for being finished.
    t.finishedStage = stages::tyrolia::Done;
    // Stages that follow one another may share an item: the staff shows at both SeeKing and
    // TalkKing, and the bottle at both SeePrisonGuard and TalkDaughter.
    t.restores = {
        {stages::tyrolia::SeeKing, {"imgstaff"}},         {stages::tyrolia::TalkKing, {"imgstaff"}},
        {stages::tyrolia::SeePrisonGuard, {"imgbottle"}}, {stages::tyrolia::TalkDaughter, {"imgbottle"}},
        {stages::tyrolia::GotJewel, {"imgjewel"}},        {stages::tyrolia::Boom, {"imgboom"}},
        {stages::tyrolia::GotPill, {"imgpill"}}};
    // Only the four road letters and floor; every guard letter blocks the way.
    t.passable = "ABCDR";
    t.ground = "ABCDR";
    t.hasWeightTraining = true;
    t.reseedOnLoad = true;
    t.figure = MovingFigure::GateGuard;
    t.moverInterval = 250;
    // '@', '$' and '%' draw the same guard but stay separate letters. '$' is the one under the
    // palace door, at letter 21 of row 21, and '%' stands at letter 42 of row 31, just before the
    // border.
    t.letters =
        std::vector<LetterPicture>{
            {'A', "imgsroad"},   {'B', "imgsroad2"},       {'C', "imgsroad3"},    {'D', "imgsroad4"},
            {'R', "imgwfloor"},  {'W', "imghousewall"},    {'G', "Imghousedoor"}, {'V', "imgvortex"},
            {'Z', "imgblack"},   {'!', "imgtyrant"},       {'@', "imgguard"},     {'$', "imgguard"},
            {'%', "imgguard"},   {'#', "imgchef"},         {'1', "imgleader"},    {'2', "imglady"},
            {'3', "imgman"},     {'6', "imgweightlifter"}, {'7', "imgapoth"},     {'8', "imgbanker"},
            {'9', "imgodelian"},
        } +
        monsterPictures("defghilopqrstu");
    // Read as left, top, width and height, the text box ends at 617 across and 465 down, and
    // label2 runs from 472 to 489, inside the 621 by 501 client area.
    t.clientWidth = 621;
    t.clientHeight = 501;
    t.txtText = {8, 248, 609, 217};
    t.label1 = {272, 16, 65, 25};
    t.label2 = {8, 472, 609, 17};
    // Five items share one spot; no stage in restores shows more than one of them.
    for (const char* name : {"imgstaff", "imgbottle", "imgjewel", "imgboom", "imgpill"})
        t.items.push_back({name, {272, 48, 50, 50}});
    return t;
}

} // namespace

// Built on the first call and kept for the program's life; C++ runs that initialization once even
// if threads race to it.
const TownData& tyroliaData() {
    static const TownData data = make();
    return data;
}

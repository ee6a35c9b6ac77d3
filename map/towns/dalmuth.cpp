// Dalmuth: the grass town of the blue-egg quest.
#include "map/town_data.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"

namespace {

// Fills the table TownScreen is built from; any field not set here keeps TownData's own value.
TownData make() {
    TownData t;
    // The screen name is also the key that setTownQuestHooks and townQuestHooks use to store and
    // find this town's talk, training and key hooks.
    t.name = screens::Dalmuth;
    // Rows count from 0 and columns from 1. A new game writes each row to the map with setMapRow,
    // and the edits below count a row's first letter as column 1. For example, column 39 of row 5
    // is the mayor's '5', which the gravestone replaces. A continued game keeps its saved map
    // instead.
    t.rows = {
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 0
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 1
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 2
        "ZZZCADBABMCDCADB3ADBCADBDCABCADBDWWWWWWWWWWZZZ", // 3
        "ZZZBCXSDMDCABCAqBqCABCADBDCABCADBWI7RRRIRHWZZZ", // 4
        "ZZZCBCDMCADBCADBDCABDCABCADBCADBDWRRRR5RRRWZZZ", // 5
        "ZZZDAqCADBCADBEEDCABDCABCADBAAEEEWRRRRRRRRWZZZ", // 6
        "ZZZDCABDCABDCABDCABDCABDCABDCABDCWRRRRRRRRWZZZ", // 7
        "ZZZBCBDDCABCADBDCABCADBAAAFFDCABCWWWWWWGWWWZZZ", // 8
        "ZZZFDCABCADBDCABCADBEECADBDCABCADBCADBDCqBAZZZ", // 9
        "ZZZCBCDAAECADBDCABCADBDCABCADBCADBDCABDCABAZZZ", // 10
        "ZZZDCADAMMDCABCADBDCABBACDAAAFFBACDBACDBACDZZZ", // 11
        "ZZZADBDCADBBACDAECADBBACDCADBBACDCADBCADBAAZZZ", // 12
        "ZZZBACDCADBBACDBACDBACDBACDCADBCADBCADBCADBZZZ", // 13
        "ZZZCBADBACDCADBBACDFCA4BAAAFFBACDCADBBACDAAZZZ", // 14
        "ZZZDCBDCADBAAMMBACDCADBCADBAqFCADBCADBCADBAZZZ", // 15
        "ZZZADADCADBAECAWWWWWWCADBCADBAAFCADBCADBAAAZZZ", // 16
        "ZZZBBCDAABCDACCW8RRHWBCADBCADBCADBCADBCADBAZZZ", // 17
        "ZZZCDBDAADCABACWRRRRWBCADBXXCADBCADBCADBAAAZZZ", // 18
        "ZZZDACDAABACDACWWWGWWBCADBXXCADBCADBCADBAAAZZZ", // 19
        "ZZZABADXXXXAAqCADBAAFFCADBCADBCADBCADBCADBAZZZ", // 20
        "ZZZBCCDXXXXCADBCADBCADBCADBCADBAAAXXXXXXXXAZZZ", // 21
        "ZZZCAXXCADBCADBCADBCADBCADBCADBCADBCADBCADBZZZ", // 22
        "ZZZDBCDCADBCADBAFFFCADBCADBCADBCADBAMCADBAAZZZ", // 23
        "ZZZACDDCADBCADBCADBCADBCADBCADBCADBCDBACDBAZZZ", // 24
        "ZZZBDCDCADBCADBCADBCADBCADBCADBCADBCDABCADAZZZ", // 25
        "ZZZCABDAAAEECADBCADBCADBCADBCADBAAABCDACBDAZZZ", // 26
        "ZZZDWWWWWWWWADBAMCADBCADBCADBCADBAADC2BDACDZZZ", // 27
        "ZZZAWRRRRRRWADBCADBCADBCADBCADBCADBCADBqAAAZZZ", // 28
        "ZZZBWRR1RRRWDBCADBCAD9CADBCADBAAAXXXXXXXXXXZZZ", // 29
        "ZZZCWRRRRRRWCADBCADBCADBCADBCADBAXXXXXXXXXXZZZ", // 30
        "ZZZBWWWJWWWWDBCADBCADBCADBCADBAAAXXXXXXXXXXZZZ", // 31
        "ZZZCADBqCADBCADBAAMMqAAAMCADBCADBXXXXXXXXXXZZZ", // 32
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 33
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 34
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 35
    };
    // On a new, unfinished game, G.Difficulty is set to each group's name and Add_Enemy is called
    // that many times: 10 with "Easy", then 10 with "WOther", 20 in all. G.Difficulty is left at
    // "WOther" afterwards.
    t.monsters = {{"Easy", 10}, {"WOther", 10}};
    // Checked only when a new game is set up. When true, finishedEdits and finishedStage are
    // applied and no monster is added.
    t.finished = [] { return G.PendantOfChanneling || G.XenirSword; };
    // The gravestone where the mayor stood, and the exit vortex on the start cell.
    t.finishedEdits = {{5, 39, "6"}, {3, 4, "V"}};
    // The egg is shown for its whole stage in play, so a game continued then shows it too.
    t.restores = {{stages::dalmuth::Apple, {"imgiapple"}},
                  {stages::dalmuth::Hay, {"imgihay"}},
                  {stages::dalmuth::Carrots, {"imgicarrots"}},
                  {stages::dalmuth::Key, {"imgikey"}},
                  {stages::dalmuth::Egg, {"imgiegg"}}};
    // The letters any step may enter. takeStep also lets the character onto the follower's cell,
    // and G.WalkThroughWalls ignores this list apart from the map's edges.
    t.passable = "ABCDR";
    // Passed with the rows and letters to FigureGround when the view is built.
    t.ground = "ABCDR";
    // Maps each map letter to the picture drawn for it. The lowercase 'q' in the rows is among the
    // letters given to monsterPictures, whose pictures are appended with +.
    t.letters =
        std::vector<LetterPicture>{
            {'A', "ImgGrass"},   {'B', "Imggrass2"}, {'C', "Imggrass3"},    {'D', "Imggrass4"},
            {'E', "imgbush"},    {'F', "imgforest"}, {'G', "Imghousedoor"}, {'H', "imgbed"},
            {'I', "imgcabinet"}, {'J', "imgpdoor"},  {'M', "imgmountain"},  {'R', "imgwfloor"},
            {'S', "Imgsign"},    {'V', "imgvortex"}, {'W', "imghousewall"}, {'X', "ImgWater"},
            {'Z', "imgblack"},   {'1', "imgpman"},   {'2', "imgpgirl"},     {'3', "imgfarmer"},
            {'4', "imgboy"},     {'5', "imgmayor"},  {'6', "imgrip"},       {'7', "imgbanker"},
            {'8', "imginn"},     {'9', "imgapoth"},
        } +
        monsterPictures("abcmnq");
    // design sizes the client area from these two values. It moves the window only when left is 0
    // or more.
    t.clientWidth = 643;
    t.clientHeight = 518;
    // Rectangles are left, top, width and height, in the order place() passes them to setGeometry.
    t.txtText = {8, 232, 625, 251};
    // A width above 0 makes the constructor create the Inventory label.
    t.label1 = {272, 16, 65, 25};
    t.label2 = {16, 488, 617, 17};
    // Label2's caption. When a town leaves helpLine null, design shows kDoKeyHelp instead.
    t.helpLine =
        "Number Pad to move. T is action key. Enter houses, talk, read signs. P to pause and view stats. "
        "Must be under object for action.";
    // All five pictures share one 50 by 50 box under Inventory. Each restore entry names only one
    // of them, so a continued game never shows two at once.
    for (const char* name : {"imgiapple", "imgihay", "imgicarrots", "imgikey", "imgiegg"})
        t.items.push_back({name, {272, 48, 50, 50}});
    return t;
}

} // namespace

// Built on the first call and kept for the program's life. TownScreen holds a reference to this
// table, not its own copy.
const TownData& dalmuthData() {
    static const TownData data = make();
    return data;
}

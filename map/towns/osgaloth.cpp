// Osgaloth: the town of the king's reward, the Sheath of King Aster.
#include "map/town_data.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"

namespace {

TownData make() {
    TownData t;
    t.name = screens::Osgaloth;
    // Column 4 of each row is the first letter after the three-letter Z border. The vortex edit
    // below lands there on row 3.
    t.rows = {
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 0
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 1
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 2
        "ZZZABCDABFDABCDABEEEECDABCDABCDABCDAWWWWWWWZZZ", // 3
        "ZZZBCDAB7FABCDABCEEEEDABCDABCDABCDABW2RRR6WZZZ", // 4
        "ZZZFFFFFFFBCDABCDEEEEABCDABCDABCDABCWRRRRRWZZZ", // 5
        "ZZZDABCD7FCDABCDAWJWWBCDABCDABCDABCDWWWWWGWZZZ", // 6
        "ZZZABCDABFDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 7
        "ZZZBCDABCFABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 8
        "ZZZCDABCDFBCDABCDABCDABCDABCDABCWWWWWWWWWWWZZZ", // 9
        "ZZZWWWWDAFCDABCDABCDABCDABCDABCDWRRRRRRRRRWZZZ", // 10
        "ZZZW9RWABFDABCDABCDABCDABCDABCDAWRRRR7R7RRWZZZ", // 11
        "ZZZWRRWBCFABCDABCDABCDABCDABCDABWRRRRR5RRRWZZZ", // 12
        "ZZZWWGWCDF7CDABCDABCDABCDABCDABCWRRRR7R7RRWZZZ", // 13
        "ZZZDABCDAFFFFFFFFFFFFFFFFFFFFFFFWRRRRRRRRRWZZZ", // 14
        "ZZZABCDA7FDABCDABCDABCDABCDABCDFWRRWGWRRRRWZZZ", // 15
        "ZZZBCDABCFABCDABCDABCDABCDABCDAFWWWWFWWWWWWZZZ", // 16
        "ZZZCDABCDFWWWWWWWABCDABCDABCDABFDAB7F7BCDABZZZ", // 17
        "ZZZDABCDAFW3NNNNWBCDABCDABCDABCFFFFFFBCDABCZZZ", // 18
        "ZZZABCDABFWNNNNNWCDABCDABCDABCDABCDABCDABCDZZZ", // 19
        "ZZZBCDABCFWNNNNNWDABCDABCDABCDABCDABCDABCDAZZZ", // 20
        "ZZZCDABCDFWOWWWWWABCDABCDABCDABCDABCDABCDABZZZ", // 21
        "ZZZDABCDAFCDABCDABCDAB8DABCDABCDAaCDABCDABCZZZ", // 22
        "ZZZABCDABFDABCDABCDABCDABCDABCDABCDABCDABCDZZZ", // 23
        "ZZZBCDABCFABCDABCDABCDABCDABCDABCDABCDABCDAZZZ", // 24
        "ZZZCDABCDFBCDABCDABCDABCDABCDABCDABCDABCDABZZZ", // 25
        "ZZZDABCDAFCDABCDABCDABCDAXXXXXXXXXXXXXXXXXXZZZ", // 26
        "ZZZABCDABFFFFFFFFFFFFFFFFXDABCDABCDXBCDWWWWZZZ", // 27
        "ZZZBCDABCDABCDABCDABCDABCXABCDXXXXXXCXAW1RWZZZ", // 28
        "ZZZCcABCcABCDABCDABCDABCDXXXXAXXDABCDXBWRRWZZZ", // 29
        "ZZZDABCDABCDABCDABCDABCDABCXABCXAXXXXXCWWGWZZZ", // 30
        "ZZZABCDAcCDABCDABCDABCDABXDABXDABXDABCDABCDZZZ", // 31
        "ZZZBCDABCDABCDABCDABCDABCXXXXXXXXXXXXXXXXXXZZZ", // 32
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 33
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 34
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 35
    };
    // Makes 27 Add_Enemy calls on a new, unfinished game: 20 with "Easy", then 7 with "WOther".
    t.monsters = {{"Easy", 20}, {"WOther", 7}};
    // When true, the only map change is the exit vortex below, and no monster is added.
    t.finished = [] { return G.SheathOfKingAster || G.XenirSword; };
    t.finishedEdits = {{3, 4, "V"}};
    // What the character carries at each stage: the talks show it, and a continued game
    // shows it again.
    t.restores = {{stages::osgaloth::CutPaper, {"imglog"}},
                  {stages::osgaloth::GetDeed, {"imgpaper"}},
                  {stages::osgaloth::FindMedicine, {"imgpaper"}},
                  {stages::osgaloth::FindLeaf, {"imgpaper", "lblfind", "imgleaf"}},
                  {stages::osgaloth::GetMedicine, {"imgpaper", "imginvleaf"}},
                  {stages::osgaloth::GiveMedicine, {"imgpaper", "imgmedicine"}},
                  {stages::osgaloth::GiveDeed, {"imgdeed"}},
                  {stages::osgaloth::TestMeat, {"imgslice"}},
                  {stages::osgaloth::GetSeasoning, {"imgslice"}},
                  {stages::osgaloth::TestSeasonings, {"imgslice2"}},
                  {stages::osgaloth::CookMeat, {"imgslice2"}},
                  {stages::osgaloth::Ham, {"imgham"}}};
    // Besides grass, road and floor, 'L' (the grass leaf) and 'N' (carpet) may be entered. The
    // doors 'G', 'O' and 'J' may not.
    t.passable = "ABCDFLRN";
    // The same letters as passable without 'L': the leaf cell can be entered but is not handed to
    // FigureGround as ground.
    t.ground = "ABCDFNR";
    // Form_Load calls platform::randomize each time this town loads.
    t.reseedOnLoad = true;
    // Both 'G' and 'O' draw the house door picture.
    t.letters =
        std::vector<LetterPicture>{
            {'A', "ImgGrass"},    {'B', "Imggrass2"}, {'C', "Imggrass3"},    {'D', "Imggrass4"},
            {'E', "imgroof"},     {'F', "imgroad"},   {'G', "Imghousedoor"}, {'H', "imgbed"},
            {'I', "imgcabinet"},  {'J', "imgpdoor"},  {'K', "imgcave"},      {'L', "imggrassleaf"},
            {'M', "imgmountain"}, {'N', "imgcarpet"}, {'O', "Imghousedoor"}, {'R', "imgwfloor"},
            {'S', "Imgsign"},     {'V', "imgvortex"}, {'W', "imghousewall"}, {'X', "ImgWater"},
            {'Z', "imgblack"},    {'1', "imgpman"},   {'2', "imgpgirl"},     {'3', "imgodelian"},
            {'5', "imgmayor"},    {'6', "imgbanker"}, {'7', "imgguard"},     {'8', "imgapoth"},
            {'9', "imglogger"},
        } +
        monsterPictures("abcmnq");
    // Client area of 641 by 507.
    t.clientWidth = 641;
    t.clientHeight = 507;
    // Since left is 0 or more, design moves the window to 213, 168.
    t.left = 213;
    t.top = 168;
    // The log starts at x 0 and spans the full 641 width.
    t.txtText = {0, 248, 641, 225};
    t.label1 = {264, 16, 65, 25};
    t.label2 = {0, 480, 617, 17};
    // Six carried pictures share the box under Inventory. Each restore entry shows at most one of
    // them there.
    for (const char* name : {"imglog", "imgpaper", "imgdeed", "imgslice", "imgslice2", "imgham"})
        t.items.push_back({name, {264, 48, 50, 50}});
    // A second box at y 104, so the paper shows above the invleaf or medicine picture in the
    // GetMedicine and GiveMedicine stages.
    for (const char* name : {"imginvleaf", "imgmedicine"})
        t.items.push_back({name, {264, 104, 50, 50}});
    // The leaf to find sits at x 504 under the Find label, and the FindLeaf stage shows both.
    t.items.push_back({"imgleaf", {504, 48, 50, 50}});
    // A width above 0 makes the constructor create lblfind. Without it, item("lblfind") returns
    // nullptr and FindLeaf's entry would show nothing there.
    t.lblfind = {504, 16, 65, 25};
    // design gives the Find label this font and starts it hidden until a stage's entry shows it.
    t.lblfindFont = {"Comic Sans MS", 9.75, false};
    return t;
}

} // namespace

// Built once on the first call and kept for the program's life, because TownScreen holds a
// reference to it.
const TownData& osgalothData() {
    static const TownData data = make();
    return data;
}

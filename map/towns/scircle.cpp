// The stone circle: the six gates, Eretharr, the warp to Polyform and the dark path.
#include "map/town_data.h"

#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"

namespace {

// Builds the stone circle's description; scircleData below keeps the only copy.
TownData make() {
    TownData t;
    t.name = screens::SCircle;
    // Only 23 rows here. Letters 3 to 18 hold the circle itself, where the inner vortex 'P' is
    // walled by pillars 'I' with floor 'H' below it; letters 22 onward hold the gate maze of 'E'
    // paths.
    t.rows = {
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 0
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 1
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 2
        "ZZZ1IAAAAAAIIIIIAAAZZZGEkEEEEEkZEElZZZZZZZZZZZ", // 3
        "ZZZI2AAAAAAIAPAIAAAZZZjZZZZZZZEZEZEZZZZZZZZZZZ", // 4
        "ZZZAAAAAAAAIHHHIAAAZZZEEEEjEZZEZGZEZZZZZZZZZZZ", // 5
        "ZZZAAAAAAAAAjklAAAAZZZZZZZZGZZEEEZEZZZZZEEEZZZ", // 6
        "ZZZAAAAAAAAAAAAAAAAZZZZZZZZEZZZZZZEZZZZZEXEZZZ", // 7
        "ZZZAAAAAAAIAAAAAAAAZZZGEEhZiZZZZZZEZZZZZEEEZZZ", // 8
        "ZZZAAAAAAAAAAAAAAAAZZZ3ZZEZEZZZZZZEZZZEEEEEZZZ", // 9
        "ZZZAAAAAIAVAIAAAAAAZZZEZZEZEZZZZZZEZZZqqZZZZZZ", // 10
        "ZZZAAAAAAAAAAAAAAAAZZZgZZEZiZZZZZZEZZZEEZZZZZZ", // 11
        "ZZZAAAAA8AIA9AAAAAAZZZEZZhZGZZZZZZEZZZGZZZZZZZ", // 12
        "ZZZAAAAAAAAAAAAAAAAZZZgZZEEEZZZZZZlFFFFZZZZZZZ", // 13
        "ZZZAAAAAAAAAAAAAAAAZZZEZZZZZZZZZZZZZZZZZZZZZZZ", // 14
        "ZZZZZZZZZZZZZZZZZFZZZZFZZZZZZZZZZZZZZZZZZZZZZZ", // 15
        "ZZZZZZZZZZZZZFFFFFZZZZFZZZZZZZZZZZZZZZZZZZZZZZ", // 16
        "ZZZZZZZZZZZFZFZZZZZZZZFZZZZZZZZZZZZZZZZZZZZZZZ", // 17
        "ZZZZZZZZZZZFFFFFFFFFFFFZZZZZZZZZZZZZZZZZZZZZZZ", // 18
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 19
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 20
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 21
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", // 22
    };
    // 'V' is at letter 10 of row 10; as with the Peromatica token, the Y given is one less than
    // the commented row.
    t.startX = 10; // on the exit vortex
    t.startY = 9;
    t.monsters = {{"Strong", 6}, {"Deadly", 20}};
    // Only the sword counts here, while the other towns also accept their own prize.
    t.finished = [] { return G.XenirSword; };
    // The stone and the vampire give way to floor.
    t.finishedEdits = {{4, 4, "AA"}};
    // 'A', 'E' and 'H' all draw imgfloor; they stay separate letters so that 'H' can carry the
    // message below.
    t.passable = "AEH";
    t.ground = "AEH";
    // The dark path: along it only at "Black", up and down it also while fighting Eretharr.
    t.stageLetters = {{'F', {stages::scircle::Black}, {stages::scircle::FightEretharr}}};
    // 'H' is the three squares of row 5 just below the vortex 'P' in row 4.
    t.stepUpMessage = {'H',
                       "You realize you have stepped into the an ancient realm bounded by Stones. This must "
                       "be the vortex to Polyform!"};
    // Row and column counted from one, as in finishedEdits. Each pair is one of the six 'G' gates
    // in the rows; for example, {5, 33} is the 'G' at letter 32 of row 5.
    t.talismanGates = {{3, 23}, {5, 33}, {6, 28}, {8, 23}, {12, 28}, {12, 39}};
    t.figure = MovingFigure::ThrownGuard;
    t.moverInterval = 250;
    // Every lowercase letter in the rows (g, h, i, j, k, l and q) is among those passed to
    // monsterPictures here.
    t.letters =
        std::vector<LetterPicture>{
            {'A', "imgfloor"},  {'E', "imgfloor"},    {'H', "imgfloor"},  {'F', "imgblack"},
            {'Z', "imgblack"},  {'G', "imggate"},     {'I', "imgpillar"}, {'P', "imgvortex"},
            {'V', "imgvortex"}, {'X', "imgeretharr"}, {'1', "imgguide"},  {'2', "imgvampire"},
            {'3', "imgguard"},  {'4', "imgguard1"},   {'5', "imgguard2"}, {'6', "imgguard3"},
            {'8', "imgbanker"}, {'9', "imgodelian"},
        } +
        monsterPictures("ghijklq");
    t.clientWidth = 636;
    t.clientHeight = 502;
    t.left = 253;
    t.top = 178;
    // Read as left, top, width and height, the text box ends at 633 across and 473 down, above
    // label2, which runs from 480 to 497 inside the 636 by 502 client area; no label1 is set.
    t.txtText = {8, 248, 625, 225};
    t.label2 = {8, 480, 625, 17};
    return t;
}

} // namespace

const TownData& scircleData() {
    static const TownData data = make();
    return data;
}

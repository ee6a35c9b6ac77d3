/*
 * Supplies the ending screen's village: a fixed ten-row letter map, the table tying each letter to
 * a picture name (the cast, grass, the black border, and the monster letters a to u added from the
 * monster table), and the set-up that writes those rows into Map and places the character. The
 * constructor builds the view's figure grounds from the same rows, with grass "A" as the only
 * ground letter.
 */
#include "ending_village.h"

#include "monsters.h"

#include "core/game_state.h"

const std::vector<std::string>& EndingVillage::rows() {
    // Built once on the first call and shared by the constructor and writeVillage, so the drawn
    // rows and the computed grounds always agree.
    static const std::vector<std::string> village = {
        "ZZZZZZZZZZZ", // 0
        "ZZZZZZZZZZZ", // 1
        "ZZZZZZZZZZZ", // 2
        "ZZZAAAAAAAZ", // 3
        "ZZZAAAAAAAZ", // 4
        "ZZZAAAAAAAZ", // 5
        "ZZZ3!8A925Z", // 6
        "ZZZ@1647$#Z", // 7
        "ZZZ^^^^^^^Z", // 8
        "ZZZ%%%%%%%Z", // 9
    };
    return village;
}

const std::vector<LetterPicture>& EndingVillage::letters() {
    static const std::vector<LetterPicture> table =
        std::vector<LetterPicture>{
            {'!', "imgqueen"},     {'@', "imgknight2"},      {'#', "imgguide"},      {'$', "imgman"},
            {'%', "imgguard"},     {'^', "imgchef"},         {'A', "ImgGrass"},      {'Z', "imgblack"},
            {'1', "imgboy"},       {'2', "imgking"},         {'3', "imgheadwizard"}, {'4', "imgflamel"},
            {'5', "imggoddess"},   {'6', "imgweightlifter"}, {'7', "imgapoth"},      {'8', "imgbanker"},
            {'9', "imgodelian"},   {'v', "imgskeletonc"},    {'w', "imgeretharr"},   {'x', "imgkpolyform"},
            {'y', "imgwpolyform"},
        } +
        monsterPictures("abcdefghijklmnopqrstu");
    return table;
}

// The whole cast stands on the village's grass.
EndingVillage::EndingVillage(platform::Form* owner)
    : view(owner, letters(), FigureGround(rows(), "A", letters())) {}

void EndingVillage::writeVillage() {
    const std::vector<std::string>& village = rows();
    for (std::size_t r = 0; r < village.size(); ++r)
        setMapRow(static_cast<int>(r), village[r]);
    // Char_X and Char_Y sit one short of their cell (the escort step stores them plus one): Map
    // row 6, 1-based column 7, the grass between the '8' and '9' figures.
    G.Char_X = 6;
    G.Char_Y = 5;
    G.Facing = 4;
    G.FacingSide = 4;
}

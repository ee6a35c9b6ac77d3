// The ending's village: its rows and the first drawing of the cast around the character.
#include "map_fixture.h"

#include "map/ending_village.h"

#include <memory>

namespace {

// Gives every picture of the village's view a solid 32×32 image in its name's colour, so a cell's
// colour read back tells which picture was drawn.
void plainPictures(EndingVillage& v) {
    for (const auto& p : v.view.sources())
        p->setPicture(std::make_shared<platform::Image>(32, 32, colourOf(p->name())));
}

} // namespace

TEST(EndingVillageRows, TheVillageAsTheEndingWritesIt) {
    // The character stands at index 6 of row 6, an 'A'. Char_X 6 plus one is one-based column 7,
    // and Char_Y 5 plus one is row 6.
    const std::vector<std::string> expected = {"ZZZZZZZZZZZ", "ZZZZZZZZZZZ", "ZZZZZZZZZZZ", "ZZZAAAAAAAZ",
                                               "ZZZAAAAAAAZ", "ZZZAAAAAAAZ", "ZZZ3!8A925Z", "ZZZ@1647$#Z",
                                               "ZZZ^^^^^^^Z", "ZZZ%%%%%%%Z"};
    EXPECT_EQ(EndingVillage::rows(), expected);
    const auto& table = EndingVillage::letters();
    // The string holds 42 letters: 6 symbols, 'A' and 'Z', 9 digits and 25 lowercase letters. All
    // 42 found among 42 entries means each letter has exactly one entry.
    EXPECT_EQ(table.size(), 42u);
    for (char c : std::string("!@#$%^AZ123456789abcdefghijklmnopqrstuvwxy")) {
        bool found = false;
        for (const LetterPicture& lp : table)
            found = found || lp.letter == c;
        EXPECT_TRUE(found) << c;
    }
}

TEST_F(MapTest, EndingFirstDrawingShowsTheCastAndNoBlack) {
    platform::registerScreen("Ending", [] { return std::make_unique<EndingStandIn>(); });
    auto& ending = platform::screenAs<EndingStandIn>("Ending");
    ending.load();
    plainPictures(ending.village);
    // rows() holds ten rows, indices 0 to 9. This sentinel just past them is checked at the end to
    // show that neither writing nor redrawing touches row 10.
    G.Map[10] = "rows below are never seen";
    ending.village.writeVillage();
    EXPECT_EQ(G.Char_X, 6);
    EXPECT_EQ(G.Char_Y, 5);
    EXPECT_EQ(G.Facing, 4);
    ending.show();
    // The centre is skipped here because the sprite covers it. Facing 4 shows it as ImgKRG,
    // checked below.
    for (int vy = -3; vy <= 3; ++vy) {
        for (int vx = -3; vx <= 3; ++vx) {
            if (vx == 0 && vy == 0) continue;
            const char letter = EndingVillage::rows()[6 + vy][static_cast<std::size_t>(6 + vx)];
            platform::PictureBox* p = ending.village.view.pictureFor(letter);
            ASSERT_NE(p, nullptr) << letter;
            EXPECT_EQ(cellColour(ending, vx, vy), colourOf(p->name())) << vx << ", " << vy;
            EXPECT_NE(cellColour(ending, vx, vy), platform::kBlack);
        }
    }
    EXPECT_EQ(ending.surface().at(kSpriteRightX, 112), colourOf("ImgKRG"));

    // A parade member in column 7 of row 4, two cells above the character.
    setCell(4, 7, 'x');
    // Draw_Position alone picks up the changed cell with no rewrite of the village: row 4 in the
    // character's column is view offset (0, -2).
    ending.village.Draw_Position();
    EXPECT_EQ(cellColour(ending, 0, -2), colourOf("imgkpolyform"));
    EXPECT_EQ(G.Map[10], "rows below are never seen");
}
